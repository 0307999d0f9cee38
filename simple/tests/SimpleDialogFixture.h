/*
 * Gives each test its own save folder, English texts and a message service that records instead of
 * showing, then builds input files on demand. The static helpers stack up: filled pictures become
 * BMP bytes or GIF frames, and writeDocument packs these into an archive.
 */
#pragma once
// Shared by the simple-mode tests: a program and save folder of their own, the English texts, recorded messages,
// and documents and GIFs made on the spot.
#include "core/Options.h"
#include "core/tests/ProgramFolderFixture.h"
#include "document/DocInfo.h"
#include "platform/activex/MessageService.h"
#include "platform/archive/ZipArchive.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Surface.h"

#include <QBuffer>
#include <QImage>

#include <memory>
#include <vector>

struct SimpleDialogFixture : ProgramFolderFixture {
    // Relies on the base class having set up root before this member is initialised.
    QString saves = root.path() + "/saves";
    std::shared_ptr<activex::RecordingMessageService> messages = std::make_shared<activex::RecordingMessageService>();

    SimpleDialogFixture()
    {
        QDir().mkpath(saves);
        // The closing slash is needed because names are appended directly to the save folder.
        movalo::Options.SavePath = saves + '/';
        useEnglishTextsOrFail();
        activex::setMessageService(messages);
    }
    // Takes the recorder out of the program-wide slot, so later tests do not report into it.
    ~SimpleDialogFixture() { activex::setMessageService(nullptr); }

    static QImage filled(int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    static QByteArray bmpBytes(const QImage& image)
    {
        return raster::encodeBmp(raster::Surface::fromImage(image));
    }

    // Replaces any earlier content, and the folder must already exist. The default single byte is
    // enough for checks of existence, not for reading the file as a document or GIF.
    static void touch(const QString& path, const QByteArray& bytes = "x")
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    // A document whose foreground frames carry the given indexes, with a record of that speed (none when < 0) and,
    // when a work folder is given, a two-image thumbnail made there.
    static void writeDocument(const QString& path, const std::vector<int>& indexes, int speed,
                              const QString& thumbnailWork = {}, QSize size = {40, 30})
    {
        std::vector<archive::ArchiveEntry> entries;
        // Index 7 gives cFrameFore0007.bmp and cFrameMask0007.bmp, with 7 * 20 = 140 as the green
        // of the foreground. Tests can thus tell frames apart by colour; from index 13 on, the
        // value passes 255 and wraps.
        for (int i : indexes) {
            const QString n = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            entries.push_back({"cFrameFore" + n + ".bmp", {}, bmpBytes(filled(size.width(), size.height(), qRgb(200, i * 20, 0)))});
            entries.push_back({"cFrameMask" + n + ".bmp", {}, bmpBytes(filled(size.width(), size.height(), qRgb(0, 0, 0)))});
        }
        // A speed of 0 still writes a record; only a negative one leaves it out.
        if (speed >= 0) {
            document::DocInfo info;
            info.FrameSpeed = speed;
            entries.push_back({document::kDocInfoName, {}, document::encodeDocInfo(info)});
        }
        // The GIF is made as a file in the work folder, read into the entry and removed again.
        if (!thumbnailWork.isEmpty()) {
            const QString gif = thumbnailWork + QStringLiteral("/thumb-fixture.gif");
            writeGif(gif, {filled(10, 8, qRgb(255, 0, 0)), filled(10, 8, qRgb(0, 0, 255))}, thumbnailWork);
            QFile f(gif);
            f.open(QIODevice::ReadOnly);
            entries.push_back({QStringLiteral("anithm.gif"), {}, f.readAll()});
            f.close();
            QFile::remove(gif);
        }
        archive::writeArchive(path, entries);
    }

    // An animated GIF of the pictures through the program's own writer.
    static bool writeGif(const QString& path, const std::vector<QImage>& frames, const QString& work, int delay = 10)
    {
        gif::GifMaker maker;
        if (!maker.CreateGIF(path, 0))
            return false;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const QString full = work + QStringLiteral("/fixture%1.bmp").arg(i);
            const QString reduced = work + QStringLiteral("/fixture%1_256.bmp").arg(i);
            // Order matters: the picture is saved, reduced to 256 colours and only then added, and
            // the first failing step ends the whole GIF with false.
            if (!raster::saveBmp(raster::Surface::fromImage(frames[i]), full) || !maker.ConvertTo256(full, reduced)
                || !maker.AddBmp(reduced, delay, -1))
                return false;
            QFile::remove(full);
            QFile::remove(reduced);
        }
        return maker.CloseGIF();
    }
};
