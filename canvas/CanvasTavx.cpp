/*
 * Builds the canvas control and its child widgets, loads and stores its properties, and passes
 * each property on to the surfaces that draw with it. Pens, fills and fonts are held as settings
 * on the live view, the foreground and mask layers and the spray stamp, so a setter has to reach
 * all that apply or the preview and the stored drawing drift apart. Choosing a tool sets the draw
 * width, which in turn sets the pens and resizes the stamps. While the eraser is selected the
 * colour setters paint white and the user's colour waits in colourBeforeEraser_. The setters end
 * by notifying the host, except where a value is refused.
 */
#include "canvas/CanvasTavx.h"

#include "canvas/CanvasInput.h"
#include "canvas/CanvasView.h"
#include "canvas/FilePaths.h"
#include "canvas/FlatScrollBar.h"
#include "canvas/ToolCursors.h"

#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Checker.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Text.h"
#include "platform/win/Folders.h"

#include <QFrame>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace tavx {

namespace {

// OLE colours hold blue, green and red from the high byte down: 0x0000FF is full red, and 0x0080FF
// below is full red with green 128.
constexpr raster::OleColour kDefaultColour = 0x0000FF; // red
constexpr raster::OleColour kHandleColour = 0x0080FF;  // orange
constexpr int kDefaultThickPenWidth = 10;
constexpr int kDefaultThinPenWidth = 4;
constexpr int kDefaultUndoLevels = 5;
constexpr float kFullZoom = 100.0f;
constexpr int kHandleSize = 6;
// Must equal the size of picTabs_, which buildChildren fills by this count.
constexpr int kHandleCount = 8;
constexpr int kTextBoxPointSize = 12;

QFont designFont()
{
    QFont f(QStringLiteral("Arial"), kTextBoxPointSize);
    f.setBold(true);
    return f;
}

} // namespace

CanvasTavx::CanvasTavx(QWidget* parent) : activex::Control(parent)
{
    buildChildren();
}

CanvasTavx::~CanvasTavx() = default;

void CanvasTavx::buildChildren()
{
    picOuter_ = new CanvasFrame(this);
    // The view comes before the handles, the selection frame and the text box, which take it as
    // their parent and so move and scroll with it. Qt deletes child widgets with their parent.
    picInner_ = new CanvasView(this, picOuter_);
    hScr_ = new hScrollTav(this);
    hScr_->setObjectName(QStringLiteral("hScr"));
    vScr_ = new vScrollTav(this);
    vScr_->setObjectName(QStringLiteral("vScr"));
    // Only the thickness is fixed here. resizeEvent reads it back from the bars and works out
    // their lengths.
    hScr_->resize(hScr_->width(), kScrollBarThickness);
    vScr_->resize(kScrollBarThickness, vScr_->height());
    connect(hScr_, &FlatScrollBar::Change, this, &CanvasTavx::hScr_Change);
    connect(vScr_, &FlatScrollBar::Change, this, &CanvasTavx::vScr_Change);

    picThumb_ = raster::Surface(kThumbWidth, kThumbHeight);
    picCheck_ = raster::checkerTile();
    // One pixel is a placeholder size: applyPenWidth resizes both stamps to the pen width.
    picSpray_ = raster::Surface(1, 1);
    picSprayMask_ = raster::Surface(1, 1);

    const QColor handle = activex::oleToQColor(kHandleColour);
    for (int i = 0; i < kHandleCount; ++i) {
        auto* tab = new QWidget(picInner_);
        tab->setObjectName(QStringLiteral("picTabs%1").arg(i));
        // A plain child widget paints its palette's Window colour only with this on; without it
        // the handles would not show in orange.
        tab->setAutoFillBackground(true);
        QPalette pal = tab->palette();
        pal.setColor(QPalette::Window, handle);
        tab->setPalette(pal);
        tab->resize(kHandleSize, kHandleSize);
        // An explicit hide keeps the handle hidden when the canvas itself is shown.
        tab->hide();
        picTabs_[static_cast<std::size_t>(i)] = tab;
    }
    shpSelection_ = new QFrame(picInner_);
    shpSelection_->setObjectName(QStringLiteral("shpSelection"));
    shpSelection_->hide();
    txtInput_ = new QLineEdit(QStringLiteral("Abc..."), picInner_);
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    txtInput_->setFont(designFont());
    txtInput_->hide();
    font_ = designFont();
    input_ = new CanvasInput(*this);
}

// The common start of initProperties and readProperties, run before a picture exists. The limit
// goes straight to the list and leaves undoLevels_ alone; both callers finish with setUndoLevels,
// which sets the two together.
void CanvasTavx::startUp(const QString& tempPath)
{
    setTempPath(tempPath);
    undoList_.ClearList();
    undoList_.setUndoLimit(kDefaultUndoLevels);
}

void CanvasTavx::initProperties()
{
    startUp(win::workingFolder().path);
    // Set directly, with no layout. The setZoomMode call below goes through setZoomLevel and lays
    // out the view once the picture exists.
    zoomLevel_ = kFullZoom;
    NewPicture(kNewPictureSide, kNewPictureSide);
    setThickPenWidth(kDefaultThickPenWidth);
    setThinPenWidth(kDefaultThinPenWidth);
    setZoomMode(Auto_Zoom);
    setSelectedTool(Tavx_Thick_Pen);
    setColour(kDefaultColour);
    setRightMenu(false);
    setFont(designFont());
    setTransparent(false);
    setUndoLevels(kDefaultUndoLevels);
}

void CanvasTavx::readProperties(const activex::PropertyBag& bag)
{
    startUp(bag.read(QStringLiteral("TempPath"), win::workingFolder().path).toString());
    NewPicture(kNewPictureSide, kNewPictureSide);
    // Both widths are read before the tool, because selecting a tool copies one of them into
    // DrawWidth. With a stored rectangle tool, setThinPenWidth alone would not change DrawWidth;
    // setSelectedTool does.
    setThickPenWidth(bag.read(QStringLiteral("ThickPenWidth"), kDefaultThickPenWidth).toInt());
    setThinPenWidth(bag.read(QStringLiteral("ThinPenWidth"), kDefaultThinPenWidth).toInt());
    setZoomMode(static_cast<ZoomMode_Constants>(bag.read(QStringLiteral("ZoomMode"), Auto_Zoom).toInt()));
    // The cast accepts any number. One that is not in applySelectedTool's table is reported there
    // by a message box.
    setSelectedTool(static_cast<DrawingTool_Constants>(bag.read(QStringLiteral("SelectedTool"), Tavx_Thick_Pen).toInt()));
    // Read after the tool, since setColour depends on it: with a stored eraser the colour goes to
    // colourBeforeEraser_ and takes effect when another tool is chosen.
    setColour(bag.read(QStringLiteral("Colour"), kDefaultColour).toUInt());
    setRightMenu(bag.read(QStringLiteral("RightMenu"), false).toBool());
    setFont(bag.read(QStringLiteral("Font"), designFont()).value<QFont>());
    setTransparent(bag.read(QStringLiteral("Transparent"), false).toBool());
    setUndoLevels(bag.read(QStringLiteral("UndoLevels"), kDefaultUndoLevels).toInt());
}

void CanvasTavx::writeProperties(activex::PropertyBag& bag) const
{
    // Names and defaults must match those in readProperties, or a value would come back changed.
    // The zoom level is not stored, only the zoom mode.
    bag.write(QStringLiteral("ThickPenWidth"), thickPenWidth_, kDefaultThickPenWidth);
    bag.write(QStringLiteral("ThinPenWidth"), thinPenWidth_, kDefaultThinPenWidth);
    bag.write(QStringLiteral("ZoomMode"), static_cast<int>(zoomMode_), static_cast<int>(Auto_Zoom));
    bag.write(QStringLiteral("SelectedTool"), static_cast<int>(selectedTool_), static_cast<int>(Tavx_Thick_Pen));
    bag.write(QStringLiteral("Colour"), colour_, kDefaultColour);
    bag.write(QStringLiteral("RightMenu"), rightMenu_, false);
    bag.write(QStringLiteral("Font"), font_, designFont());
    bag.write(QStringLiteral("TempPath"), tempPath_, win::workingFolder().path);
    bag.write(QStringLiteral("Transparent"), transparent_, false);
    bag.write(QStringLiteral("UndoLevels"), undoLevels_, kDefaultUndoLevels);
}

void CanvasTavx::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    // Each bar stops short of the other, leaving a free corner at the bottom right. At 400 x 300
    // with bars 17 thick, this one lies at (0, 283) and is 383 long, the vertical one lies at
    // (383, 0) and is 283 long, and the frame gets 383 x 283. The max keeps lengths from going
    // negative in a control smaller than its bars.
    hScr_->setGeometry(0, h - hScr_->height(), std::max(0, w - vScr_->width()), hScr_->height());
    vScr_->setGeometry(w - vScr_->width(), 0, vScr_->width(), std::max(0, h - hScr_->height()));
    // Takes its size from the bars, so it has to follow their setGeometry calls.
    picOuter_->setGeometry(0, 0, hScr_->width(), vScr_->height());
    LayoutView();
}

// --- Colours -------------------------------------------------------------------------------------------------

void CanvasTavx::setColour(raster::OleColour c)
{
    // A colour chosen while erasing is only remembered, and the pens stay white. setSelectedTool
    // passes it back to this method when the eraser is put away.
    if (selectedTool_ == Tavx_Magic_Eraser) {
        colourBeforeEraser_ = c;
        setLineColour(raster::kWhite);
        setFillColour(raster::kWhite);
    } else {
        // The adjusted colour is what gets stored, so Colour() can return a value other than the
        // one passed in.
        c = raster::avoidReservedColour(c);
        colour_ = c;
        setLineColour(c);
        setFillColour(c);
    }
    notifyPropertyChanged(QStringLiteral("Colour"));
}

void CanvasTavx::setLineColour(raster::OleColour c)
{
    raster::Surface& fore = layers_[ForegroundLayer];
    raster::Surface& mask = layers_[MaskLayer];
    raster::Surface& view = picInner_->live();
    // The mask is black where something is drawn and white where nothing is, so erasing means
    // drawing white on the foreground and the mask alike. lineColour_ is left alone here.
    if (selectedTool_ == Tavx_Magic_Eraser) {
        view.setPenColour(raster::kWhite);
        fore.setPenColour(raster::kWhite);
        mask.setPenColour(raster::kWhite);
    } else {
        c = raster::avoidReservedColour(c);
        lineColour_ = c;
        // The property keeps the unresolved value, while the surfaces get the colour it stands for
        // now.
        const raster::OleColour drawn = activex::resolveColour(c);
        view.setPenColour(drawn);
        // SprayAt reads its ink from this pen, although the stamp is never drawn on with it.
        picSpray_.setPenColour(drawn);
        fore.setPenColour(drawn);
        mask.setPenColour(raster::kBlack);
    }
    notifyPropertyChanged(QStringLiteral("LineColour"));
}

void CanvasTavx::setFillColour(raster::OleColour c)
{
    raster::Surface& fore = layers_[ForegroundLayer];
    raster::Surface& mask = layers_[MaskLayer];
    raster::Surface& view = picInner_->live();
    if (selectedTool_ == Tavx_Magic_Eraser) {
        // Unlike the line colour, the fill colour is overwritten while erasing; setColour sets
        // both again when the eraser is left.
        fillColour_ = c;
        view.setFillColour(activex::resolveColour(c));
        fore.setFillColour(raster::kWhite);
        mask.setFillColour(raster::kWhite);
    } else {
        c = raster::avoidReservedColour(c);
        fillColour_ = c;
        const raster::OleColour drawn = activex::resolveColour(c);
        view.setFillColour(drawn);
        fore.setFillColour(drawn);
        mask.setFillColour(raster::kBlack);
    }
    notifyPropertyChanged(QStringLiteral("FillColour"));
}

// --- Pens and tools ------------------------------------------------------------------------------------------

void CanvasTavx::setDrawWidth(int width)
{
    // Stored as given, even if zero or too wide. The limits are applied only where the pens are
    // set.
    drawWidth_ = width;
    applyPenWidth();
    notifyPropertyChanged(QStringLiteral("DrawWidth"));
}

void CanvasTavx::applyPenWidth()
{
    // A zero or negative width or zoom leaves the pens as they are.
    if (drawWidth_ <= 0 || !(zoomLevel_ > 0.0f))
        return;
    // A width from damaged settings would make pens and the spray stamp of any size: they draw capped.
    const int width = drawingWidth();
    // The view shows zoomed pixels and needs a scaled pen, while the layers hold picture pixels
    // and take the plain width. Width 10 at 50 percent gives a view pen of 5; width 1 at 25
    // percent rounds to 0 and is raised to 1 so the stroke stays visible.
    viewPenWidth_ = std::max(1, raster::nearest(width * static_cast<double>(zoomLevel_) / 100.0));
    picInner_->live().setPenWidth(viewPenWidth_);
    layers_[ForegroundLayer].setPenWidth(width);
    layers_[MaskLayer].setPenWidth(width);
    // SprayAt copies a square of drawingWidth() from both stamps, so their size must follow it.
    picSpray_.resize(width, width);
    picSpray_.clear();
    picSprayMask_.resize(width, width);
    picSprayMask_.clear();
}

void CanvasTavx::setThickPenWidth(int width)
{
    thickPenWidth_ = width;
    // These tools take the new width at once. Others that use the thick width pick it up when they
    // are next selected.
    if (selectedTool_ == Tavx_Thick_Pen || selectedTool_ == Tavx_Magic_Eraser)
        setDrawWidth(width);
    notifyPropertyChanged(QStringLiteral("ThickPenWidth"));
}

void CanvasTavx::setThinPenWidth(int width)
{
    thinPenWidth_ = width;
    if (selectedTool_ == Tavx_Thin_Pen)
        setDrawWidth(width);
    notifyPropertyChanged(QStringLiteral("ThinPenWidth"));
}

void CanvasTavx::setSelectedTool(DrawingTool_Constants tool)
{
    const DrawingTool_Constants previous = selectedTool_;
    // Must change before setColour runs. While the eraser is still current, setColour would only
    // store the old colour again and leave the pens white.
    selectedTool_ = tool;
    if (previous == Tavx_Magic_Eraser && tool != Tavx_Magic_Eraser)
        setColour(colourBeforeEraser_);
    // Comes before applySelectedTool, which changes the pens and empties the text box when the
    // text tool is chosen.
    input_->commitPendingText();
    applySelectedTool(previous);
    input_->dropSelection();
    notifyPropertyChanged(QStringLiteral("SelectedTool"));
}

void CanvasTavx::applySelectedTool(DrawingTool_Constants previous)
{
    using raster::FillStyle;
    // Says which stored width a tool draws with, One being a fixed single pixel, and which fill
    // style it needs. Keep leaves the style the previous tool set.
    struct ToolSetting {
        DrawingTool_Constants tool;
        enum { Thick, Thin, One } width;
        enum { Keep, Solid, Hollow } fill;
    };
    static constexpr ToolSetting kTools[] = {
        {Tavx_Thick_Pen, ToolSetting::Thick, ToolSetting::Keep},
        {Tavx_Thin_Pen, ToolSetting::Thin, ToolSetting::Keep},
        {Tavx_Line_Tool, ToolSetting::Thin, ToolSetting::Keep},
        {Tavx_Rectangle_Tool, ToolSetting::Thin, ToolSetting::Solid},
        {Tavx_Hollow_Rectangle_Tool, ToolSetting::Thin, ToolSetting::Hollow},
        {Tavx_Oval_Tool, ToolSetting::Thin, ToolSetting::Solid},
        {Tavx_Hollow_Oval_Tool, ToolSetting::Thin, ToolSetting::Hollow},
        {Tavx_Fill_Tool, ToolSetting::One, ToolSetting::Keep},
        {Tavx_Spray_Tool, ToolSetting::Thick, ToolSetting::Keep},
        {Tavx_Eye_Dropper_Tool, ToolSetting::One, ToolSetting::Keep},
        {Tavx_Magic_Eraser, ToolSetting::Thick, ToolSetting::Keep},
        {Tavx_Selection_Tool, ToolSetting::One, ToolSetting::Hollow},
        {Tavx_Pencil_Tool, ToolSetting::One, ToolSetting::Keep},
        {Tavx_Text_Tool, ToolSetting::Thin, ToolSetting::Keep},
    };
    const auto* setting = std::find_if(std::begin(kTools), std::end(kTools),
                                       [tool = selectedTool_](const ToolSetting& s) { return s.tool == tool; });
    if (setting == std::end(kTools)) {
        activex::messageBox(QStringLiteral("Unknown tool: %1").arg(static_cast<int>(selectedTool_)),
                            activex::vbCritical | activex::vbOKOnly, QStringLiteral("What is it?"));
        // The tool number is already stored by now, but width, cursor and fill style stay those of
        // the previous tool.
        return;
    }
    setDrawWidth(setting->width == ToolSetting::Thick  ? thickPenWidth_
                 : setting->width == ToolSetting::Thin ? thinPenWidth_
                                                       : 1);
    picInner_->setCursor(*toolCursor(selectedTool_));
    if (selectedTool_ == Tavx_Magic_Eraser) {
        // Choosing the eraser twice must not overwrite the remembered colour. If red was current
        // and blue was set while erasing, colour_ is still red and only colourBeforeEraser_ holds
        // blue.
        if (previous != Tavx_Magic_Eraser)
            colourBeforeEraser_ = colour_;
        setLineColour(raster::kWhite);
        setFillColour(raster::kWhite);
    }
    if (setting->fill != ToolSetting::Keep) {
        // The two rectangle tools are committed with the same call, as are the two ovals, so this
        // style alone decides whether the layers get a filled or a hollow shape.
        const FillStyle style = setting->fill == ToolSetting::Solid ? FillStyle::Solid : FillStyle::Transparent;
        picInner_->live().setFillStyle(style);
        layers_[ForegroundLayer].setFillStyle(style);
        layers_[MaskLayer].setFillStyle(style);
    }
    if (selectedTool_ == Tavx_Text_Tool)
        txtInput_->clear();
}

// --- Other properties ----------------------------------------------------------------------------------------

void CanvasTavx::setFont(const QFont& font)
{
    font_ = font;
    txtInput_->setFont(font);
    // Both layers need the same font, or text on the mask would not cover the same pixels as on
    // the foreground.
    layers_[ForegroundLayer].setFont(font);
    layers_[MaskLayer].setFont(font);
    // Keeps the box one text line high; its width is unchanged.
    txtInput_->resize(txtInput_->width(), raster::textHeight(font, QStringLiteral("A")));
    notifyPropertyChanged(QStringLiteral("Font"));
}

void CanvasTavx::setRightMenu(bool on)
{
    rightMenu_ = on;
    notifyPropertyChanged(QStringLiteral("RightMenu"));
}

void CanvasTavx::setTempPath(const QString& path)
{
    tempPath_ = path;
    notifyPropertyChanged(QStringLiteral("TempPath"));
}

void CanvasTavx::setUndoLevels(int levels)
{
    undoLevels_ = levels;
    undoList_.setUndoLimit(levels);
    notifyPropertyChanged(QStringLiteral("UndoLevels"));
}

void CanvasTavx::setZoomLevel(float zoom)
{
    // A refused zoom leaves the view uncleared and sends no notification.
    if (!std::isfinite(zoom) || zoom <= 0.0f)
        return;
    picInner_->clearView();
    zoomLevel_ = zoom;
    LayoutView();
    notifyPropertyChanged(QStringLiteral("ZoomLevel"));
}

void CanvasTavx::setZoomMode(ZoomMode_Constants mode)
{
    zoomMode_ = mode;
    // Automatic zoom starts again from 100 percent; other modes keep the current zoom.
    if (mode == Auto_Zoom)
        setZoomLevel(kFullZoom);
    notifyPropertyChanged(QStringLiteral("ZoomMode"));
}

void CanvasTavx::setTransparent(bool on)
{
    transparent_ = on;
    if (on)
        DrawCheckerboard();
    else
        ClearBackground();
    notifyPropertyChanged(QStringLiteral("Transparent"));
}

void CanvasTavx::setBackgroundPicture(const raster::Picture& picture)
{
    if (picture.isNull()) {
        setTransparent(true);
    } else {
        // Goes before the drawing because it clears the background, which would wipe a picture
        // drawn earlier.
        setTransparent(false);
        raster::Surface& bg = layers_[BackgroundLayer];
        raster::drawPicture(bg, picture, bg.bounds());
    }
    UpdateCanvas();
    // Raised after the recomposition, since the host's handler runs at once and may read
    // Picture().
    emit PictureUpdated();
}

raster::Picture CanvasTavx::MaskingPicture() const { return raster::Picture(layers_[MaskLayer].image()); }
raster::Picture CanvasTavx::ForegroundPicture() const { return raster::Picture(layers_[ForegroundLayer].image()); }
raster::Picture CanvasTavx::BackgroundPicture() const { return raster::Picture(layers_[BackgroundLayer].image()); }
// The merged result, which lags behind a stroke in progress: the tools draw on the foreground and
// mask, and this layer follows at UpdateCanvas.
raster::Picture CanvasTavx::Picture() const { return raster::Picture(layers_[CompositeLayer].image()); }
raster::Picture CanvasTavx::ThumbPicture() const { return raster::Picture(picThumb_.image()); }

} // namespace tavx
