#pragma once
// The window the two frame extractors share: a toolbar, a list of frames with tick boxes, a preview tab and a
// player tab, a progress bar; saving the ticked frames into a folder the user picks, which is then shown.
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QListWidget;
class QTabWidget;
class QToolBar;
namespace tavpim {
class BarColor;
}
namespace widgets {
class PictureButton;
}

// Shows a picture at its own size from the top left corner, scaled down to fit when it is larger.
class FramePreview : public QWidget {
    Q_OBJECT
public:
    explicit FramePreview(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
};

class FrameExtractor : public QWidget {
    Q_OBJECT
public:
    // The desktop's dialogs and file manager; tests put their own in place. An empty member keeps the desktop's.
    struct Desktop {
        // The file to open, "" when cancelled.
        std::function<QString(QWidget* owner, const QString& title, const QString& folder, const QString& filter)>
            chooseFile;
        // The folder to save into, "" when cancelled.
        std::function<QString(QWidget* owner, const QString& prompt)> chooseFolder;
        // Shows the folder in the file manager; false when it could not be started.
        std::function<bool(const QString& folder)> showFolder;
    };
    static void setDesktop(Desktop desktop);

    // Toolbar positions; 2 and 4 are separators.
    enum ToolbarButton { kOpen = 1, kSave = 3, kTickAll = 5, kUntickAll = 6 };

    // The open dialog, then the file is read.
    void OpenDocs();
    // Ticks or unticks every frame of the list.
    void toggleTicks(bool state);
    // Writes the ticked frames into a folder the user picks.
    void SaveFrames();
    void ExitApp();
    void LoadLanguage();
    // The user guide in the help browser.
    void LoadHelpFile();

    // The folder chosen last ("" before the first save).
    QString savedFolder() const { return savedFolder_; }
    QAction* toolbarAction(ToolbarButton position) const;

protected:
    struct Traits {
        QString section;          // of the language file
        QString openFilter;       // for the open dialog
        int successStyle = 0;     // icon of the success message
        int playerMarginTwips = 0; // the player tab's content is this much lower than the tabs
        bool lockToolbarWhileOpening = false;
    };
    FrameExtractor(const Traits& traits, QWidget* parent);

    // Reads path into the list (errors are shown by the reader).
    virtual void openFile(const QString& path) = 0;
    // The picture of the list item with index n (from 1); a null image when there is none.
    virtual QImage framePicture(int n) const = 0;
    // Writes the frames (numbers from 1) into folder; false with the reason at the first that could not be written.
    virtual bool saveFrames(const QList<int>& frames, const QString& folder, QString* error) = 0;
    // The name frame n (from 1) is saved under.
    virtual QString savedFrameName(int n) const = 0;
    // What is written beside the frames (failures are not reported).
    virtual void saveExtras(const QString& folder) { Q_UNUSED(folder); }
    // The second tab has become the current one or stopped being it.
    virtual void playerShown(bool shown) { Q_UNUSED(shown); }

    void setPlayer(QWidget* player, const char* name);
    void clearFrames();
    void addFrame(int n);
    // Shows the selected item's picture, the first item when none is selected.
    void showSelectedFrame();
    int frameCount() const;
    bool playerTabShown() const;
    tavpim::BarColor* progressBar() const { return Pbar_; }
    // While true, keys and closing wait for the reading to end.
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }
    // The user has asked to close the window while it was busy.
    bool closeWanted() const { return closeWanted_; }
    // Says that the file at path cannot be opened, and why, with the critical icon.
    void showOpenFailure(const QString& path, const QString& why);

    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildToolbar();
    void toolbarClicked(ToolbarButton position);
    void setToolbarEnabled(bool on);
    // The ticked frames whose pictures may be written into folder: those already there only when the user lets them
    // be replaced. Nothing when the user cancels.
    std::optional<QList<int>> framesToWrite(const QList<int>& ticked, const QString& folder);

    Traits traits_;
    QToolBar* TB1_ = nullptr;
    QAction* actions_[kUntickAll + 1] = {};
    tavpim::BarColor* Pbar_ = nullptr;
    widgets::PictureButton* cmdExit_ = nullptr;
    QListWidget* lstFrames_ = nullptr;
    QTabWidget* Tab1_ = nullptr;
    QWidget* previewPage_ = nullptr;
    QWidget* playerPage_ = nullptr;
    FramePreview* picPrev_ = nullptr;
    QWidget* player_ = nullptr;
    QString savedFolder_;
    bool busy_ = false;
    bool closeWanted_ = false;
};
