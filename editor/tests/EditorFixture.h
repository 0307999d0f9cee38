#pragma once
// A loaded main editor in a throw-away program folder, with scripted questions and recorded messages.
#include "ProgramFolderFixture.h"
#include "WindowDriving.h"

#include "canvas/CanvasTavx.h"
#include "core/CommonFolders.h"
#include "editor/frmMain.h"
#include "platform/activex/MessageService.h"
#include "platform/media/FakeSoundPlayer.h"
#include "platform/raster/BmpFile.h"
#include "platform/widgets/FilmStrip.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <memory>

// Frame colours of the editor tests, and the same colour as Qt gives it back.
namespace testcolours {
constexpr raster::OleColour kRed = 0x0000FF;
constexpr raster::OleColour kGreen = 0x00FF00;
constexpr raster::OleColour kBlue = 0xFF0000;
constexpr raster::OleColour kWhite = 0xFFFFFF;

inline QColor qt(raster::OleColour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
} // namespace testcolours

// The editor's toolbar button with that key, or null.
inline QToolButton* toolbarKey(frmMain& e, const QString& key)
{
    for (QToolButton* b : e.findChildren<QToolButton*>())
        if (b->property("key").toString() == key)
            return b;
    return nullptr;
}

struct EditorFixture : ProgramFolderFixture {
    // A background whose halves differ (blue, then yellow), so that a stretched or moved one shows.
    static QImage twoToneBackground(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        for (int y = 0; y < size.height(); ++y)
            for (int x = size.width() / 2; x < size.width(); ++x)
                image.setPixelColor(x, y, QColor(255, 255, 0));
        return image;
    }

    // The click sound is recorded, not played: the tests need no sound pipeline.
    movalo::media::FakeSoundPlayers sounds;
    // Answers for the questions, taken in order; an empty queue answers No. asked records them by name, and
    // whileAsked, when set, runs while a question or the size dialog is open.
    std::deque<bool> answers;
    QStringList asked;
    // The save question's No is Cancel instead: the command stops and the work stays.
    bool saveCancels = false;
    std::function<void(const QString& name)> whileAsked;
    // Answers of the file dialogs, taken in order (an empty queue cancels), and of the size dialog.
    std::deque<document::FileDialogResult> files;
    std::optional<QSize> newSize;
    // The background maker's answer after the size dialog; none cancels.
    std::function<bool(frmMain&, QSize)> background;
    // Pictures the scanning window hands over, in order, and whether the editor took the last one.
    std::deque<QImage> scans;
    bool scanAccepted = false;
    // The sound chooser's answers, in order; an empty queue cancels it.
    std::deque<frmInsertSound::Result> soundChoices;
    std::shared_ptr<activex::RecordingMessageService> messages = std::make_shared<activex::RecordingMessageService>();
    std::unique_ptr<frmMain> editor;

    EditorFixture()
    {
        activex::setMessageService(messages);
        movalo::Options.PerUserSettings = false;
    }
    ~EditorFixture()
    {
        editor.reset();
        activex::setMessageService(nullptr);
    }

    frmMain::Dialogs scripted()
    {
        auto next = [this](const char* name) {
            asked << name;
            if (whileAsked)
                whileAsked(QString::fromLatin1(name));
            if (answers.empty())
                return false;
            const bool a = answers.front();
            answers.pop_front();
            movalo::State.DialogCancelled = !a;
            return a;
        };
        frmMain::Dialogs d;
        d.exitQuestion = [next](QWidget*) { return next("exit"); };
        d.saveQuestion = [this, next](QWidget*) {
            if (next("save"))
                return SaveAnswer::Save;
            return saveCancels ? SaveAnswer::Cancel : SaveAnswer::Discard;
        };
        d.removeFrameQuestion = [next](QWidget*, const QImage&) { return next("remove"); };
        auto file = [this](const char* name) {
            asked << name;
            if (files.empty())
                return document::FileDialogResult::cancelled();
            const document::FileDialogResult f = files.front();
            files.pop_front();
            return f;
        };
        d.openFile = [file](QWidget*, bool) { return file("open"); };
        d.saveFile = [file](QWidget*, bool) { return file("saveAs"); };
        d.newSize = [this](QWidget*) {
            asked << "size";
            if (whileAsked)
                whileAsked(QStringLiteral("size"));
            return newSize;
        };
        d.makeBackground = [this](frmMain& e, QSize size) {
            asked << "background";
            return background && background(e, size);
        };
        d.savedNotice = [this](QWidget*) { asked << "done"; };
        d.clipartFile = [file](QWidget*) { return file("clipart"); };
        // The scanning window hands over the next scanned picture, if there is one.
        d.scanPicture = [this](QWidget*, const std::function<bool(const QImage&)>& makeBackground) {
            asked << "scan";
            if (!scans.empty()) {
                scanAccepted = makeBackground(scans.front());
                scans.pop_front();
            }
        };
        d.chooseSound = [this](QWidget*, bool) -> std::optional<frmInsertSound::Result> {
            asked << "sound";
            if (soundChoices.empty())
                return std::nullopt;
            const frmInsertSound::Result r = soundChoices.front();
            soundChoices.pop_front();
            return r;
        };
        return d;
    }

    frmMain& open(const QString& startupFile = QString())
    {
        editor = std::make_unique<frmMain>(nullptr, scripted());
        editor->strStartupFile = startupFile;
        editor->show();
        return *editor;
    }

    tavx::CanvasTavx& canvas() { return *editor->canvas(); }
    widgets::FilmStrip& strip() { return *editor->filmStrip(); }
    QString tempFile(const QString& name) const { return movalo::GetTempFolder() + name; }

    // Paints a square of colour on the canvas as a stroke would: mask black there, foreground coloured.
    void draw(raster::OleColour colour, QRect r = {100, 100, 200, 200})
    {
        auto& fore = canvas().layer(tavx::CanvasTavx::ForegroundLayer);
        auto& mask = canvas().layer(tavx::CanvasTavx::MaskLayer);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                fore.setPixel(x, y, colour);
                mask.setPixel(x, y, raster::kBlack);
            }
        // What the end of a stroke does.
        canvas().UpdateCanvas();
        emit canvas().PictureUpdated();
        canvas().UndoAdd();
    }
    // The colour at a point of the canvas's foreground.
    std::int32_t canvasPixel(int x = 150, int y = 150) const
    {
        return editor->canvas()->layer(tavx::CanvasTavx::ForegroundLayer).pixel(x, y);
    }
    // The colour in the middle of a thumbnail.
    QColor thumbCentre(int index) { return strip().picture(index).pixelColor(51, 32); }

    // A frame pair of w x h: foreground filled with colour, mask black (painted) everywhere.
    void writeFrame(int index, raster::OleColour colour, int w = 480, int h = 480, bool withMask = true) const
    {
        raster::Surface fore(w, h, colour);
        raster::Surface mask(w, h, raster::kBlack);
        raster::saveBmp(fore, movalo::GetTempFolder() + QStringLiteral("cFrameFore%1.bmp").arg(index, 4, 10, QChar('0')));
        if (withMask)
            raster::saveBmp(mask, movalo::GetTempFolder() + QStringLiteral("cFrameMask%1.bmp").arg(index, 4, 10, QChar('0')));
    }
};
