/*
 * Converts the document's settings to and from a fixed byte layout and keeps them in a file. Both
 * file functions go through encodeDocInfo and decodeDocInfo, which must agree on the offsets:
 * transparency at 0, frame count at 2, speed at 6, loop count at 10.
 */
#include "document/DocInfo.h"

#include "platform/raster/ReplaceFile.h"

#include <QFile>

#include <algorithm>

namespace document {

namespace {

void putLe(QByteArray& out, std::uint32_t value, int bytes)
{
    // Lowest byte first: 300 in 4 bytes becomes 2C 01 00 00 in hexadecimal.
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::uint32_t getLe(const QByteArray& in, int offset, int bytes)
{
    std::uint32_t value = 0;
    // Going through unsigned char keeps a byte such as 0x80 from spreading its sign over the
    // higher bits.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[offset + i])) << (8 * i);
    return value;
}

} // namespace

QByteArray encodeDocInfo(const DocInfo& info)
{
    QByteArray out;
    out.reserve(kDocInfoSize);
    putLe(out, info.Transparent ? 0xFFFFu : 0u, 2);
    putLe(out, static_cast<std::uint32_t>(info.FrameCount), 4);
    putLe(out, static_cast<std::uint32_t>(info.FrameSpeed), 4);
    putLe(out, static_cast<std::uint32_t>(info.LoopCount), 4);
    return out;
}

bool decodeDocInfo(const QByteArray& bytes, DocInfo& info)
{
    if (bytes.size() < kDocInfoSize)
        return false;
    info.Transparent = getLe(bytes, 0, 2) != 0;
    info.FrameCount = static_cast<std::int32_t>(getLe(bytes, 2, 4));
    // An out-of-range speed would give negative delays and intervals to every player.
    info.FrameSpeed = std::clamp(static_cast<std::int32_t>(getLe(bytes, 6, 4)), kMinFrameSpeed, kMaxFrameSpeed);
    info.LoopCount = static_cast<std::int32_t>(getLe(bytes, 10, 4));
    return true;
}

bool WriteDocInfo(const QString& path, const DocInfo& info, QString* error)
{
    const QByteArray bytes = encodeDocInfo(info);
    // A short write counts as a failure.
    return raster::replaceFile(path, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); }, error);
}

bool ReadDocInfo(const QString& path, DocInfo& info)
{
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // A short read is refused by decodeDocInfo, so values the caller put in info beforehand serve
    // as defaults.
    return decodeDocInfo(f.read(kDocInfoSize), info);
}

} // namespace document
