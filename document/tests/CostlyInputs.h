#pragma once
// Small files that are costly to read: frames that declare far more pixels than the file holds or than show, and
// records that ask for more frames than are there. For the tests of what an open, an import or a preview decodes
// and keeps; the benchmarks and a run by hand use the same makers.
#include "document/DocInfo.h"
#include "platform/archive/ZipArchive.h"
#include "platform/gif/Lzw.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <algorithm>
#include <vector>

namespace costly {

inline void putLe16(QByteArray& out, int v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

inline void putLe32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A GIF of count frames of frame's size in colour 0 (black), each at the screen's top left: over a screen of 1 x 1
// every frame overhangs it and shows one pixel.
inline QByteArray gif(int count, QSize frame, QSize screen)
{
    QByteArray out("GIF89a");
    putLe16(out, screen.width());
    putLe16(out, screen.height());
    out += QByteArray::fromHex("800000" "000000" "ffffff");
    // Every frame's data is the same: coded once.
    const std::vector<std::uint8_t> indices(static_cast<std::size_t>(frame.width()) * frame.height(), 0);
    const QByteArray data = gif::lzwEncode(indices.data(), indices.size(), 2);
    for (int i = 0; i < count; ++i) {
        out += QByteArray::fromHex("21f904" "000a00" "0000"); // a tenth of a second
        out += ',';
        putLe16(out, 0);
        putLe16(out, 0);
        putLe16(out, frame.width());
        putLe16(out, frame.height());
        out += '\0';
        out += data;
    }
    out += ';';
    return out;
}

// An 8-bit run-length BMP of width x height in one colour: a few bytes a row, whatever the width.
inline QByteArray runLengthBmp(int width, int height)
{
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) {
            rows += static_cast<char>(std::min(left, 255));
            rows += '\1';
        }
        rows += QByteArray("\0\0", 2); // end of the row
    }
    rows += QByteArray("\0\1", 2); // end of the picture
    QByteArray out("BM");
    const int offset = 14 + 40 + 2 * 4;
    putLe32(out, static_cast<quint32>(offset + rows.size()));
    putLe32(out, 0);
    putLe32(out, offset);
    putLe32(out, 40);
    putLe32(out, static_cast<quint32>(width));
    putLe32(out, static_cast<quint32>(height));
    putLe16(out, 1);
    putLe16(out, 8);
    putLe32(out, 1); // BI_RLE8
    putLe32(out, static_cast<quint32>(rows.size()));
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, 2);
    putLe32(out, 2);
    putLe32(out, 0x00FFFFFF); // white
    putLe32(out, 0x00C02000);
    return out + rows;
}

inline QString frameName(const char* layer, int i)
{
    return QStringLiteral("cFrame%1%2.bmp").arg(QLatin1String(layer)).arg(i, 4, 10, QLatin1Char('0'));
}

// A document whose record says frames, holding only frame 0 (a pair of 1 x 1): every other frame is blank and
// is made at the size the reader keeps frames at.
inline bool recordOnlyDocument(const QString& path, int frames)
{
    document::DocInfo record;
    record.FrameCount = frames;
    const QByteArray dot = runLengthBmp(1, 1);
    return archive::writeArchive(path, {{frameName("Fore", 0), {}, dot},
                                        {frameName("Mask", 0), {}, dot},
                                        {document::kDocInfoName, {}, document::encodeDocInfo(record)}});
}

// A document of a first frame of first's size and then count frames (pairs) of other's size, all run-length BMPs.
inline bool largeFramesDocument(const QString& path, int count, QSize other, QSize first = QSize(1, 1))
{
    const QByteArray dot = runLengthBmp(first.width(), first.height());
    const QByteArray large = runLengthBmp(other.width(), other.height());
    std::vector<archive::ArchiveEntry> entries{{frameName("Fore", 0), {}, dot}, {frameName("Mask", 0), {}, dot}};
    for (int i = 1; i <= count; ++i) {
        entries.push_back({frameName("Fore", i), {}, large});
        entries.push_back({frameName("Mask", i), {}, large});
    }
    document::DocInfo record;
    record.FrameCount = count + 1;
    entries.push_back({document::kDocInfoName, {}, document::encodeDocInfo(record)});
    return archive::writeArchive(path, entries);
}

// A document of one 1 x 1 frame whose thumbnail is thumbnail (such as a costly GIF).
inline bool thumbnailDocument(const QString& path, const QByteArray& thumbnail)
{
    const QByteArray dot = runLengthBmp(1, 1);
    return archive::writeArchive(path, {{frameName("Fore", 0), {}, dot},
                                        {frameName("Mask", 0), {}, dot},
                                        {QStringLiteral("anithm.gif"), {}, thumbnail}});
}

} // namespace costly
