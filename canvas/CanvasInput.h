#pragma once
// The canvas's input side: the tools' mouse handling, the selection with its handles, the clipboard and keys.
#include "canvas/CanvasTypes.h"

#include "platform/raster/Surface.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <array>

class QFrame;
class QLineEdit;
class QWidget;

namespace tavx {

class CanvasTavx;
class CanvasView;

class CanvasInput : public QObject {
    Q_OBJECT
public:
    // The selection states; their names appear in diagnostics.
    enum State : int { None = 0, Drawing = 1, Idle = 2, Dragging = 3, Sizing = 4 };
    static constexpr int kHandleCount = 8;
    static constexpr int kHandleSide = 17;
    static constexpr int kSprayDots = 10;

    // Attaches to the canvas's view, handles and text box (found by their object names); the view passes its mouse
    // to the three handlers below.
    explicit CanvasInput(CanvasTavx& canvas);

    // The view's mouse handlers: Button and Shift as the control codes them, X and Y in view pixels.
    void viewMouseDown(int Button, int Shift, float X, float Y);
    void viewMouseMove(int Button, int Shift, float X, float Y);
    void viewMouseUp(int Button, int Shift, float X, float Y);
    // A press on sizing handle Index.
    void handleMouseDown(int Index);
    // A press on the text box starts dragging it.
    void textBoxMouseDown();
    // Key releases of the control: Ctrl+Z/X/C/V and Enter for the text tool.
    void keyUp(int KeyCode, int Shift);

    // Choosing a tool first commits text still in the box (recomposed, no undo level) ...
    void commitPendingText();
    // ... and ends by dropping the selection: state None, corners at -1, -1.
    void dropSelection();
    // A pasted piece that still floats stays where it is drawn and floats no more: the selection ends.
    void putDownPiece();
    // The picture under the selection is being replaced (another frame, a new picture, an undo): any selection
    // ends, so that no piece or outline of the old picture is left over the new one.
    void endSelection();

    // Clipboard members of the canvas.
    void clearClipboard();
    void Cut();
    void Copy();
    // False when the clipboard's picture is larger than a picture may be: nothing changes then.
    bool Paste();
    SelectionRect GetSelectionRect() const;

    State GetSelectionState() const { return state_; }
    static QString SelectionStateName(State s);
    QRectF outline() const { return outline_; }
    QPoint PasteCentre() const { return pasteCentre_; }
    void setPasteCentre(QPoint centre) { pasteCentre_ = centre; }
    const raster::Surface& selectionPicture() const { return picSelection_; }
    bool TextDragging() const { return textDragging_; }
    // Writes the text at a view position onto both layers and hides the box.
    void CommitText(const QString& text, int left, int top);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterEvent(QObject* watched, QEvent* event);
    // Tools (CanvasTools.cpp).
    void toolDown(QPointF p);
    void toolMove(QPointF p);
    void toolUp(QPointF p);
    void FloodFill(raster::Surface& layer, raster::Point at, raster::OleColour colour);
    void SprayAt(raster::Point at);
    void drawShapePreview(QPoint start, QPoint end);
    void commitShape(QPoint start, QPoint end);
    // Puts the view back to the last composition where a preview drew, and shows the change.
    void restoreView();
    void touchView(const QRect& viewArea);
    QPoint viewPoint(QPointF p) const;
    raster::Point picturePoint(QPointF p) const;

    // Selection (CanvasSelection.cpp).
    void selectionDown(QPointF p);
    void selectionMove(QPointF p);
    void selectionUp();
    void SetSelectionState(State s);
    void ShowSelectionHandles();
    void HideSelectionHandles();
    bool HitTestSelection(int x, int y) const;
    void MoveSelectedArea();
    void DrawSelectionPreview();
    void setOutline(const QRectF& r, bool visible);
    void setOutlineFrom(QPoint a, QPoint b);
    raster::Rect toPicture(const SelectionRect& viewRect) const;
    // Shows the pasted area selected: corners in picture pixels.
    void PlaceSelection(QPoint topLeft, QPoint bottomRight);

    // Clipboard (CanvasClipboard.cpp).
    bool copySelection();
    // The held piece becomes one white, unpainted pixel.
    void resetHeldPiece();
    void pasteHeldPiece();
    bool pasteOutsidePicture(const QImage& picture);
    // Before a paste stamps the held piece at at: keeps what at covers and the piece, so that the piece floats.
    void floatPiece(const raster::Rect& at);
    // A floating piece leaves its place: what it covered comes back.
    void putBackUnderFloat();
    bool clipboardHoldsOwnPiece(const QImage& picture) const;

    void endMouseAction();
    void emitDebug(const QString& text);
    bool unknownTool() const;

    CanvasTavx& canvas_;
    CanvasView* view_ = nullptr;
    QFrame* shpSelection_ = nullptr;
    std::array<QWidget*, kHandleCount> picTabs_{};
    QLineEdit* txtInput_ = nullptr;

    State state_ = None;
    QPoint selectionStart_;
    QPoint selectionEnd_;
    QPoint dragStart_;
    QPoint dragEnd_;
    SelectionRect sourceRect_;
    SelectionRect targetRect_;
    short sizingHandle_ = 0;
    QRectF outline_;
    QPoint pasteCentre_;
    bool textDragging_ = false;
    // The view area a preview or live stroke drew on since the last composition.
    QRect previewArea_;

    raster::Surface picSelection_;
    raster::Surface picSelectionMask_;
    // A pasted piece floats over the picture until the selection ends: a move or resize takes the piece alone and
    // puts back what it covered (in picture pixels at floatAt_).
    bool floating_ = false;
    raster::Rect floatAt_{};
    raster::Surface floatColours_;
    raster::Surface floatMask_;
    raster::Surface underColours_;
    raster::Surface underMask_;
};

} // namespace tavx
