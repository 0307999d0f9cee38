// Captions: the window's texts from the language file.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "core/LanguageTexts.h"
#include "platform/activex/Units.h"
#include "platform/capture/LiveView.h"
#include "platform/widgets/PictureButton.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {
// The tool box's keys in reading order with their elements: Fill is read before Spray but sits at 9.
struct ToolKey {
    const char* key;
    // The index into cmdToolBox. The position in the table has no effect, so entries may be
    // reordered as long as each keeps its number.
    int element;
};
// The numbers 0 to 14 each occur once; a repeated number would leave another button without its
// tooltip.
constexpr ToolKey kToolKeys[15] = {{"Pencil", 0}, {"Felttips", 1}, {"Eraser", 2}, {"Text", 3},   {"Ring", 4},
                                   {"Circle", 5}, {"Frame", 6},    {"Square", 7}, {"Fill", 9},   {"Spray", 8},
                                   {"Line", 10},  {"Select", 11},  {"Picker", 12}, {"Bkg", 13}, {"Scan", 14}};
// A caption longer than the design's "Done" widens the button about the design's centre; never narrower.
void fitToCaption(QWidget* button, const QRect& designTwips)
{
    // The design is in twips while the size hint is in pixels, so it is converted before the two
    // are compared.
    const QRect design = activex::twipsRect(designTwips.x(), designTwips.y(), designTwips.width(), designTwips.height());
    const int width = std::max(design.width(), button->sizeHint().width());
    // Worked from the design, not from the present geometry, so repeated calls do not drift. With
    // a design at x 100 and 80 wide, the centre is 139; a caption needing 120 puts the left edge
    // at 139 - 60 = 79.
    button->setGeometry(design.center().x() - width / 2, design.y(), width, design.height());
}
} // namespace

// Overwrites the English texts given while building, so it must run after the canvas, menu and
// capture panel exist: nearly all pointers are used unchecked. It can run again for another
// language.
void frmMain::LoadLanguages()
{
    using movalo::Caption;
    const QString tools = QStringLiteral("Tools");
    for (const ToolKey& k : kToolKeys)
        ui_->cmdToolBox[static_cast<std::size_t>(k.element)]->setToolTip(Caption(tools, QString::fromLatin1(k.key)));
    ui_->PanelTitle1->setText(Caption(QStringLiteral("PanelTitles"), QStringLiteral("Panel1")) + QLatin1Char(' '));
    ui_->lblPreview->setText(Caption(QStringLiteral("DateCheckBox"), QStringLiteral("LblCapture")));
    ui_->chkDate->setText(Caption(QStringLiteral("DateCheckBox"), QStringLiteral("Caption")));
    ui_->cmdDone->setText(Caption(QStringLiteral("Capture Task Buttons"), QStringLiteral("ButtonDone")));
    // Must follow setText, since the size hint depends on the new caption.
    fitToCaption(ui_->cmdDone, movalo::editor::designRect("cmdDone"));
    const QString navigators = QStringLiteral("Frame Navigators");
    ui_->cmdfirstFrame->setToolTip(Caption(navigators, QStringLiteral("FirstFrame")));
    ui_->cmdLastFrame->setToolTip(Caption(navigators, QStringLiteral("LastFrame")));
    ui_->cmdPreviousFrame->setToolTip(Caption(navigators, QStringLiteral("PreviousFrame")));
    ui_->cmdNextFrame->setToolTip(Caption(navigators, QStringLiteral("NextFrame")));
    const QString toolbar = QStringLiteral("Toolbar");
    // The position in this list makes the text's key: keySave at 2 reads Tooltip2. Inserting a key
    // in the middle shifts the texts of those after it.
    const char* keys[11] = {"keyNew",    "keyOpen",   "keySave", "keyPrint", "keyUndo", "keyAdd",
                            "keyDelete", "keyPlay",   "keyTween", "keyCam",  "keySound"};
    for (int i = 0; i < 11; ++i)
        TBarBToolTip(QString::fromLatin1(keys[i]), Caption(toolbar, QStringLiteral("Tooltip%1").arg(i)));
    ui_->cmdTOS->setText(Caption(toolbar, QStringLiteral("TOTooltip")));
    ui_->cmdExit->setToolTip(Caption(toolbar, QStringLiteral("BtnExit")));
    ui_->cmdLancher->setToolTip(Caption(toolbar, QStringLiteral("BtnExtra")));
    ui_->lblCaptureInfo->setText(Caption(QStringLiteral("WebCamWindow"), QStringLiteral("CaptureInfo")));
    ui_->VideoCam->setToolTip(Caption(QStringLiteral("WebCamWindow"), QStringLiteral("Tooltip")));
    const QString menus = QStringLiteral("Menus");
    // Only the text changes; the shortcuts set in buildPopupMenu stay.
    ui_->mnuFCut->setText(Caption(menus, QStringLiteral("Cut")));
    ui_->mnuFCopy->setText(Caption(menus, QStringLiteral("Copy")));
    ui_->mnuFPaste->setText(Caption(menus, QStringLiteral("Paste")));
    ui_->mnuFSFX->setText(Caption(menus, QStringLiteral("SFX")));
    ui_->mnuFImport->setText(Caption(menus, QStringLiteral("ImportImage")));
    ui_->mnuFAddSound->setText(Caption(menus, QStringLiteral("AddSound")));
    ui_->mnuFCapture->setText(Caption(menus, QStringLiteral("Capture")));
}
