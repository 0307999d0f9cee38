#pragma once
// The help-video browser: a category list and a picture list of the help movies and sample animations beside a
// player area that shows one of three views: the movie player, the help pages or an animated GIF.
#include "platform/media/MovieEngine.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

namespace help {
class HelpBrowser;
class SWFPlayer;
} // namespace help
namespace widgets {
class AniGifView;
}

class frmVideos : public QWidget {
    Q_OBJECT
public:
    enum class View { Flash, Web, Gif };

    // engine null: the real movie engine.
    explicit frmVideos(QWidget* parent = nullptr, std::unique_ptr<movalo::media::MovieEngine> engine = {});
    ~frmVideos() override;

    void ReSizeMe();
    void LaunchUserGuide();
    void LaunchQCA();
    void LoadLanguage();
    void LoadVideos();

    // What the openers reach: the movie player, and the views.
    help::SWFPlayer* FlashPlayer() const { return FlashPlayer_; }
    help::HelpBrowser* HTML1() const { return HTML1_; }
    widgets::AniGifView* Loopet() const { return Loopet_; }
    View view() const { return view_; }
    // Shows the help pages in place of the movie (the movie stops first).
    void ShowWebView();
    // Plays a catalogue movie (relative to the program folder) in the movie view.
    void PlayMovie(const QString& catalogueMovie);

    // The toolbar's buttons are counted from 1: 1 curriculum pages, 3 user guide, others nothing.
    void MainToolbar1_ButtonClick(int index);
    void vidCombos_Click();
    void LstVideoList_Click();
    void cmdOpenSample_Click();
    void cmdExit_Click();

    // The in-betweening wizard's help link: whether its movie is there, and the browser playing it (modal).
    static bool hasInbetweeningMovie();
    static void openInbetweeningMovie(QWidget* owner);

    // Where a chosen sample goes: the launcher, the room that opens windows, registers the main editor's opener at
    // start (a test installs a recorder); without one the button does nothing. False when nothing was opened (the
    // user cancelled the editor's question): the help window stays.
    static void setSampleOpener(std::function<bool(const QString& path)> opener);
    // Shows one of our help pages (relative to the program folder) in the help pages view, modal over owner, as the
    // editor's windows do: the launcher stays as it is when it closes.
    static void openHelpPage(QWidget* owner, const QString& page);
    // Where openHelpPage goes: the owner and the page's whole path (a test installs a recorder; empty: the window).
    static void setHelpPageOpener(std::function<void(QWidget* owner, const QString& path)> opener);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void switchView(View v);
    void buildUi();

    QWidget* MainToolbar1_ = nullptr;
    QToolButton* toolButtons_[3] = {};
    QToolButton* cmdExit_ = nullptr;
    QWidget* SidePanel_ = nullptr;
    QLabel* PanelTitle_ = nullptr;
    QLabel* lblStep1_ = nullptr;
    QLabel* lblStep2_ = nullptr;
    QComboBox* vidCombos_ = nullptr;
    QListWidget* LstVideoList_ = nullptr;
    QToolButton* cmdOpenSample_ = nullptr;
    help::SWFPlayer* FlashPlayer_ = nullptr;
    help::HelpBrowser* HTML1_ = nullptr;
    widgets::AniGifView* Loopet_ = nullptr;
    QFrame* Shadow_ = nullptr;
    View view_ = View::Flash;
    bool exiting_ = false;
};
