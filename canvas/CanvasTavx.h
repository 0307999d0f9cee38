#pragma once
// The drawing canvas: one frame held as four layers, shown zoomed in a frame with two flat scroll bars.
#include "canvas/CanvasTypes.h"
#include "canvas/DocumentLimits.h"
#include "canvas/UndoList.h"

#include "platform/activex/Control.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Surface.h"

#include <QFont>
#include <QPoint>
#include <QVariant>

#include <algorithm>
#include <array>

class QMimeData;
class QLineEdit;
class QFrame;

namespace tavx {

class CanvasFrame;
class CanvasInput;
class CanvasView;
class hScrollTav;
class vScrollTav;

class CanvasTavx : public activex::Control {
    Q_OBJECT
public:
    // Indices of the layers.
    enum Layer { MaskLayer = 0, ForegroundLayer = 1, CompositeLayer = 2, BackgroundLayer = 3 };
    static constexpr int kLayerCount = 4;
    static constexpr int kNewPictureSide = 300;
    static constexpr int kThumbWidth = 102;
    static constexpr int kThumbHeight = 64;
    static constexpr int kScrollBarThickness = 17;
    // Larger pictures are refused: what one animation may hold.
    static constexpr int kMaxPictureSide = tavx::kMaxPictureSide;
    // Pens draw at most this wide, whatever width is stored.
    static constexpr int kMaxPenWidth = 1024;

    explicit CanvasTavx(QWidget* parent = nullptr);
    ~CanvasTavx() override;

    // Properties.
    raster::OleColour Colour() const { return colour_; }
    void setColour(raster::OleColour c);
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);
    raster::OleColour LineColour() const { return lineColour_; }
    void setLineColour(raster::OleColour c);
    raster::OleColour FillColour() const { return fillColour_; }
    void setFillColour(raster::OleColour c);
    QFont Font() const { return font_; }
    void setFont(const QFont& font);
    raster::Picture MaskingPicture() const;
    raster::Picture BackgroundPicture() const;
    void setBackgroundPicture(const raster::Picture& picture);
    raster::Picture ForegroundPicture() const;
    raster::Picture Picture() const;
    void setPicture(const raster::Picture&) {}
    raster::Picture ThumbPicture() const;
    void setThumbPicture(const raster::Picture& picture);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    bool RightMenu() const { return rightMenu_; }
    void setRightMenu(bool on);
    DrawingTool_Constants SelectedTool() const { return selectedTool_; }
    void setSelectedTool(DrawingTool_Constants tool);
    QString TempPath() const { return tempPath_; }
    void setTempPath(const QString& path);
    int ThickPenWidth() const { return thickPenWidth_; }
    void setThickPenWidth(int width);
    int ThinPenWidth() const { return thinPenWidth_; }
    void setThinPenWidth(int width);
    QVariant PictureHeight() const { return QVariant(pictureHeight_); }
    int PictureWidth() const { return pictureWidth_; }
    float ZoomLevel() const { return zoomLevel_; }
    // Zero, negative and non-finite zooms are refused: the value stays as it was.
    void setZoomLevel(float zoom);
    ZoomMode_Constants ZoomMode() const { return zoomMode_; }
    void setZoomMode(ZoomMode_Constants mode);
    int UndoLevels() const { return undoLevels_; }
    void setUndoLevels(int levels);

    // Frame files: false with the reason in lastError() when a file cannot be read or written. A save puts a
    // floating pasted piece down first; a load ends any selection.
    bool LoadFrame(int Index);
    bool SaveFrame(int Index, const QString& Watermark = QString());
    // Sizes that tavx::pictureFits refuses are refused (false, nothing changes); a new picture ends any selection.
    bool NewPicture(int Width, int Height);
    // A pasted piece that still floats is put down where it is drawn (its selection ends); for commands that
    // read the frame.
    void PutDownPiece();
    void UpdateCanvas();
    int TranslateX(int Value) const;
    int TranslateY(int Value) const;
    void ImportPicture(int X = 0, int Y = 0, int Width = 0, int Height = 0) {}
    // The clipboard (the held piece and the system clipboard) and the selected area in picture pixels.
    void clearClipboard();
    void Cut();
    void Copy();
    // False when the clipboard's picture is larger than tavx::pictureFits allows: nothing changes then.
    bool Paste();
    SelectionRect GetSelectionRect() const;
    bool UndoAdd();
    bool UndoClear();
    // Ends any selection first: the piece or outline of a paste goes with the level it was pasted on.
    bool UndoRevert();
    QString lastError() const { return lastError_; }

    // Recomposes one area of the picture (picture pixels) and repaints only its part of the view.
    void composeArea(const QRect& area);

    // Picture <-> view pixels at the current zoom.
    int ViewToPicture(int v) const;
    int PictureToView(int v) const;

    // The layers as the tools see them.
    const raster::Surface& layer(Layer which) const { return layers_[which]; }
    raster::Surface& layer(Layer which) { return layers_[which]; }
    // The view's pen (its zoomed width) and the spray stamp follow DrawWidth.
    int viewPenWidth() const { return viewPenWidth_; }
    // DrawWidth as the pens draw it: no wider than kMaxPenWidth.
    int drawingWidth() const { return std::min(drawWidth_, kMaxPenWidth); }
    const raster::Surface& sprayStamp() const { return picSpray_; }
    raster::Surface& sprayStamp() { return picSpray_; }
    raster::Surface& sprayStampMask() { return picSprayMask_; }
    QPoint PasteCentre() const;
    // The tools, the selection, the clipboard and the keys.
    CanvasInput& input() { return *input_; }
    const llUndoList& UndoList() const { return undoList_; }
    // The number the next undo snapshot of this process gets.
    static long long nextUndoNumber();

signals:
    // Raised synchronously: a host's handler runs before the member that raises it returns. Reference arguments
    // are the host's to change. InBlitweenRequest, MouseDown, MouseMove and MouseUp are never raised.
    void ColourHovered(int Col);
    void ColourPicked(int Col);
    void DebugString(const QString& StrMessage);
    void InBlitweenRequest(int intStartFrame, int intEndFrame, int StartLeft, int StartTop, int StartRight,
                           int StartBottom, int EndLeft, int EndTop, int EndRight, int EndBottom,
                           int lngPictureWidth, int lngPictureHeight, const QString& TempPath);
    void MenuRequest(int X, int Y);
    void MouseDown(int X, int& Y);
    void MouseMove(int X, int& Y);
    void MouseUp(int X, int& Y);
    void PictureUpdated();
    void HistoryCleared();
    void HistoryUpdated();
    void HistoryUndone();
    void OLEDragDrop(const QMimeData* Data, int& Effect, short& Button, short& Shift, float& X, float& Y);
    void OLEDragOver(const QMimeData* Data, int& Effect, short& Button, short& Shift, float& X, float& Y,
                     short& State);

protected:
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CanvasView;
    friend class CanvasFrame;

    void buildChildren();
    void startUp(const QString& tempPath);
    void applyPenWidth();
    void applySelectedTool(DrawingTool_Constants previous);

    // Layout and view.
    void LayoutView();
    void DrawCheckerboard();
    void ClearBackground();
    void hScr_Change();
    void vScr_Change();
    double zoomFactor() const;

    // Where a picture of w x h (himetric) goes in the thumbnail: fitted, aspect kept, centred.
    QRect thumbnailPlace(long long w, long long h) const;
    void refreshThumbnail(const raster::Surface& composite);

    // Layers and files.
    void SizeMaskLayer(int W, int H);
    void SizeForegroundLayer(int W, int H);
    void SizeBackgroundLayer(int W, int H);
    void SizeCompositeLayer(int W, int H);
    bool writeLayerPair(const QString& foreground, const QString& mask);
    bool readLayerPair(const QString& foreground, const QString& mask);
    void clearDrawingLayers();
    bool fail(const QString& error);

    std::array<raster::Surface, kLayerCount> layers_;
    raster::Surface picThumb_;
    raster::Surface picCheck_;
    raster::Surface picSpray_;
    raster::Surface picSprayMask_;

    CanvasFrame* picOuter_ = nullptr;
    CanvasView* picInner_ = nullptr;
    hScrollTav* hScr_ = nullptr;
    vScrollTav* vScr_ = nullptr;
    std::array<QWidget*, 8> picTabs_{};
    QFrame* shpSelection_ = nullptr;
    QLineEdit* txtInput_ = nullptr;

    int drawWidth_ = 0;
    raster::OleColour lineColour_ = 0;
    raster::OleColour colourBeforeEraser_ = 0;
    raster::OleColour colour_ = 0;
    raster::OleColour fillColour_ = 0;
    QFont font_;
    int pictureHeight_ = 0;
    int pictureWidth_ = 0;
    bool rightMenu_ = false;
    bool transparent_ = false;
    DrawingTool_Constants selectedTool_ = Tavx_Thick_Pen;
    QString tempPath_;
    int thickPenWidth_ = 0;
    int thinPenWidth_ = 0;
    int undoLevels_ = 0;
    float zoomLevel_ = 100.0f;
    ZoomMode_Constants zoomMode_ = Auto_Zoom;
    CanvasInput* input_ = nullptr;
    llUndoList undoList_;
    int viewPenWidth_ = 1;
    bool undoFailureTold_ = false;  // the user knows that undo levels are not being kept
    QString lastError_;
};

} // namespace tavx
