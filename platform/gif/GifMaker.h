#pragma once
// Writes animated GIF files: one image per 8-bit BMP, each with its own colour table, delay and transparent index,
// every image restored to the background after its delay. The same writer serves the editor's export and thumbnail,
// the simple editor and the GIF wizard.
//
// Images are numbered by AddBmp calls since CreateGIF, failed calls included: a failed call keeps its number and
// holds no image, so callers address images by their own loop index. Each image is compressed when it is added; the
// palette and transparency calls change only its colour table. The file is written by CloseGIF beside the target and
// renamed over it, so a failed write leaves an existing file whole.
#include "platform/win/SideFile.h"

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QVector>

#include <vector>

namespace gif {

class GifMaker {
public:
    GifMaker() = default;
    ~GifMaker();
    GifMaker(const GifMaker&) = delete;
    GifMaker& operator=(const GifMaker&) = delete;

    // Starts the file fileName with a loop count for its NETSCAPE block (0 = without end); a file still open is
    // written first. False when fileName's folder cannot take a new file or fileName is read-only; the writer is
    // then closed. With win::Placing::NewOnly (nothing was asked) CloseGIF leaves a file that appeared at fileName
    // meanwhile and fails with win::kTargetAppearedText.
    bool CreateGIF(const QString& fileName, int loop, win::Placing placing = win::Placing::Replace);
    // Reduces a 24-bit uncompressed BMP whose pixels follow the 54 header bytes to an 8-bit BMP whose colour table
    // holds exactly the colours used. Does not need an open file.
    bool ConvertTo256(const QString& inputFileName, const QString& outputFileName);
    // Appends an 8-bit BMP with a colour table as the next image; delay in hundredths of a second (kept within
    // 1..65535), transparent a palette index or a negative value for none.
    bool AddBmp(const QString& fileName, int delay, int transparent);
    // Entry colourIndex of image frameIndex as red + 256 green + 65536 blue; -1 when there is no such image or entry.
    int getPaletteColour(int frameIndex, int colourIndex) const;
    // Sets an entry; an index at or past the table's end (at most 255) grows the table to colourIndex + 1 entries.
    bool setPaletteColour(int frameIndex, int colourIndex, int colourValue);
    // Makes colourIndex (0..255) the image's transparent index; -1 leaves the image without one.
    bool setTransparentColour(int frameIndex, int colourIndex);
    // Writes the file and closes the writer. False when nothing was open or the file could not be written.
    bool CloseGIF();

    bool isOpen() const { return open_; }
    // Why the last call failed, a sentence for the user.
    QString errorString() const { return error_; }

    // The whole file as CloseGIF would write it now.
    QByteArray encode() const;

private:
    struct Image {
        bool added = false;
        int width = 0;
        int height = 0;
        int delay = 1;
        int transparent = -1;
        QVector<QRgb> palette;
        int minCodeSize = 2;
        QByteArray data; // LZW image data for minCodeSize
    };
    bool convert(const QString& inputFileName, const QString& outputFileName);
    bool add(Image& slot, const QString& fileName, int delay, int transparent);
    const Image* image(int frameIndex) const;
    bool fail(const QString& why);

    bool open_ = false;
    QString path_;
    int loop_ = 0;
    win::Placing placing_ = win::Placing::Replace;
    std::vector<Image> images_;
    QString error_;
};

// The colour table's size exponent: the smallest n of 1..8 with 2^n >= colours.
int tableBits(int colours);

} // namespace gif
