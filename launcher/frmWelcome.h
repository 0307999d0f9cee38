#pragma once
// The launcher: the program's home window on a normal start, with four big buttons that open the editors,
// the frame extractors and help; it minimises itself while it hands the user to another window or program.
#include "core/BusyCursor.h"
#include "core/InternetStatus.h"
#include "core/Launcher.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QAction;
class frmVideos;
namespace widgets {
class PictureButton;
class AniGifView;
}

class frmWelcome : public QWidget, public movalo::launcher::LauncherWindow {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 10935;
    static constexpr int kHeightTwips = 4020;
    static inline const QString kBuiltInTitle = QStringLiteral("Tavlo\u2122 | Movalo");

    // How the launcher makes the windows it opens; tests put their own in.
    struct WindowFactories {
        std::function<QWidget*()> simpleEditor, mainEditor, fexGif, fexAvi, www, about, message;
        std::function<frmVideos*()> videos;
    };
    static WindowFactories defaultFactories();

    explicit frmWelcome(QWidget* parent = nullptr);
    ~frmWelcome() override;

    QWidget* widget() override { return this; }
    void LoadLanguage() override;
    void LoadHelpFile();
    void PrepareLanguage();
    void DecryptLanguage(const QString& path);
    void LoadVideos();
    void KillTime() override;
    void Check4Express();
    // Starts a program by its path (no shell) and waits for it to end while the windows stay alive;
    // seconds > 0 stops waiting after that long. Always false, as callers expect.
    static bool ShellandWait(const QString& command, int seconds, const QStringList& arguments = {});

    void setWindowFactories(WindowFactories f) { factories_ = std::move(f); }
    void setInternetStatus(std::shared_ptr<movalo::InternetStatus> s) { internet_ = std::move(s); }
    movalo::BusyCursorRing& busyCursor() { return ring_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // layout (frmWelcome.cpp)
    void buildLayout();
    void buildMenus();
    void load();
    void writeInstallValues();
    void minimise();
    void restore();
    // commands (frmWelcomeCommands.cpp)
    void connectCommands();
    void cmdSimple_Click();
    void cmdAdvanced_Click();
    void cmdFextract_Click();
    void cmdHelp_Click();
    void cmdMin_Click();
    void showFrameExtractor(const std::function<QWidget*()>& factory);
    void startSmallProgram(const QString& name);
    void mnuHURL_Click();
    void mnuHAbout_Click();
    bool helpVideosPresent() const;
    frmVideos* openVideos();

    WindowFactories factories_;
    std::shared_ptr<movalo::InternetStatus> internet_;
    movalo::BusyCursorRing ring_;
    bool loaded_ = false;

    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblWWW_ = nullptr;
    widgets::AniGifView* picLogo_ = nullptr;
    widgets::PictureButton* cmdSimple_ = nullptr;
    widgets::PictureButton* cmdAdvanced_ = nullptr;
    widgets::PictureButton* cmdFextract_ = nullptr;
    widgets::PictureButton* cmdHelp_ = nullptr;
    widgets::PictureButton* cmdMin_ = nullptr;
    widgets::PictureButton* cmdExit_ = nullptr;
    QMenu* mnuFFex_ = nullptr;
    QMenu* mnuHHelp_ = nullptr;
    QMenu* mnuUUtilities_ = nullptr;
    QAction* mnuFAnimations_ = nullptr;
    QAction* mnuFVideos_ = nullptr;
    QAction* mnuVideos_ = nullptr;
    QAction* mnuUGuide_ = nullptr;
    QAction* mnuHSep3_ = nullptr;
    QAction* mnuUMvlaExp_ = nullptr;
    QAction* mnuHSep4_ = nullptr;
    QAction* mnuULoopet_ = nullptr;
    QAction* mnuHURL_ = nullptr;
    QAction* mnuHAbout_ = nullptr;
    QPointer<frmVideos> videos_;
    QPointer<QWidget> mainEditor_;
};
