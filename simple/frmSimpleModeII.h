#pragma once
// The simple editor for the youngest users: a full-screen window with big tool buttons, felt tips, a film strip
// of a few frames and a play button. Its frames live only in memory, as full-size pictures in the film strip.
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include "help/SaveAnswer.h"

#include <functional>
#include <memory>
#include <optional>

struct frmSimpleModeIIUi;
namespace widgets {
class FilmStrip;
class KeyPreview;
class PictureCanvas;
}
namespace movalo::media {
class SoundPlayer;
}
class QToolButton;

class frmSimpleModeII : public QWidget {
    Q_OBJECT
public:
    // The exit, save and print questions; the yes/no ones answer true for their affirmative button. Tests script
    // them.
    struct Dialogs {
        std::function<bool(QWidget* owner)> exitQuestion;
        std::function<SaveAnswer(QWidget* owner)> saveQuestion;
        std::function<bool(QWidget* owner)> printQuestion;
    };
    static Dialogs defaultDialogs();

    // What a save came to: only Saved, or a declined save question, lets a close go on.
    enum class SaveResult { Saved, Cancelled, Failed };

    explicit frmSimpleModeII(QWidget* parent = nullptr, Dialogs dialogs = defaultDialogs());
    ~frmSimpleModeII() override;

    // The screen size the pictures are chosen for: the primary screen's, unless a test sets one.
    static QSize screenSize();
    static void setScreenSizeForTesting(std::optional<QSize> size);

    // Life cycle (frmSimpleModeII.cpp).
    // A new document: four blank frames, the first selected, the strip row under its cover. A document with
    // changes asks the save question first; a save the user wanted that did not happen keeps it.
    void NewDoc();
    // The document-changed flag: every change a save keeps sets it (a stroke, a frame added, copied or deleted,
    // a webcam picture, the speed); New, Open and a save clear it.
    bool DirtyDoc() const { return dirtyDoc_; }
    // The click sound, from the start on every call.
    void ClickNow();
    // Makes the language file anew, reloads the texts and, when applySettings, applies the settings: tool
    // buttons, printer, pull cord, the strip's adding switches, the packing. Only a cancelled options dialog
    // passes false.
    void ApplyOptions(bool applySettings = true);
    // The text after the last "/" or "\"; "" when it ends with one.
    static QString StripPath(const QString& path);
    // The text before the last dot; "" without a dot.
    static QString StripExtension(const QString& path);

    // Tool bar (frmSimpleModeIIToolbar.cpp): the five buttons found by their Tag ("keyNew", "keyOpen",
    // "keySave", "keyPrint", "keyCam"); an unknown Tag throws widgets::ToolbarKeyNotFound (4582 "Key not found").
    void TBarBVis(const QString& key, bool visible);
    void TBarBEnabled(const QString& key, bool enabled);
    void TBarBToolTip(const QString& key, const QString& text);
    bool TBarBIsVisible(const QString& key) const;
    bool TBarBIsEnabled(const QString& key) const;
    // Packs the visible buttons side by side from button 0's left.
    void ArrangeToolButtons();
    // The texts of the tool tips and the capture button.
    void LoadLanguage();
    // A click of a tool button, by its Tag; an unknown Tag does nothing.
    void cmdToolButtons_Click(const QString& key);
    // Disables the tool bar around an open or save; unlocking keeps the camera button off when there is no camera.
    void setToolbarLocked(bool locked);

    // Commands whose windows are their own units (frmSimpleModeIICommands.cpp). Each is reached from its tool
    // button or key; open and save take the tool bar lock (setToolbarLocked) around the work once it goes ahead.
    // keyOpen: the open dialogs and the document or GIF read into the strip.
    void OpenAnimation();
    // keySave: the animated GIF of the strip's frames.
    SaveResult SaveAnimation();
    // keyPrint and Ctrl+Shift+P.
    void PrintFrames();
    // keyCam: the webcam panel in place of the canvas (true) or the canvas back (false).
    void ShowCapturePanel(bool show);
    // Ctrl+Shift+O: the options dialog on a copy of the settings; true when it was confirmed.
    bool ShowOptionsDialog();
    // Finds the printer the settings name and makes it the program's printer; failures are dropped.
    void SelectSettingsPrinter();

    // Frames (frmSimpleModeIIFrames.cpp). The strip holds every frame at full size; the canvas shows the
    // selected one, and each finished stroke is stored back at the selected index.
    widgets::FilmStrip* filmStrip() const;
    widgets::PictureCanvas* canvas() const;
    int frameCount() const;
    // Keeps the first frames; new ones are plain white.
    void setFrameCount(int count);
    int selectedFrame() const;
    // From code; the canvas follows.
    void setSelectedFrame(int index);
    // The picture of a frame at full size; null for an index out of range.
    QImage framePicture(int index) const;
    // Stores a picture as a frame (the canvas follows when it is the selected one).
    void setFramePicture(int index, const QImage& picture);
    // Reads a picture file into frame index; a missing or unreadable file keeps the frame (false).
    bool loadFrameFile(int index, const QString& path);
    // For each frame, "cFrameFore####.bmp" of the simple working folder when it exists; then the canvas shows
    // the selected frame.
    void LoadFrameFiles();
    // Paints the selected frame stretched over the canvas.
    void showSelectedFrame();
    // The canvas's size in pixels (the size frames are drawn at).
    QSize canvasPixelSize() const;
    // Shows or hides the cover over the film-strip row (an opened document takes it away).
    void setStripCovered(bool covered);
    bool stripCovered() const;
    // The adding rule: adding allowed while the count differs from the frame limit (and stays within what any
    // animation and the frames in memory may hold); the add place's picture.
    void ApplyAddingRule();
    bool mayAddFrame() const;
    // Deletes the selected frame when more than two remain.
    void DeleteFrame();

    // Playback (frmSimpleModeIIPlay.cpp). The speed is movalo::State.CurrentFrameSpeed (slider scale 1..100,
    // higher plays faster).
    bool playing() const;
    void cmdPlay_Click();
    void cmdStop_Click();
    // One tick of the playback timer.
    void tmrPlay_Timer();
    int playInterval() const;
    int PlayPosition() const { return playPosition_; }

    // Pens (frmSimpleModeIIPens.cpp): 1..12 thick felt tips, 13..17 thin, -1 the rubber.
    void SelectPen(int index);
    int CurrentPen() const { return currentPen_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Life cycle (frmSimpleModeII.cpp).
    void load();
    void unload();
    bool askToClose();
    // The save question, asked before the document is closed or replaced; Yes saves it. False when the user
    // cancelled the question or wanted a save that did not happen: the caller stops there.
    bool askToSaveChanges();
    void sessionEnding();

    // Layout (frmSimpleModeIILayout.cpp).
    void buildLayout();
    void connectLayout();
    void ReSizeMe();
    void layStripCover();
    void String_MouseDown(QPoint global);
    void String_MouseMove(QPoint global);

    // Tool bar (frmSimpleModeIIToolbar.cpp).
    void buildToolbar();
    void connectToolbar();
    QToolButton* toolButton(const QString& key, const char* property) const;
    void cmdExit_Click();
    // The window's key table, asked once by the key preview when a release arrives: the command it runs, or none.
    std::function<void()> keyCommand(int key, Qt::KeyboardModifiers modifiers);

    // Pens (frmSimpleModeIIPens.cpp).
    void buildPens();
    void connectPens();
    void SetUpPens();
    void CapFeltTips();
    void CapThinFeltTips();
    void ArrangePenBox();
    bool IsScreen800x600() const;
    void picCanvas_MouseDown(Qt::MouseButton button, QPoint p);
    void picCanvas_MouseMove(Qt::MouseButtons buttons, QPoint p);
    void picCanvas_MouseUp();

    // Frames (frmSimpleModeIIFrames.cpp).
    void buildFrames();
    void connectFrames();
    void FilmStrip1_AddImage();
    void FilmStrip1_SelectionChanged();
    void FilmStrip1_FrameCopy(int source, int target);
    void cmdfirstFrame_Click();
    void cmdLastFrame_Click();

    // Playback (frmSimpleModeIIPlay.cpp).
    void buildPlayback();
    void connectPlayback();
    void Slider1_Change();

    std::unique_ptr<frmSimpleModeIIUi> ui_;
    Dialogs dialogs_;
    widgets::KeyPreview* keyPreview_ = nullptr; // the key table's filter; it runs the tool buttons' commands too
    std::unique_ptr<movalo::media::SoundPlayer> clickPlayer_;
    bool loaded_ = false;
    bool dirtyDoc_ = false;
    bool ownClose_ = false;
    bool sessionEnding_ = false;
    bool inResize_ = false;
    QSize laidOutFor_;
    int currentPen_ = -1;
    int playPosition_ = 0;
};
