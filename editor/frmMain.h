#pragma once
// The main editor window: the canvas, the film strip of frames and the panels around them, from load to close.
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "document/FileDialogResult.h"
#include "help/SaveAnswer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct frmMainUi;
namespace tavx {
class CanvasTavx;
}
namespace widgets {
class FilmStrip;
class KeyPreview;
}
namespace movalo::media {
class SoundPlayer;
}
class QToolButton;
class QMimeData;
class frmVideos;
namespace movalo {
class FrameStore;
}
namespace document {
struct FrameSource;
}
namespace raster {
class Surface;
class Picture;
}

class frmMain : public QWidget {
    Q_OBJECT
public:
    // The save dialog's choices, counted from 1; this is the large-button dialog's, which writes the GIF copy too.
    static constexpr int kLargeButtonSaveChoice = 0;
    // The questions and notices the window shows; each yes/no question answers true for its affirmative button.
    // Tests replace them with scripted answers.
    struct Dialogs {
        std::function<bool(QWidget* owner)> exitQuestion;
        std::function<SaveAnswer(QWidget* owner)> saveQuestion;
        std::function<bool(QWidget* owner, const QImage& frame)> removeFrameQuestion;
        // The document's file dialogs in the system's style or the simple one, and the size of a new animation;
        // a missing one counts as cancelled.
        std::function<document::FileDialogResult(QWidget* owner, bool systemStyle)> openFile;
        std::function<document::FileDialogResult(QWidget* owner, bool systemStyle)> saveFile;
        std::function<std::optional<QSize>(QWidget* owner)> newSize;
        // The background maker after the size dialog: it makes the new picture and background; false when cancelled.
        std::function<bool(frmMain& editor, QSize size)> makeBackground;
        // The notice that the animation was saved.
        std::function<void(QWidget* owner)> savedNotice;
        // The clip-art picture to import; a missing one counts as cancelled.
        std::function<document::FileDialogResult(QWidget* owner)> clipartFile;
        // The scanning window; it hands a picture that Done saved to makeBackground (false keeps it open).
        std::function<void(QWidget* owner, const std::function<bool(const QImage& picture)>& makeBackground)>
            scanPicture;
    };
    static Dialogs defaultDialogs();

    // What a save came to: only Saved lets a close go on.
    enum class SaveResult { Saved, Cancelled, Failed };

    // Ends the progress display on every path out of the work it covers.
    class ProgressScope {
    public:
        ProgressScope(frmMain& editor, const QString& caption);
        ~ProgressScope();
        ProgressScope(const ProgressScope&) = delete;
        ProgressScope& operator=(const ProgressScope&) = delete;

    private:
        frmMain& editor_;
    };

    explicit frmMain(QWidget* parent = nullptr, Dialogs dialogs = defaultDialogs());
    ~frmMain() override;

    // The file to open when the window loads; cleared once it has been looked at.
    QString strStartupFile;

    // Life cycle (frmMain.cpp).
    void setMeUp();
    // Closes the window through the exit and save questions.
    void ExitApp();
    void StopAllTimers();
    // The options command: the settings dialog, modal, then the settings applied whatever the answer.
    void ShowOptionsDialog();
    static bool IsWindows98();
    // Lets tests take the old system's branches.
    static void setWindows98ForTesting(bool on);

    // Document (frmMainDocument.cpp).
    // The document-changed flag: it enables the commands that need a document and hides the frame row's cover.
    // An opened document sets it too, but only a change since the last open or save makes the save question come.
    bool DirtyDoc() const { return dirtyDoc_; }
    void setDirtyDoc(bool changed);
    bool UnsavedChanges() const { return unsavedChanges_; }
    SaveResult SaveAnimation();
    // A four-frame document of the size and background the user chooses, its first frame selected; false (the
    // selection kept) when cancelled. A document with changes asks the save question once the size is chosen.
    bool NewAnimation();
    // The file the user chooses replaces the document; false (the document unchanged) when cancelled or failed.
    // A document with changes asks the save question once the file is chosen.
    bool OpenAnimation();
    // Opens a document file in place of the current one; on failure says so and changes nothing.
    bool OpenDocument(const QString& path);
    // The one way to set the background (a null picture for none): canvas, working file and thumbnails.
    // newDoc also clears the working folder's frame files first.
    void SetBackground(const raster::Picture& picture, bool newDoc);

    // Imports (frmMainExport.cpp): an animated GIF as the frames of a new document (also for the help window),
    // after the save question when the document has changes; a video doubled in size (the open command) or at its
    // own size into the strip (the start-up file).
    void loadGIF_Transparent(const QString& path);
    void LoadAviWithReader(const QString& path);
    void LoadAviWithImageControl(const QString& path);

    // Layout (frmMainLayout.cpp).
    void ReSizeMe();
    void SetupIWB();
    bool BusyCover() const { return busyCover_; }

    // Progress (frmMainProgress.cpp).
    void StartProgress(const QString& caption);
    void UpdateProgress(float current, float total, const QString& caption);
    void EndProgress();

    // Frames (frmMainFrames.cpp).
    void AddFrames();
    void RemoveFrames();
    void deleteFrame(int k);
    void insertAfter(int frame, int source);
    void RefreshFilmStrip();
    void RefreshThumbnail(int index);

    // Toolbar (frmMainToolbar.cpp): the command buttons found by their key; unknown keys throw widgets::ToolbarKeyNotFound.
    void TBarBVis(const QString& key, bool visible);
    void TBarBEnabled(const QString& key, bool enabled);
    void TBarBToolTip(const QString& key, const QString& text);
    void ArrangeToolButtons();
    void cmdToolButtons_Click(const QString& key);
    void AddSoundMode();
    void ClickNow();
    // A picture from a drop (image data, else the first local file that is a loadable picture) pasted as a
    // selection through the clipboard; false when there was none.
    bool pasteDropped(const QMimeData* data);
    void LoadHelpFile();

    // Tool box (frmMainTools.cpp). Any element index may come; those outside the box only copy the colour.
    void cmdToolBox_Click(int e);

    tavx::CanvasTavx* canvas() const;
    widgets::FilmStrip* filmStrip() const;

    // Webcam capture (frmMainCapture.cpp): the mode in place of the canvas, for the toolbar and the popup.
    void CaptureMode();
    void ConnectCamera();

    // In-betweening (frmMainTween.cpp): the wizard (Tween) and the developer dialog (Ctrl+Shift+T).
    void ShowInbetweenWizard();
    void ShowTweenJobbie();

    // Printing (frmMainPrint.cpp): the layout dialog, then the pages on the current printer.
    void PrintAnimation();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Life cycle (frmMain.cpp).
    void load();
    void unload();
    void ApplyOptions();
    // The index of the camera the webcam setting name means (ChosenCamera); -1 for none.
    int FindCameraDriver(const QString& name) const;
    void openStartupFile();
    bool askToClose();
    // The save question, asked before the document is closed or replaced while it has changes; Yes saves it.
    // False when the user cancelled the question or wanted a save that did not happen: the caller stops there.
    bool askToSaveChanges();

private slots:
    // The desktop session is ending.
    void sessionEnding();

private:

    // Captions (frmMainCaptions.cpp).
    void LoadLanguages();

    // Toolbar (frmMainToolbar.cpp).
    void buildToolbar();
    void connectToolbar();
    void applyToolbarOptions();
    void cmdExit_Click();
    void cmdLancher_Click();
    QToolButton* toolButton(const QString& key, const char* property) const;
    void PreviewAnimation();
    // The window's key table, asked once by the key preview when a release arrives: the command it runs, or none.
    std::function<void()> keyCommand(int key, Qt::KeyboardModifiers modifiers);
    // While the busy cover is up the film strip and its navigators take no input.
    bool busyBlocks(QObject* watched, QEvent* e) const;

    // Tool box (frmMainTools.cpp).
    void buildToolBox();
    void connectToolBox();
    void applyToolBoxOptions();
    void markToolBox(int marked);
    void cTavxPick_ColourPicked();
    void pnlThickness_MouseDown(QPoint px);

    // Pictures (frmMainPictures.cpp): clip art pasted as a selection, a scanned background.
    static void addPictureDialogs(Dialogs& d);
    void ImportForeground();
    void ScanBackground();

    // Layout (frmMainLayout.cpp).
    void buildLayout();
    void connectLayout();
    void String_MouseDown(QWidget* grip, QPoint global);
    void String_MouseMove(QPoint global);
    // The pull string lies over everything; the progress layers over all but the string.
    void raiseLayers();

    // Progress (frmMainProgress.cpp).
    void buildProgress();
    void setBusyCover(bool on);

    // Canvas (frmMainCanvas.cpp).
    void buildCanvas();
    void connectCanvas();
    void picCanvas_PictureUpdated();
    void buildPopupMenu();
    void connectPopupMenu();
    void picCanvas_MenuRequest();
    void mnuFSFX_Click();
    void picCanvas_Drop(const QMimeData* data);
    // Pastes the clipboard's picture; a picture larger than a picture may be is refused with a message (false).
    bool pasteClipboard();
    // Says that a picture is too large to paste; false.
    bool pasteRefused();

    // Frames (frmMainFrames.cpp).
    void buildFilmStrip();
    void connectFilmStrip();
    void FilmStrip1_SelectionChanged(int prev);
    void FilmStrip1_AddImage();
    void FilmStrip1_FrameCopy(int source, int target);
    void cmdfirstFrame_Click();
    void cmdLastFrame_Click();
    void InBlitween1_ProgressUpdate(int stage, int total);
    void InBlitween1_ProgressComplete();
    // Stores the canvas in the selected frame's pair; false (reported) when it cannot.
    bool storeFrame(int index);
    // Loads a frame into the canvas; an unreadable pair is reported and shows blank, as a missing one does.
    void loadFrame(int index);
    void ShiftFramesUp(int first, int source);
    // Whether an animation of count frames fits the frame limit; says so when it does not.
    bool frameCountFits(int count);
    void reportFrameFailure(const QString& error, bool restored);
    movalo::FrameStore frameStore() const;
    // The background thumbnail with the canvas's background in the frame's rectangle, when it shows one.
    raster::Surface thumbnailBase(const QRect& frameRect);

    // Webcam capture (frmMainCapture.cpp).
    void buildCapturePanel();
    void connectCapture();
    void StartButtonRings();
    void cmdDone_Click();
    void cmdExitCapMode_Click();
    void chkDate_Click();
    void tmrCaptureNow_Timer();
    void capturePhoto(const QImage& photo);
    void tmrCapturePlayer_Timer();
    void VideoCam_DeviceLost();

    // In-betweening (frmMainTween.cpp).
    // After a run that stopped part way: the progress ends, the strip and the canvas show what is on disk.
    void inbetweenStopped();

    // Preview and printing (frmMainPrint.cpp).
    void buildPrinting();
    void printPages(int layout);
    void tmrPrintEnact_Timer();

    // Document (frmMainDocument.cpp).
    static void addDocumentDialogs(Dialogs& d);

    // Imports and exports (frmMainExport.cpp).
    enum class ImportRoad { Gif, OpenGif, OpenAvi, StartupAvi };
    // Checks the file, then writes its frames and shows them; false when nothing was imported.
    bool importFrames(const QString& path, ImportRoad road);
    document::FrameSource frameSource() const;
    // The copies a save writes after the archive: the AVI with a sound, then the GIF and its web page as chosen.
    // The names of those that could not be written; an earlier copy of each stays whole.
    QStringList writeCopies(const QString& documentPath, int saveChoice);
    // The copies writeCopies writes beside the document, with the sound as it is now.
    static QStringList copyPaths(const QString& documentPath, int saveChoice);
    // The cover over the frame row while the document is unchanged (frmMainDocumentState.cpp).
    void placeDocumentCover();

    std::unique_ptr<frmMainUi> ui_;
    Dialogs dialogs_;
    bool loaded_ = false;
    bool dirtyDoc_ = false;
    bool unsavedChanges_ = false;
    QImage background_; // the background at its own size, as it is saved; null for none
    bool busyCover_ = false;
    QPointer<frmVideos> videos_;
    widgets::KeyPreview* keyPreview_ = nullptr; // the key table's filter; it runs the toolbar's commands too
    std::unique_ptr<movalo::media::SoundPlayer> clickPlayer_;
    bool sessionEnding_ = false;
    bool inResize_ = false;
    QSize laidOutFor_;
    int inbetweenFirstStage_ = -1; // the stage of the running in-between's first report
    int capturePreviewFrame_ = 0;  // the frame the capture preview shows next
    std::int16_t printRestTicks_ = 0; // ticks of the Print button's rest so far
};
