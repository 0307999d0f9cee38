// Toolbar: the keyed command buttons along the top, the options, help-videos and Exit buttons, and the keyboard.
#include "editor/frmMain.h"

#include "editor/EditorGeometry.h"
#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Units.h"
#include "platform/media/SoundPlayer.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/KeyedButtonRow.h"
#include "platform/widgets/ModalShow.h"
#include "platform/win/Folders.h"
#include "help/frmVideos.h"
#include "editor/EditorContent.h"
#include "tools/frmInsertSound.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using movalo::editor::place;

namespace {
// Places are in twips inside Toolbar1. The key is also the stem of the picture's file name, so
// renaming a key means renaming its pictures.
struct ToolbarKey {
    const char* key;
    int left;
    int width;
};
constexpr int kToolTop = 45;
constexpr int kToolHeight = 765;
// The position in this table is the index in cmdToolButtons, and buildToolbar counts to 11 as
// well, so a new key means changing both. The left edges are only the starting row: keyNew ends at
// 40 + 1560 = 1600, where keyOpen begins. ArrangeToolButtons moves them once some are hidden.
constexpr ToolbarKey kToolbarKeys[11] = {
    {"keyNew", 40, 1560},    {"keyOpen", 1600, 1560}, {"keySave", 3160, 1560}, {"keyPrint", 4720, 840},
    {"keyUndo", 5560, 840},  {"keyAdd", 6400, 840},   {"keyDelete", 7240, 840}, {"keyPlay", 8080, 840},
    {"keyTween", 8940, 1560}, {"keyCam", 10480, 840}, {"keySound", 11320, 840}};

// In pixels, unlike the twips of the table above.
constexpr QSize kKeyPicture{36, 36};

// A key's picture in its two states, both drawn by the artwork generator: disabled keys are seen to rest.
QIcon keyIcon(const char* key)
{
    // For keyNew the pictures are Editor/keyNew.png and Editor/keyNew-off.png. Qt changes to the
    // second by itself when the button is disabled, so TBarBEnabled needs no picture code.
    QIcon icon;
    icon.addPixmap(movalo::ArtworkPicture(QStringLiteral("Editor/%1.png").arg(QLatin1String(key))), QIcon::Normal);
    icon.addPixmap(movalo::ArtworkPicture(QStringLiteral("Editor/%1-off.png").arg(QLatin1String(key))),
                   QIcon::Disabled);
    return icon;
}

// A missing folder lists as empty and so counts as no videos. Any file counts, whatever its type,
// but subfolders do not. The disk is read at each call, so files added while the program runs are
// noticed.
bool hasHelpVideos()
{
    const QDir videos(win::programFolder() + QStringLiteral("/Help/Videos/"));
    return !videos.entryList(QDir::Files).isEmpty();
}
} // namespace

void frmMain::buildToolbar()
{
    ui_->Toolbar1 = new QWidget(this);
    place(ui_->Toolbar1, "Toolbar1");
    // The line HorLine1 starts at 840 twips and the toolbar ends at 855, so the toolbar must lie
    // beneath it or it would cover the line's upper edge.
    ui_->Toolbar1->lower();
    for (int i = 0; i < 11; ++i) {
        const ToolbarKey& k = kToolbarKeys[i];
        auto* b = new QToolButton(ui_->Toolbar1);
        b->setObjectName(QStringLiteral("cmdToolButtons%1").arg(i));
        // This property is how toolButton and the click handler know the button; the object name
        // carries just its index.
        b->setProperty("key", QString::fromLatin1(k.key));
        // A click must not take the keyboard focus away from where the user is working.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setIcon(keyIcon(k.key));
        b->setIconSize(kKeyPicture);
        movalo::editor::setTwipsGeometry(b, k.left, kToolTop, k.width, kToolHeight);
        ui_->cmdToolButtons[static_cast<std::size_t>(i)] = b;
    }
    auto button = [this](const char* name) {
        auto* b = new QPushButton(ui_->Toolbar1);
        place(b, name);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    ui_->cmdTOS = button("cmdTOS");
    // Stays hidden until applyToolbarOptions shows it according to ShowOptions.
    ui_->cmdTOS->hide();
    // The help-videos and Exit keys are drawn plainly like the enabled keys beside them.
    ui_->cmdLancher = button("cmdLancher");
    ui_->cmdLancher->setFlat(true);
    ui_->cmdLancher->setIcon(movalo::ArtworkPicture(QStringLiteral("Editor/keyHelp.png")));
    ui_->cmdLancher->setIconSize(kKeyPicture);
    ui_->cmdLancher->hide();
    ui_->cmdExit = button("cmdExit");
    ui_->cmdExit->setFlat(true);
    ui_->cmdExit->setIcon(movalo::ArtworkPicture(QStringLiteral("Simple/exit.png")));
    ui_->cmdExit->setIconSize(kKeyPicture);
}

// Needs the buttons from buildToolbar. The key preview is made before the clicks are connected,
// because the options button and the keyed buttons run their commands through it.
void frmMain::connectToolbar()
{
    using movalo::editor::guarded;
    // While busy the film strip's input is held back wherever it is aimed (busyBlocks).
    qApp->installEventFilter(this);
    keyPreview_ = new widgets::KeyPreview(
        this, [this](int key, Qt::KeyboardModifiers modifiers) { return keyCommand(key, modifiers); });
    connect(ui_->cmdTOS, &QPushButton::clicked, this, [this] {
        // Errors of the options command are ignored.
        keyPreview_->runCommand([this] {
            try {
                ShowOptionsDialog();
            } catch (...) {
            }
        });
    });
    connect(ui_->cmdExit, &QPushButton::clicked, this, guarded([this] { cmdExit_Click(); }));
    connect(ui_->cmdLancher, &QPushButton::clicked, this, guarded([this] { cmdLancher_Click(); }));
    // The button is captured by value and its key read at the click, so one handler serves the
    // whole row.
    for (QToolButton* b : ui_->cmdToolButtons)
        connect(b, &QToolButton::clicked, this, guarded([this, b] {
                    keyPreview_->runCommand([this, b] { cmdToolButtons_Click(b->property("key").toString()); });
                }));
}

// The key must be one from kToolbarKeys, since the setters below use the result at once. The
// second argument is the calling method's name, handed on to the search.
QToolButton* frmMain::toolButton(const QString& key, const char* property) const
{
    return widgets::findToolbarButton(ui_->cmdToolButtons, "key", key, property);
}

void frmMain::TBarBVis(const QString& key, bool visible)
{
    toolButton(key, "TBarBVis")->setVisible(visible);
}

void frmMain::TBarBEnabled(const QString& key, bool enabled)
{
    toolButton(key, "TBarBEnabled")->setEnabled(enabled);
}

void frmMain::TBarBToolTip(const QString& key, const QString& text)
{
    toolButton(key, "TBarBToolTip")->setToolTip(text);
}

// Copies the row into slots in twips, lets arrangeToolButtons rewrite their left edges, and moves
// the buttons to match. Slots and buttons are paired by index, so the order of the slots must not
// change on the way.
void frmMain::ArrangeToolButtons()
{
    std::vector<movalo::editor::ToolbarSlot> row;
    for (QToolButton* b : ui_->cmdToolButtons) {
        movalo::editor::ToolbarSlot s;
        // isHidden tells what was asked for this button. isVisible would be false for the whole
        // row while the window is not yet on screen, and the row would be arranged as if empty.
        s.visible = !b->isHidden();
        s.play = b->property("key").toString() == QStringLiteral("keyPlay");
        s.left = raster::nearest(activex::pixelsToTwips(b->x()));
        s.width = raster::nearest(activex::pixelsToTwips(b->width()));
        row.push_back(s);
    }
    movalo::editor::arrangeToolButtons(row, raster::nearest(activex::pixelsToTwips(ui_->Toolbar1->width())));
    for (std::size_t i = 0; i < row.size(); ++i) {
        QToolButton* b = ui_->cmdToolButtons[i];
        b->move(activex::twipsToPixels(row[i].left), b->y());
    }
}

// Visibility is settled first and the row arranged afterwards, because ArrangeToolButtons reads
// which buttons are hidden.
void frmMain::applyToolbarOptions()
{
    const movalo::AppOptions& o = movalo::Options;
    TBarBVis(QStringLiteral("keyNew"), o.ShowNew);
    TBarBVis(QStringLiteral("keyOpen"), o.ShowOpen);
    TBarBVis(QStringLiteral("keySave"), o.ShowSave);
    // Mode 3 hides the button for good. Mode 2 leaves it shown here; PrintAnimation hides it after
    // a print and the timer brings it back.
    TBarBVis(QStringLiteral("keyPrint"), o.PrinterMode != 3);
    TBarBVis(QStringLiteral("keyUndo"), o.ShowUndo);
    TBarBVis(QStringLiteral("keyAdd"), o.ShowAddFrame);
    TBarBVis(QStringLiteral("keyDelete"), o.ShowRemoveFrame);
    TBarBVis(QStringLiteral("keyPlay"), o.ShowPlay);
    TBarBVis(QStringLiteral("keyTween"), o.ShowTween);
    ui_->cmdTOS->setVisible(o.ShowOptions);
    TBarBVis(QStringLiteral("keySound"), o.ShowSounds && !IsWindows98());
    TBarBVis(QStringLiteral("keyCam"), o.ShowWebcam);
    // Without a camera the key stays in the row but rests, apart from the option that hides it.
    TBarBEnabled(QStringLiteral("keyCam"), !movalo::State.NoCamera);
    ui_->cmdExit->setVisible(o.ShowExit);
    ArrangeToolButtons();
    applyToolBoxOptions();
}

void frmMain::cmdExit_Click()
{
    // The busy cover starts at the canvas, so Exit can still be clicked during long work and has
    // to refuse by itself.
    if (!busyCover_)
        ExitApp();
}

void frmMain::cmdLancher_Click()
{
    if (busyCover_ || movalo::State.InCaptureMode)
        return;
    if (!hasHelpVideos())
        return;
    movalo::State.VideosFromEditor = true;
    // Modeless and owned by the editor: one window, raised again on a second click.
    if (!videos_) {
        videos_ = new frmVideos(this);
        // Makes it a window of its own; a plain widget with a parent would be drawn inside the
        // editor.
        videos_->setWindowFlag(Qt::Window);
        videos_->setAttribute(Qt::WA_DeleteOnClose);
    }
    videos_->show();
    videos_->raise();
}

// Unlike cmdLancher_Click, this makes a new window at each call and shows it modally. The guide is
// loaded before that, so the window opens on it.
void frmMain::LoadHelpFile()
{
    if (!hasHelpVideos())
        return;
    auto* guide = new frmVideos(this);
    guide->setWindowFlag(Qt::Window);
    guide->LaunchUserGuide();
    guide->ShowWebView();
    widgets::showModal(guide);
}

void frmMain::cmdToolButtons_Click(const QString& key)
{
    // A running renumbering, import or redraw is never re-entered.
    if (busyCover_)
        return;
    // Printing and playing read the frames from their files, so strokes still on the canvas must
    // be stored first. Add and Tween go on only if that succeeds; Save, Print and Play do not look
    // at the result.
    auto storeSelected = [this] { return storeFrame(ui_->FilmStrip1->SelectedImage()); };
    // Opening and saving may let events through while they run, so the toolbar and the menu entry
    // are switched off to keep a second command from starting in the middle.
    auto documentCommand = [this](const auto& command) {
        ui_->Toolbar1->setEnabled(false);
        ui_->mnuFSFX->setEnabled(false);
        command();
        ui_->Toolbar1->setEnabled(true);
        ui_->mnuFSFX->setEnabled(true);
        if (movalo::State.NoCamera) {
            TBarBEnabled(QStringLiteral("keyCam"), false);
            ui_->mnuFCapture->setEnabled(false);
        }
    };
    if (key == QStringLiteral("keyNew")) {
        NewAnimation();
    } else if (key == QStringLiteral("keyOpen")) {
        documentCommand([this] { OpenAnimation(); });
    } else if (key == QStringLiteral("keySave")) {
        storeSelected();
        documentCommand([this] { SaveAnimation(); });
    } else if (key == QStringLiteral("keyPrint")) {
        storeSelected();
        PrintAnimation();
    } else if (key == QStringLiteral("keyUndo")) {
        ui_->picCanvas->UndoRevert();
    } else if (key == QStringLiteral("keyAdd")) {
        // Adding a frame stores the one on the canvas first; a frame that cannot be stored adds nothing.
        if (storeSelected())
            AddFrames();
    } else if (key == QStringLiteral("keyDelete")) {
        RemoveFrames();
    } else if (key == QStringLiteral("keyPlay")) {
        storeSelected();
        PreviewAnimation();
    } else if (key == QStringLiteral("keyTween")) {
        if (storeSelected())
            ShowInbetweenWizard();
    } else if (key == QStringLiteral("keyCam")) {
        CaptureMode();
        setDirtyDoc(true);
    } else if (key == QStringLiteral("keySound")) {
        AddSoundMode();
    }
}

void frmMain::AddSoundMode()
{
    movalo::State.InCaptureMode = false;
    // The cover keeps its top but gets the window's full height. It runs past the lower edge,
    // where it is clipped, and leaves no strip open at the bottom.
    ui_->pnlCover->setGeometry(0, ui_->pnlCover->y(), width(), height());
    ui_->pnlCover->show();
    ui_->pnlCover->raise();
    ui_->imgGhost->hide();
    ui_->picCaptureContainer->hide();
    // Takes the cover down on every way out, also when the dialog throws.
    struct CoverDown {
        QWidget* cover;
        ~CoverDown() { cover->hide(); }
    } coverDown{ui_->pnlCover};
    // With no dialog installed the answer is the same as a cancelled one. The document becomes
    // dirty only when a sound was chosen and attached.
    const auto chosen = dialogs_.chooseSound ? dialogs_.chooseSound(this, movalo::State.HasSound) : std::nullopt;
    if (chosen && movalo::editor::AttachSound(*chosen))
        setDirtyDoc(true);
}

// The player is made at the first click and kept for later ones. Playing from the start lets a
// quick second click be heard anew.
void frmMain::ClickNow()
{
    if (!clickPlayer_)
        clickPlayer_ = movalo::media::makeSoundPlayer();
    clickPlayer_->setFile(win::programFolder() + QStringLiteral("/Movalo.snd"));
    clickPlayer_->playFromStart();
}

// Runs nothing itself: it answers with the function to run, and an empty one means that the key
// has no command here.
std::function<void()> frmMain::keyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    using movalo::editor::KeyCommand;
    const KeyCommand command = movalo::editor::keyReleaseCommand(
        key, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier,
        ui_->picCanvas->SelectedTool() == tavx::Tavx_Selection_Tool);
    // While busy no key has a command, not even the one that closes the window.
    if (busyCover_)
        return {};
    std::function<void()> run;
    switch (command) {
    case KeyCommand::Options:
        run = [this] {
            try {
                ShowOptionsDialog();
            } catch (...) {
            }
        };
        break;
    case KeyCommand::Cut:
        // Like the menu's Cut: a failure does nothing else.
        run = [this] {
            try {
                ui_->picCanvas->Cut();
            } catch (...) {
            }
        };
        break;
    case KeyCommand::RemoveFrames:
        run = [this] { RemoveFrames(); };
        break;
    case KeyCommand::Unload:
        // close goes through the window's close event, so the key is treated like the window's own
        // close button.
        run = [this] { close(); };
        break;
    case KeyCommand::TweenTest:
        run = [this] { ShowTweenJobbie(); };
        break;
    case KeyCommand::NewAnimation:
        run = [this] { NewAnimation(); };
        break;
    case KeyCommand::Help:
        run = [this] { LoadHelpFile(); };
        break;
    case KeyCommand::None:
        return {};
    }
    // Options and Cut swallow their own errors inside, so guarded only meets those of the other
    // commands.
    return movalo::editor::guarded(std::move(run));
}

// Tells eventFilter whether to swallow an event. The widget test comes before the cast below,
// because the application filter also sees timers, windows and other objects that are no widgets.
bool frmMain::busyBlocks(QObject* watched, QEvent* e) const
{
    if (!busyCover_ || !watched->isWidgetType())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Only these kinds of input are held back. Paint, resize and timer events pass, so the
        // frame row can still redraw during the work.
        break;
    default:
        return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    // Qt sends an event to the innermost widget, such as a part inside the film strip, so the
    // ancestors count too. isAncestorOf is false for the widget itself, hence the separate
    // comparison.
    for (QWidget* strip : {static_cast<QWidget*>(ui_->FilmStrip1), static_cast<QWidget*>(ui_->cmdfirstFrame),
                           static_cast<QWidget*>(ui_->cmdPreviousFrame), static_cast<QWidget*>(ui_->cmdNextFrame),
                           static_cast<QWidget*>(ui_->cmdLastFrame)})
        if (w == strip || strip->isAncestorOf(w))
            return true;
    return false;
}
