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
#include "platform/widgets/ModalShow.h"
#include "platform/win/Folders.h"
#include "help/frmVideos.h"
#include "editor/EditorContent.h"
#include "tools/frmInsertSound.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using movalo::editor::place;

namespace {
struct ToolbarKey {
    const char* key;
    int left;
    int width;
};
constexpr int kToolTop = 45;
constexpr int kToolHeight = 765;
constexpr ToolbarKey kToolbarKeys[11] = {
    {"keyNew", 40, 1560},    {"keyOpen", 1600, 1560}, {"keySave", 3160, 1560}, {"keyPrint", 4720, 840},
    {"keyUndo", 5560, 840},  {"keyAdd", 6400, 840},   {"keyDelete", 7240, 840}, {"keyPlay", 8080, 840},
    {"keyTween", 8940, 1560}, {"keyCam", 10480, 840}, {"keySound", 11320, 840}};

// Our own toolbar pictures, drawn in black on a transparent square.
QPixmap keyPicture(int index)
{
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (index) {
    case 0: // new: a sheet with a folded corner
        p.drawPolygon(QPolygon({{9, 4}, {22, 4}, {28, 10}, {28, 32}, {9, 32}}));
        p.drawLine(22, 4, 22, 10);
        p.drawLine(22, 10, 28, 10);
        break;
    case 1: // open: a folder
        p.drawPolygon(QPolygon({{4, 10}, {13, 10}, {16, 13}, {31, 13}, {31, 30}, {4, 30}}));
        break;
    case 2: // save: a disk
        p.drawRect(6, 6, 24, 24);
        p.drawRect(11, 6, 13, 8);
        p.drawRect(10, 19, 16, 11);
        break;
    case 3: // print
        p.drawRect(6, 14, 24, 12);
        p.drawRect(10, 5, 16, 9);
        p.drawRect(10, 22, 16, 9);
        break;
    case 4: { // undo: a bent arrow
        QPainterPath path;
        path.moveTo(10, 14);
        path.cubicTo(24, 6, 34, 18, 24, 28);
        p.drawPath(path);
        p.drawLine(10, 14, 16, 8);
        p.drawLine(10, 14, 17, 18);
        break;
    }
    case 5: // add a frame
        p.drawRect(5, 8, 18, 20);
        p.drawLine(28, 12, 28, 24);
        p.drawLine(22, 18, 34, 18);
        break;
    case 6: // remove a frame
        p.drawRect(5, 8, 18, 20);
        p.drawLine(22, 18, 34, 18);
        break;
    case 7: // play
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(QPolygon({{10, 6}, {30, 18}, {10, 30}}));
        break;
    case 8: // in-betweening: two frames and the steps between them
        p.drawRect(3, 10, 9, 16);
        p.drawRect(24, 10, 9, 16);
        p.drawPoint(16, 18);
        p.drawPoint(20, 18);
        break;
    case 9: // webcam
        p.drawEllipse(8, 6, 20, 20);
        p.drawEllipse(14, 12, 8, 8);
        p.drawLine(12, 31, 24, 31);
        break;
    case 10: // a note
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(8, 23, 9, 7);
        p.drawLine(16, 26, 16, 6);
        p.drawLine(16, 6, 26, 11);
        break;
    default:
        break;
    }
    return pm;
}

bool hasHelpVideos()
{
    const QDir videos(win::programFolder() + QStringLiteral("/Help/Videos/"));
    return !videos.entryList(QDir::Files).isEmpty();
}
} // namespace

ToolbarKeyNotFound::ToolbarKeyNotFound(const QString& source)
    : std::runtime_error("Key not found"), number(4582), description(QStringLiteral("Key not found")), source(source)
{
}

void frmMain::buildToolbar()
{
    ui_->Toolbar1 = new QWidget(this);
    place(ui_->Toolbar1, "Toolbar1");
    ui_->Toolbar1->lower();
    for (int i = 0; i < 11; ++i) {
        const ToolbarKey& k = kToolbarKeys[i];
        auto* b = new QToolButton(ui_->Toolbar1);
        b->setObjectName(QStringLiteral("cmdToolButtons%1").arg(i));
        b->setProperty("key", QString::fromLatin1(k.key));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setIcon(keyPicture(i));
        b->setIconSize(QSize(36, 36));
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
    ui_->cmdTOS->hide();
    ui_->cmdLancher = button("cmdLancher");
    ui_->cmdLancher->setText(QStringLiteral("?"));
    ui_->cmdLancher->hide();
    ui_->cmdExit = button("cmdExit");
    ui_->cmdExit->setIcon(movalo::ArtworkPicture(QStringLiteral("Launcher/close.png")));
    ui_->cmdExit->setIconSize(ui_->cmdExit->size() - QSize(12, 12));
}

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
    for (QToolButton* b : ui_->cmdToolButtons)
        connect(b, &QToolButton::clicked, this, guarded([this, b] {
                    keyPreview_->runCommand([this, b] { cmdToolButtons_Click(b->property("key").toString()); });
                }));
}

QToolButton* findToolbarButton(std::span<QToolButton* const> buttons, const char* keyProperty, const QString& key,
                               const char* member)
{
    for (QToolButton* b : buttons)
        if (b->property(keyProperty).toString() == key)
            return b;
    throw ToolbarKeyNotFound(QString::fromLatin1(member) + QLatin1Char('(') + key + QLatin1Char(')'));
}

QToolButton* frmMain::toolButton(const QString& key, const char* property) const
{
    return findToolbarButton(ui_->cmdToolButtons, "key", key, property);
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

void frmMain::ArrangeToolButtons()
{
    std::vector<movalo::editor::ToolbarSlot> row;
    for (QToolButton* b : ui_->cmdToolButtons) {
        movalo::editor::ToolbarSlot s;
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

void frmMain::applyToolbarOptions()
{
    const movalo::AppOptions& o = movalo::Options;
    TBarBVis(QStringLiteral("keyNew"), o.ShowNew);
    TBarBVis(QStringLiteral("keyOpen"), o.ShowOpen);
    TBarBVis(QStringLiteral("keySave"), o.ShowSave);
    TBarBVis(QStringLiteral("keyPrint"), o.PrinterMode != 3);
    TBarBVis(QStringLiteral("keyUndo"), o.ShowUndo);
    TBarBVis(QStringLiteral("keyAdd"), o.ShowAddFrame);
    TBarBVis(QStringLiteral("keyDelete"), o.ShowRemoveFrame);
    TBarBVis(QStringLiteral("keyPlay"), o.ShowPlay);
    TBarBVis(QStringLiteral("keyTween"), o.ShowTween);
    ui_->cmdTOS->setVisible(o.ShowOptions);
    TBarBVis(QStringLiteral("keySound"), o.ShowSounds && !IsWindows98());
    TBarBVis(QStringLiteral("keyCam"), o.ShowWebcam);
    TBarBEnabled(QStringLiteral("keyCam"), !movalo::State.NoCamera);
    ui_->cmdExit->setVisible(o.ShowExit);
    ArrangeToolButtons();
    applyToolBoxOptions();
}

void frmMain::cmdExit_Click()
{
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
        videos_->setWindowFlag(Qt::Window);
        videos_->setAttribute(Qt::WA_DeleteOnClose);
    }
    videos_->show();
    videos_->raise();
}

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
    auto storeSelected = [this] { return storeFrame(ui_->FilmStrip1->SelectedImage()); };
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
        // A New that did not happen keeps the selection: the canvas still shows the selected frame.
        if (NewAnimation())
            ui_->FilmStrip1->setSelectedImage(0);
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
    ui_->pnlCover->setGeometry(0, ui_->pnlCover->y(), width(), height());
    ui_->pnlCover->show();
    ui_->pnlCover->raise();
    ui_->imgGhost->hide();
    ui_->picCaptureContainer->hide();
    struct CoverDown {
        QWidget* cover;
        ~CoverDown() { cover->hide(); }
    } coverDown{ui_->pnlCover};
    const auto chosen = frmInsertSound::Choose(this, movalo::State.HasSound);
    if (chosen)
        movalo::editor::AttachSound(*chosen);
}

void frmMain::ClickNow()
{
    if (!clickPlayer_)
        clickPlayer_ = movalo::media::makeSoundPlayer();
    clickPlayer_->setFile(win::programFolder() + QStringLiteral("/Movalo.snd"));
    clickPlayer_->playFromStart();
}

std::function<void()> frmMain::keyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    using movalo::editor::KeyCommand;
    const KeyCommand command = movalo::editor::keyReleaseCommand(
        key, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier,
        ui_->picCanvas->SelectedTool() == tavx::Tavx_Selection_Tool);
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
        run = [this] { close(); };
        break;
    case KeyCommand::TweenTest:
        run = [this] { ShowTweenJobbie(); };
        break;
    case KeyCommand::NewAnimation:
        run = [this] {
            if (NewAnimation())
                ui_->FilmStrip1->setSelectedImage(0);
        };
        break;
    case KeyCommand::Help:
        run = [this] { LoadHelpFile(); };
        break;
    case KeyCommand::None:
        return {};
    }
    return movalo::editor::guarded(std::move(run));
}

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
        break;
    default:
        return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    for (QWidget* strip : {static_cast<QWidget*>(ui_->FilmStrip1), static_cast<QWidget*>(ui_->cmdfirstFrame),
                           static_cast<QWidget*>(ui_->cmdPreviousFrame), static_cast<QWidget*>(ui_->cmdNextFrame),
                           static_cast<QWidget*>(ui_->cmdLastFrame)})
        if (w == strip || strip->isAncestorOf(w))
            return true;
    return false;
}
