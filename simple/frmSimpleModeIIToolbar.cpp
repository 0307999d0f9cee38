// Tool bar: the five buttons addressed by Tag, Exit, the packing rule, the texts and the window's key table.
#include "simple/frmSimpleModeII.h"

#include "simple/SimpleGeometry.h"
#include "simple/frmSimpleModeIIUi.h"

#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "platform/activex/Units.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/KeyedButtonRow.h"

#include <QToolButton>

using movalo::simple::guarded;
using movalo::simple::place;

namespace {
// Left and width are in twips, relative to the tool bar. The tag is the key by which the rest of
// the class finds the button; the picture is a file name without folder and ending.
struct ToolButtonDesign {
    const char* tag;
    const char* picture;
    int left;
    int width;
};
constexpr int kToolTop = 40;
constexpr int kToolHeight = 765;
// The buttons touch: 40 + 1560 = 1600, where keyOpen starts, and so on to 4720 + 840 = 5560 for
// keyCam. The order here is the order of cmdToolButtons, and the tags are repeated in
// LoadLanguage, cmdToolButtons_Click and the playback code.
constexpr ToolButtonDesign kToolButtons[5] = {{"keyNew", "new", 40, 1560},
                                              {"keyOpen", "open", 1600, 1560},
                                              {"keySave", "save", 3160, 1560},
                                              {"keyPrint", "print", 4720, 840},
                                              {"keyCam", "camera", 5560, 840}};
const QString kSection = QStringLiteral("SimpleDlg");

QToolButton* bigButton(QWidget* parent, const QString& picture)
{
    auto* b = new QToolButton(parent);
    // A click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setIcon(movalo::ArtworkPicture(picture));
    b->setIconSize(QSize(44, 44));
    return b;
}
} // namespace

// Has to run before buildPlayback, which puts the slider and its labels on Toolbar1.
void frmSimpleModeII::buildToolbar()
{
    ui_->Toolbar1 = new QWidget(this);
    place(ui_->Toolbar1, "Toolbar1");
    for (int i = 0; i < 5; ++i) {
        const ToolButtonDesign& d = kToolButtons[i];
        QToolButton* b = bigButton(ui_->Toolbar1, QStringLiteral("Simple/%1.png").arg(QLatin1String(d.picture)));
        b->setObjectName(QStringLiteral("cmdToolButtons%1").arg(i));
        // The tag identifies the button; the object name only carries its index.
        b->setProperty("tag", QString::fromLatin1(d.tag));
        movalo::simple::setTwipsGeometry(b, d.left, kToolTop, d.width, kToolHeight);
        ui_->cmdToolButtons[static_cast<std::size_t>(i)] = b;
    }
    ui_->cmdExit = bigButton(ui_->Toolbar1, QStringLiteral("Simple/exit.png"));
    place(ui_->cmdExit, "cmdExit");
    ui_->cmdExit->setIconSize(QSize(40, 40));
    ui_->cmdPlay = bigButton(ui_->Toolbar1, QStringLiteral("Simple/play.png"));
    place(ui_->cmdPlay, "cmdPlay");
    ui_->cmdStop = bigButton(ui_->Toolbar1, QStringLiteral("Simple/stop.png"));
    place(ui_->cmdStop, "cmdStop");
    // Play and Stop take turns: cmdPlay_Click and cmdStop_Click show one and hide the other.
    ui_->cmdStop->hide();
}

void frmSimpleModeII::connectToolbar()
{
    // Key preview: the window's key table sees its key releases before its controls.
    keyPreview_ = new widgets::KeyPreview(
        this, [this](int key, Qt::KeyboardModifiers modifiers) { return keyCommand(key, modifiers); });
    // These five run through keyPreview_, so it must exist before the first click. Exit, Play and
    // Stop call their handlers directly.
    for (QToolButton* b : ui_->cmdToolButtons)
        connect(b, &QToolButton::clicked, this, guarded([this, b] {
                    keyPreview_->runCommand([this, b] { cmdToolButtons_Click(b->property("tag").toString()); });
                }));
    connect(ui_->cmdExit, &QToolButton::clicked, this, guarded([this] { cmdExit_Click(); }));
    connect(ui_->cmdPlay, &QToolButton::clicked, this, guarded([this] { cmdPlay_Click(); }));
    connect(ui_->cmdStop, &QToolButton::clicked, this, guarded([this] { cmdStop_Click(); }));
}

// The callers use the result without a test, so the key must be one of the five tags.
QToolButton* frmSimpleModeII::toolButton(const QString& key, const char* property) const
{
    return widgets::findToolbarButton(ui_->cmdToolButtons, "tag", key, property);
}

void frmSimpleModeII::TBarBVis(const QString& key, bool visible)
{
    toolButton(key, "TBarBVis")->setVisible(visible);
}

void frmSimpleModeII::TBarBEnabled(const QString& key, bool enabled)
{
    toolButton(key, "TBarBEnabled")->setEnabled(enabled);
}

void frmSimpleModeII::TBarBToolTip(const QString& key, const QString& text)
{
    toolButton(key, "TBarBToolTip")->setToolTip(text);
}

// isHidden() reports only whether this button itself was hidden. isVisible() would also be false
// while the window or the tool bar is not on screen.
bool frmSimpleModeII::TBarBIsVisible(const QString& key) const { return !toolButton(key, "TBarBVis")->isHidden(); }

// Unlike the visibility test, this one depends on the parent: it gives false for every button
// while setToolbarLocked keeps the tool bar disabled.
bool frmSimpleModeII::TBarBIsEnabled(const QString& key) const
{
    return toolButton(key, "TBarBEnabled")->isEnabled();
}

// Hidden buttons go into the row too, marked as not visible, so that row[i] and cmdToolButtons[i]
// stay the same button. packToolButtons works in twips and changes the left edges in place; only x
// is then applied, y stays.
void frmSimpleModeII::ArrangeToolButtons()
{
    std::vector<movalo::simple::ButtonSlot> row;
    for (QToolButton* b : ui_->cmdToolButtons)
        row.push_back({!b->isHidden(), static_cast<int>(activex::pixelsToTwips(b->x())),
                       activex::pixelsToTwips(b->width())});
    movalo::simple::packToolButtons(row);
    for (std::size_t i = 0; i < row.size(); ++i) {
        QToolButton* b = ui_->cmdToolButtons[i];
        b->move(activex::twipsToPixels(row[i].left), b->y());
    }
}

// Sets nothing but tool tips, so it can run again whenever the texts change. All buttons must have
// been built.
void frmSimpleModeII::LoadLanguage()
{
    using movalo::Caption;
    TBarBToolTip(QStringLiteral("keyNew"), Caption(kSection, QStringLiteral("BtnNewTooltip")));
    TBarBToolTip(QStringLiteral("keyOpen"), Caption(kSection, QStringLiteral("BtnOpenTooltip")));
    // The Save text comes from the "Toolbar" section, unlike its neighbours, which use kSection.
    TBarBToolTip(QStringLiteral("keySave"), Caption(QStringLiteral("Toolbar"), QStringLiteral("Tooltip2")));
    TBarBToolTip(QStringLiteral("keyPrint"), Caption(kSection, QStringLiteral("BtnPrintTooltip")));
    TBarBToolTip(QStringLiteral("keyCam"), Caption(kSection, QStringLiteral("BtnWebCam")));
    ui_->cmdExit->setToolTip(Caption(kSection, QStringLiteral("BtnExitTooltip")));
    ui_->cmdPlay->setToolTip(Caption(kSection, QStringLiteral("BtnPlay")));
    ui_->cmdStop->setToolTip(Caption(kSection, QStringLiteral("BtnStop")));
    // The capture button's caption ("BtnCapture") and the camera view's tool tip ("WebCamWindow"/"Tooltip")
    // belong to the webcam panel, which reads them when it is built.
}

// Dispatches by tag, so moving a button in the table does not change what it does. An unknown key
// does nothing.
void frmSimpleModeII::cmdToolButtons_Click(const QString& key)
{
    if (key == QStringLiteral("keyNew"))
        NewDoc();
    else if (key == QStringLiteral("keyOpen"))
        OpenAnimation();
    else if (key == QStringLiteral("keySave"))
        SaveAnimation();
    else if (key == QStringLiteral("keyPrint"))
        PrintFrames();
    else if (key == QStringLiteral("keyCam"))
        ShowCapturePanel(true);
}

// Disabling the bar disables all its children at once, and enabling it brings back those not
// switched off by themselves. The camera button is therefore switched off explicitly when there is
// no camera.
void frmSimpleModeII::setToolbarLocked(bool locked)
{
    ui_->Toolbar1->setEnabled(!locked);
    if (!locked && movalo::State.NoCamera)
        TBarBEnabled(QStringLiteral("keyCam"), false);
}

void frmSimpleModeII::cmdExit_Click()
{
    // Goes through the window's close event, the same way as closing it from its title bar.
    close();
}

// Only chooses the command and returns it; KeyPreview receives the function and decides about
// running it. An empty function means that the key has no command here.
std::function<void()> frmSimpleModeII::keyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    using movalo::simple::KeyCommand;
    std::function<void()> run;
    switch (movalo::simple::keyReleaseCommand(key, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier,
                                              modifiers & Qt::AltModifier)) {
    case KeyCommand::DeleteFrame:
        run = [this] { DeleteFrame(); };
        break;
    case KeyCommand::Options:
        run = [this] {
            // Only a cancelled options dialog skips the settings; the texts are read again either way.
            const bool confirmed = ShowOptionsDialog();
            // Has to follow the dialog, whose answer it takes.
            ApplyOptions(confirmed);
            // Cleared last, so the shared flag does not stay set once this command is over.
            movalo::State.DialogCancelled = false;
        };
        break;
    case KeyCommand::Print:
        run = [this] { PrintFrames(); };
        break;
    case KeyCommand::OptionsDump:
        run = [] { movalo::ShowOptionsDump(movalo::Options); };
        break;
    case KeyCommand::None:
        return {};
    }
    // The wrapper keeps exceptions out of Qt's event loop, as for the connected signals.
    return guarded(std::move(run));
}
