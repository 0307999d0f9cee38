#pragma once
// A loaded main editor whose program folder holds the shipped backgrounds and the English texts, and a document
// with old frames, a sound and a file of another kind in the working folder: the background makers' road through
// the editor.
#include "EditorFixture.h"
#include "MakerFixture.h"

#include "core/AppState.h"
#include "editor/EditorContent.h"
#include "platform/raster/Picture.h"

#include <QDir>
#include <QMap>

struct BackgroundFixture : EditorFixture {
    std::unique_ptr<movalo::BackgroundTarget> target;

    BackgroundFixture()
    {
        copyTreeOrFail(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Background", program + "/Background");
        useEnglishTextsOrFail();
    }

    // The editor with a drawn frame 0, frame 1 selected, a sound and a text file in the working folder.
    frmMain& openOldDocument()
    {
        frmMain& e = open();
        target = movalo::editor::backgroundTargetOf(e);
        oldDocument();
        return e;
    }
    // The same again in the open editor, whatever its picture size.
    void oldDocument()
    {
        frmMain& e = *editor;
        draw(0x0000FF, QRect(10, 10, 20, 20));
        QTest::mouseClick(e.findChild<QWidget*>("cmdNextFrame"), Qt::LeftButton);
        e.setDirtyDoc(true);
        writeTemp("currSound.noi", "RIFF old sound");
        writeTemp("keep.txt", "kept");
        movalo::State.SoundPath = tempFile("currSound.noi");
        movalo::State.DialogCancelled = false;
    }

    void writeTemp(const QString& name, const QByteArray& bytes) const
    {
        QFile f(tempFile(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    // The files of the working folder with their bytes, leaving out the canvases' undo levels.
    QMap<QString, QByteArray> workingFiles() const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(movalo::GetTempFolder());
        for (const QString& name : dir.entryList(QDir::Files)) {
            if (name.startsWith(QStringLiteral("UHI")))
                continue;
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            files.insert(name, f.readAll());
        }
        return files;
    }

    // The background as the working folder holds it; null when there is none.
    QImage background() const { return raster::loadPicture(tempFile("BGTav.bmp")).image(); }

    // A picture of two halves, blue and yellow, in place of a template of the program folder.
    void replaceTemplate(const QString& relative, QSize size = {100, 50}) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        for (int y = 0; y < size.height(); ++y)
            for (int x = size.width() / 2; x < size.width(); ++x)
                image.setPixelColor(x, y, QColor(255, 255, 0));
        QVERIFY(image.save(program + "/Background/" + relative, "BMP"));
    }
};
