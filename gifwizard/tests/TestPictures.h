#pragma once
// Pictures and GIFs made by the tests, and dialogs that answer as told.
#include "gifwizard/SmallShell.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace testpics {

// A w x h picture: the left half in colour, the right half transparent when the format keeps alpha.
inline QString picture(const QDir& dir, const QString& name, int w, int h, QColor colour, const char* format)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, w / 2, h, colour);
    const QString path = dir.filePath(name);
    return image.save(path, format) ? path : QString();
}

inline QString gif(const QDir& dir, const QString& name, int frames)
{
    gif::GifMaker maker;
    const QString path = dir.filePath(name);
    maker.CreateGIF(path, 0);
    for (int i = 0; i < frames; ++i) {
        raster::Surface s(8, 8);
        s.paintDevice().fill(QColor(40 * i, 100, 200));
        const QString bmp = dir.filePath(QStringLiteral("g%1.bmp").arg(i));
        raster::saveBmp(s, bmp);
        maker.ConvertTo256(bmp, bmp + "8");
        maker.AddBmp(bmp + "8", 10, -1);
        QFile::remove(bmp);
        QFile::remove(bmp + "8");
    }
    return maker.CloseGIF() ? path : QString();
}

// Replaces the dialogs for the life of the object: files come from a queue ("" = cancel), questions are answered
// as set, and every message and beep is recorded.
struct FakeDialogs {
    QStringList files;
    QList<QStringList> fileSets; // the answers of chooseFiles; when none are left it takes one of files

    QList<smallprogs::FileQuestion> asked;
    bool answerYes = false;
    int questions = 0;
    QStringList questionTexts; // "title: text" of each question
    int beeps = 0;
    QStringList errors;
    QStringList notices;
    QStringList urls;
    smallprogs::Dialogs saved = smallprogs::dialogs();

    FakeDialogs()
    {
        auto& d = smallprogs::dialogs();
        d.chooseFile = [this](QWidget*, const smallprogs::FileQuestion& q) {
            asked << q;
            return files.isEmpty() ? QString() : files.takeFirst();
        };
        d.chooseFiles = [this](QWidget*, const smallprogs::FileQuestion& q) {
            asked << q;
            if (!fileSets.isEmpty())
                return fileSets.takeFirst();
            const QString one = files.isEmpty() ? QString() : files.takeFirst();
            return one.isEmpty() ? QStringList() : QStringList{one};
        };
        d.askYesNo = [this](QWidget*, const QString& title, const QString& text) {
            ++questions;
            questionTexts << title + ": " + text;
            return answerYes;
        };
        d.showError = [this](QWidget*, const QString& title, const QString& text) { errors << title + ": " + text; };
        d.showNotice = [this](QWidget*, const QString& title, const QString& text) { notices << title + ": " + text; };
        d.beep = [this] { ++beeps; };
        d.openUrl = [this](const QString& url) { urls << url; };
    }
    ~FakeDialogs() { smallprogs::dialogs() = saved; }
};

inline void shot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("MOVALO_TEST_SHOTS");
    if (!folder.isEmpty())
        w.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace testpics
