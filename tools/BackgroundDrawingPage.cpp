/*
 * Builds a drawing surface with a panel of tool buttons, pen thickness dots and a colour picker
 * beside it, and passes what the user chooses there to the canvas. Each control reports to a
 * handler that updates the canvas and restyles the buttons or dots concerned. The imported picture
 * is kept apart from the canvas, because the canvas overwrites its background layer on a resize.
 * One routine puts the white or imported background back after a new layout and again before the
 * finished picture is read. Starting a new picture drops the import.
 */
#include "tools/BackgroundDrawingPage.h"

#include "canvas/CanvasTavx.h"
#include "controls/cTavxPicker.h"
#include "core/LanguageTexts.h"
#include "core/UnexpectedError.h"
#include "document/InputLimits.h"
#include "drawing/ThicknessPanel.h"
#include "drawing/ToolBox.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/raster/Rounding.h"
#include "platform/win/Folders.h"
#include "platform/widgets/FileDialogSize.h"
#include "tools/Backgrounds.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QToolButton>

#include <algorithm>

namespace {

using activex::twipsRect;
using movalo::drawing::styleToolButton;

const QString kSection = QStringLiteral("TemplatesDlg");
// The position in this table is the button's index, so the order must agree with kPickerElement,
// kThickPenElement and kImportButton: entry 1 is Felttips, 12 is Picker and 13 is Import.
const char* const kToolTipKeys[BackgroundDrawingPage::kToolCount] = {
    "Pencil", "Felttips", "Eraser", "Text", "Ring", "Circle", "Frame", "Square", "Spray", "Fill", "Line", "Select",
    "Picker", "Import"};
constexpr int kPickerElement = 12;
constexpr int kThickPenElement = 1;

// Page layout in pixels: the canvas on the left, the tool panel on the right.
constexpr int kMargin = 8;
constexpr int kToolsWidthTwips = 3255;

// A canvas that gives its background back after a new layout: the canvas draws its checkerboard into the
// background layer whenever its view changes size, and this page's background is never transparent.
class PageCanvas : public tavx::CanvasTavx {
public:
    using tavx::CanvasTavx::CanvasTavx;
    // Called after a resize has been handled; it may stay empty, in which case nothing is called.
    std::function<void()> laidOut;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base class goes first, since it is what draws the checkerboard; a callback run
        // before it would have its background painted over.
        tavx::CanvasTavx::resizeEvent(event);
        if (laidOut)
            laidOut();
    }
};

QString askForPicture(QWidget* owner)
{
    QFileDialog dialog(owner, QStringLiteral("Open"), QDir(win::programFolder()).filePath(QStringLiteral("Background")));
    dialog.setObjectName(QStringLiteral("cDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // File names may be written in capitals as well.
    QStringList patterns;
    // Each ending is listed in small and capital letters, so the nine endings give 18 patterns,
    // such as *.bmp and *.BMP.
    for (const char* ending : {"bmp", "jp2", "j2k", "jpg", "tif", "gif", "png", "pcx", "tga"})
        patterns << QStringLiteral("*.") + QLatin1String(ending) << QStringLiteral("*.") + QString::fromLatin1(ending).toUpper();
    dialog.setNameFilters({QStringLiteral("All Supported Pictures (%1)").arg(patterns.join(QLatin1Char(' '))),
                           QStringLiteral("All files (*)")});
    return widgets::askShowingEveryColumn(dialog);
}

} // namespace

// Uses askForPicture as the file dialog until setPictureDialog replaces it. The child widgets are
// owned through their Qt parents, so the raw pointers kept here need no deleting.
BackgroundDrawingPage::BackgroundDrawingPage(QWidget* parent) : QWidget(parent), pictureDialog_(askForPicture)
{
    setObjectName(QStringLiteral("picDrawingPage"));
    auto* canvas = new PageCanvas(this);
    canvas->setObjectName(QStringLiteral("picCanvas"));
    canvas->initialise();
    // Set only after initialise(), so a resize during that call cannot reach restoreBackground()
    // while picCanvas_ is still null.
    canvas->laidOut = [this] { restoreBackground(); };
    picCanvas_ = canvas;

    picTools_ = new QWidget(this);
    picTools_->setObjectName(QStringLiteral("picTools"));
    picTools_->setAutoFillBackground(true);
    QPalette pal = picTools_->palette();
    pal.setColor(QPalette::Window, QColor(0xf7, 0xf5, 0xea));
    picTools_->setPalette(pal);

    picToolbax_ = new QWidget(picTools_);
    picToolbax_->setObjectName(QStringLiteral("picToolbax"));
    picToolbax_->setGeometry(twipsRect(120, 120, 3000, 2760));
    using namespace movalo::drawing;
    for (int i = 0; i < kToolCount; ++i) {
        QToolButton* b = toolBoxButton(picToolbax_, i, i == kImportButton ? kImportBackgroundSign : i);
        // The index is captured by value, so each button keeps reporting its own number after the
        // loop has moved on.
        connect(b, &QToolButton::clicked, this, movalo::guarded([this, i] { cmdToolBox_Click(i); }));
        cmdToolBox_[std::size_t(i)] = b;
    }
    pnlThickness_ = new ThicknessPanel(picTools_, kPageThicknessDots, activex::oleToQColor(kRingColour));
    pnlThickness_->setObjectName(QStringLiteral("pnlThickness"));
    pnlThickness_->setGeometry(twipsRect(0, 2940, 3010, 735));
    pnlThickness_->setDotColour(kToolDesignBack);
    pnlThickness_->pressed = [this](QPoint px) { movalo::guarded([this, px] { pnlThickness_MouseDown(px); })(); };

    cTavxPick_ = new tavpim::cTavxPicker(picTools_);
    cTavxPick_->setObjectName(QStringLiteral("cTavxPick"));
    cTavxPick_->initialise();
    cTavxPick_->setGeometry(twipsRect(75, 3780, 3060, 2700));
    connect(cTavxPick_, &tavpim::cTavxPicker::ColourPicked, this, movalo::guarded([this] { cTavxPick_ColourPicked(); }));

    // Shows the colour reported by the canvas on the Picker button, both while hovering and on a
    // pick. A negative value leaves the button's last colour in place.
    auto showOnPicker = [this](int colour) {
        if (colour < 0)
            return;
        QToolButton* b = cmdToolBox_[kPickerElement];
        b->setProperty("backColour", static_cast<uint>(colour));
        styleToolButton(b);
    };
    connect(picCanvas_, &tavx::CanvasTavx::ColourHovered, this, showOnPicker);
    connect(picCanvas_, &tavx::CanvasTavx::ColourPicked, this, showOnPicker);
    // Has to follow the loop that creates the buttons, because it sets a tooltip on each of them.
    LoadLanguage();
}

void BackgroundDrawingPage::LoadLanguage()
{
    for (int i = 0; i < kToolCount; ++i)
        cmdToolBox_[std::size_t(i)]->setToolTip(movalo::Caption(kSection, QString::fromLatin1(kToolTipKeys[i])));
}

void BackgroundDrawingPage::resizeEvent(QResizeEvent*)
{
    const int toolsWidth = activex::twipsToPixels(kToolsWidthTwips);
    // The panel keeps its width and the canvas takes the rest. With a page 800 pixels wide and a
    // panel of 217, the panel starts at 575 and the canvas runs from 8 to 567, which leaves one
    // margin between them.
    picTools_->setGeometry(width() - toolsWidth - kMargin, kMargin, toolsWidth, height() - 2 * kMargin);
    // On a very small page the subtraction can go to zero or below, so the canvas is held at one
    // pixel or more.
    picCanvas_->setGeometry(kMargin, kMargin, std::max(1, width() - toolsWidth - 3 * kMargin),
                            std::max(1, height() - 2 * kMargin));
}

void BackgroundDrawingPage::startPicture(QSize size)
{
    // Forgotten before the canvas is touched, so that a layout caused by NewPicture would restore
    // white and not the old import.
    imported_ = raster::Picture();
    picCanvas_->NewPicture(size.width(), size.height());
    picCanvas_->setTransparent(false);
}

// Decides from imported_ alone, so it can be called repeatedly and whenever the canvas may have
// lost its background.
void BackgroundDrawingPage::restoreBackground()
{
    if (imported_.isNull())
        picCanvas_->setTransparent(false);
    else
        picCanvas_->setBackgroundPicture(imported_);
}

raster::Picture BackgroundDrawingPage::composedPicture()
{
    // The background layer is set again first, so the picture handed out does not depend on what a
    // layout left there.
    restoreBackground();
    return picCanvas_->Picture();
}

// At most one button carries the border, as the others are reset in the same pass. The property is
// set before styleToolButton so that the new style can take it into account.
void BackgroundDrawingPage::markTools(int marked)
{
    for (int i = 0; i < kToolCount; ++i) {
        QToolButton* b = cmdToolBox_[std::size_t(i)];
        b->setProperty("borderStyle", i == marked ? 1 : 0);
        styleToolButton(b);
    }
}

void BackgroundDrawingPage::cmdToolBox_Click(int index)
{
    // The index goes straight into kToolBoxTools, which has no range check of its own, so a bad
    // one must stop here.
    if (index < 0 || index >= kToolCount)
        return;
    if (index == kImportButton)
        ImportBKG();
    else
        picCanvas_->setSelectedTool(movalo::drawing::kToolBoxTools[index]);
    markTools(index);
    // The picker's current colour is handed to the canvas on each click, after the tool has been
    // chosen.
    picCanvas_->setColour(cTavxPick_->SelectedColour());
}

void BackgroundDrawingPage::pnlThickness_MouseDown(QPoint px)
{
    // The dots are laid out in twips while the press arrives in pixels, so the point is converted
    // before the hit test. At 15 twips to the pixel, a press at x = 10 is tested at 150.
    const int x = raster::nearest(activex::pixelsToTwips(px.x()));
    const int y = raster::nearest(activex::pixelsToTwips(px.y()));
    const movalo::drawing::ThicknessDots& dots = movalo::drawing::kPageThicknessDots;
    const int hit = movalo::drawing::thicknessDotAt(x, y, dots);
    // A press between the dots removes the ring but leaves the pen width and the tool alone.
    if (hit < 0) {
        pnlThickness_->setRing(QRect());
        return;
    }
    const movalo::drawing::ThicknessDot& d = dots[hit];
    // The pen width is the dot's side turned into pixels, whereas the ring takes the dot's own
    // twips.
    picCanvas_->setThickPenWidth(activex::twipsToPixels(d.side));
    pnlThickness_->setRing(QRect(d.left, d.top, d.side, d.side));
    const auto tool = picCanvas_->SelectedTool();
    // The eraser and the thick pen stay selected. With another tool the Felttips button is clicked
    // in code, so the tool, the mark and the colour change together.
    if (tool != tavx::Tavx_Magic_Eraser && tool != tavx::Tavx_Thick_Pen)
        cmdToolBox_Click(kThickPenElement);
}

void BackgroundDrawingPage::cTavxPick_ColourPicked()
{
    const raster::OleColour colour = cTavxPick_->SelectedColour();
    picCanvas_->setColour(colour);
    for (int i = 0; i < kToolCount; ++i) {
        // Buttons that do not follow the palette keep their own back colour.
        if (!movalo::drawing::followsPalette(i))
            continue;
        QToolButton* b = cmdToolBox_[std::size_t(i)];
        b->setProperty("backColour", static_cast<uint>(colour));
        styleToolButton(b);
    }
    pnlThickness_->setDotColour(colour);
}

void BackgroundDrawingPage::ImportBKG()
{
    QString path;
    try {
        // With no dialog function set, the path stays empty and is handled like a cancel.
        path = pictureDialog_ ? pictureDialog_(this) : QString();
    } catch (...) {
        // A dialog that fails leaves the page as it was.
        return;
    }
    if (path.isEmpty())
        return;
    QString error;
    QSize tooLarge;
    const raster::Picture picture = raster::loadPicture(path, &error, &tooLarge);
    if (picture.isNull()) {
        const QString name = QFileInfo(path).fileName();
        // A valid tooLarge means the picture was refused for its dimensions, and the text naming
        // them replaces the loader's own error.
        if (tooLarge.isValid())
            error = document::pictureTooLargeText(name, tooLarge.width(), tooLarge.height());
        QString text = movalo::Message(QStringLiteral("PictureNotRead"), QStringLiteral("This picture cannot be opened:"))
                       + QStringLiteral("\n") + name;
        if (!error.isEmpty())
            text += QStringLiteral("\n") + error;
        activex::messageBox(text, activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
        return;
    }
    // Reached only with a readable picture, so a failed load keeps the earlier import. The copy
    // held here is what restoreBackground() uses after later layouts.
    imported_ = picture;
    picCanvas_->setBackgroundPicture(picture);
}
