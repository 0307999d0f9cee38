/*
 * Turns bytes into text, as UTF-8 where they are valid and otherwise all over again as
 * Windows-1252.
 */
#include "platform/win/TextDecoding.h"

#include <QStringDecoder>

#include <array>

namespace win {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the five unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr unsigned char kFirstHighControl = 0x80;
constexpr unsigned char kLastHighControl = 0x9F;

}  // namespace

QString decodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // A plain char may be signed, and 0x80 and above would then be negative and miss the range
        // check. Byte 0x93 gives index 19, the code point 0x201C.
        const auto b = static_cast<unsigned char>(c);
        if (b >= kFirstHighControl && b <= kLastHighControl)
            text += QChar(kHighControls[b - kFirstHighControl]);
        else
            text += QChar(char16_t(b));
    }
    return text;
}

QString decodeLine(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes, so
    // a line ending in a lone 0xE9 falls back.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return decodeWindows1252(bytes);
    return text;
}

}  // namespace win
