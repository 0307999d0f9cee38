// The canvas's clipboard: the held piece (colours and mask) beside the system clipboard's bitmap.
#include "canvas/CanvasInput.h"

#include "canvas/CanvasTavx.h"
#include "canvas/PieceStamp.h"

#include "platform/raster/Blit.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Shapes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace tavx {

namespace {

// Moves pieces of the picture between the canvas layers, a held piece and the system clipboard.
// Cut and Copy lift the selection into picSelection_ and picSelectionMask_ but publish only the
// colours. Paste therefore compares the clipboard's bitmap with the held colours: a match, or no
// bitmap, brings back the held piece with its mask, while a different picture gets a new mask and
// becomes the held piece. Both routes call floatPiece before stamping, which saves the covered
// pixels for putBackUnderFloat. pasteCentre_ carries the landing place from one operation to the
// next.
QClipboard* systemClipboard() { return QGuiApplication::clipboard(); }

// Same size and the same colours pixel for pixel (the low 24 bits).
bool samePixels(const QImage& picture, const raster::Surface& piece)
{
    if (picture.size() != QSize(piece.width(), piece.height()))
        return false;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < piece.height(); ++y) {
        const auto* a = reinterpret_cast<const raster::Pixel*>(rgb.constScanLine(y));
        const raster::Pixel* b = piece.scanLine(y);
        // The top byte is masked out because RGB32 sets it to 0xFF and the piece may not:
        // 0xFF3366CC and 0x003366CC differ by 0xFF000000 and count as equal.
        for (int x = 0; x < piece.width(); ++x)
            if (((a[x] ^ b[x]) & 0xFFFFFFu) != 0)
                return false;
    }
    return true;
}

} // namespace

// The held surfaces shrink to one white pixel instead of becoming null, so pasteHeldPiece still
// has a size to work with. pasteCentre_ and the float are left alone.
void CanvasInput::resetHeldPiece()
{
    for (raster::Surface* s : {&picSelection_, &picSelectionMask_}) {
        s->setBackgroundColour(raster::kWhite);
        s->resize(1, 1);
        s->clear();
    }
}

void CanvasInput::clearClipboard()
{
    systemClipboard()->clear();
    resetHeldPiece();
}

bool CanvasInput::copySelection()
{
    const SelectionRect r = GetSelectionRect();
    const raster::Rect area{r.Left, r.Top, r.Right, r.Bottom};
    // Nothing selected: nothing to copy, and the held piece stays as it was.
    if (!pieceFits(area))
        return false;
    // Mind the order: the layers go in mask first, the held surfaces colours first. Passing the
    // area's own size keeps the piece at its original scale.
    liftPiece(canvas_.layer(CanvasTavx::MaskLayer), canvas_.layer(CanvasTavx::ForegroundLayer), area, picSelection_,
              picSelectionMask_, area.width(), area.height());
    return true;
}

void CanvasInput::Cut()
{
    if (!copySelection())
        return;
    // Read before SetSelectionState(None) ends the selection.
    const SelectionRect r = GetSelectionRect();
    const raster::Rect area{r.Left, r.Top, r.Right, r.Bottom};
    // Exactly the pixels the piece took become unpainted.
    raster::fillRect(canvas_.layer(CanvasTavx::ForegroundLayer), area, raster::kWhite);
    raster::fillRect(canvas_.layer(CanvasTavx::MaskLayer), area, raster::kWhite);
    SetSelectionState(None);
    // Half the piece's size as centre puts the next paste of it in the top left corner: a 100 x 60
    // piece gives (50, 30), and pasteHeldPiece then works out left 50 - 50 = 0 and top 30 - 30 =
    // 0.
    pasteCentre_ = QPoint(raster::nearest(area.width() / 2.0), raster::nearest(area.height() / 2.0));
    emitDebug(QStringLiteral("cp: cut : (%1, %2)").arg(pasteCentre_.x()).arg(pasteCentre_.y()));
    systemClipboard()->setImage(picSelection_.image());
    canvas_.UpdateCanvas();
    emit canvas_.PictureUpdated();
    canvas_.UndoAdd();
}

void CanvasInput::Copy()
{
    if (!copySelection())
        return;
    SetSelectionState(None);
    const QPoint half(raster::nearest(picSelection_.width() / 2.0), raster::nearest(picSelection_.height() / 2.0));
    systemClipboard()->setImage(picSelection_.image());
    pasteCentre_ = half;
    emitDebug(QStringLiteral("cp: cut : (%1, %2)").arg(pasteCentre_.x()).arg(pasteCentre_.y()));
}

// False means only that the clipboard's picture is too large for pictureFits. A picture that
// pasteOutsidePicture turns down returns true, without a redraw or an undo level.
bool CanvasInput::Paste()
{
    QImage picture;
    if (const QMimeData* data = systemClipboard()->mimeData(); data && data->hasImage())
        picture = qvariant_cast<QImage>(data->imageData());
    // Metafile pictures have no counterpart here; links and text are never pasted.
    if (picture.isNull()) {
        emitDebug(QStringLiteral("cp: picTemp is Nothing"));
        pasteHeldPiece();
    } else if (clipboardHoldsOwnPiece(picture)) {
        pasteHeldPiece();
    } else if (!pictureFits(picture.width(), picture.height())) {
        // Larger than any picture may be: the canvas would have to hold it at its own size.
        return false;
    } else if (!pasteOutsidePicture(picture)) {
        return true;
    }
    canvas_.UpdateCanvas();
    emit canvas_.PictureUpdated();
    canvas_.UndoAdd();
    return true;
}

bool CanvasInput::clipboardHoldsOwnPiece(const QImage& picture) const
{
    // Only the very piece comes back with its held mask: another picture of the same size is a picture from outside.
    return samePixels(picture, picSelection_);
}

void CanvasInput::pasteHeldPiece()
{
    const int sw = picSelectionMask_.width();
    const int sh = picSelectionMask_.height();
    // (0, 0) stands for no centre yet and is replaced by the middle of the picture, which later
    // pastes keep. On a 640 x 480 layer that is (320, 240), so a 100 x 60 piece lands at left 270,
    // top 210.
    if (pasteCentre_ == QPoint(0, 0)) {
        const raster::Surface& fore = canvas_.layer(CanvasTavx::ForegroundLayer);
        pasteCentre_ = QPoint(raster::nearest(fore.width() / 2.0), raster::nearest(fore.height() / 2.0));
    }
    const int left = raster::nearest(pasteCentre_.x() - sw / 2.0);
    const int top = raster::nearest(pasteCentre_.y() - sh / 2.0);
    const raster::Rect at{left, top, left + sw, top + sh};
    // Must come before stampPiece, or the pixels saved as lying under the piece would be the piece
    // itself.
    floatPiece(at);
    stampPiece(canvas_.layer(CanvasTavx::MaskLayer), canvas_.layer(CanvasTavx::ForegroundLayer), picSelection_,
               picSelectionMask_, at);
    PlaceSelection(QPoint(at.left, at.top), QPoint(at.right, at.bottom));
}

bool CanvasInput::pasteOutsidePicture(const QImage& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    // A picture no layer could hold is refused; the canvas stays as it was.
    if (!pieceFits({0, 0, w, h}))
        return false;
    raster::Surface colours = raster::Surface::fromImage(picture);
    // The mask starts black, meaning painted, and the loop turns it white wherever the picture is
    // pure white. 0xFFFFFE still counts as painted.
    raster::Surface mask(w, h, raster::kBlack);
    if (colours.isNull() || mask.isNull())
        return false;
    mask.setBackgroundColour(raster::kWhite);
    for (int y = 0; y < h; ++y) {
        const raster::Pixel* c = colours.scanLine(y);
        raster::Pixel* m = mask.scanLine(y);
        for (int x = 0; x < w; ++x)
            if ((c[x] & 0xFFFFFFu) == 0xFFFFFFu)
                m[x] |= 0xFFFFFFu;
    }
    // Replaced only after both surfaces proved usable, so a refusal leaves the old piece held.
    // Pasting the same clipboard again can now match in clipboardHoldsOwnPiece.
    picSelection_ = std::move(colours);
    picSelection_.setBackgroundColour(raster::kWhite);
    picSelectionMask_ = std::move(mask);

    const raster::Surface& fore = canvas_.layer(CanvasTavx::ForegroundLayer);
    const int cw = fore.width();
    const int ch = fore.height();
    int nw = w;
    int nh = h;
    // Shrinks to the canvas and keeps the aspect, width first. On 640 x 480, a 1000 x 2000 picture
    // becomes 640 x 1280, still too high, and then 240 x 480. A smaller picture is not enlarged.
    if (cw < w || ch < h) {
        nw = cw;
        nh = raster::nearest(static_cast<double>(h) * nw / w);
        if (ch < nh) {
            nh = ch;
            nw = raster::nearest(static_cast<double>(w) * nh / h);
        }
    }
    // This centre puts the picture in the bottom right corner: 240 x 480 on 640 x 480 gives (520,
    // 240), so it spans x 400 to 640.
    pasteCentre_ = QPoint(raster::nearest(cw - nw / 2.0), raster::nearest(ch - nh / 2.0));
    const int left = raster::nearest(pasteCentre_.x() - nw / 2.0);
    const int top = raster::nearest(pasteCentre_.y() - nh / 2.0);
    const raster::Rect at{left, top, left + nw, top + nh};
    floatPiece(at);
    stampPiece(canvas_.layer(CanvasTavx::MaskLayer), canvas_.layer(CanvasTavx::ForegroundLayer), picSelection_,
               picSelectionMask_, at);
    PlaceSelection(QPoint(at.left, at.top), QPoint(at.right, at.bottom));
    return true;
}

void CanvasInput::floatPiece(const raster::Rect& at)
{
    // When the place does not fit, floating_ turns false and the other float members keep their
    // old values, so they mean something only while floating_ is true.
    floating_ = pieceFits(at);
    if (!floating_)
        return;
    floatAt_ = at;
    floatColours_ = picSelection_;
    floatMask_ = picSelectionMask_;
    liftPiece(canvas_.layer(CanvasTavx::MaskLayer), canvas_.layer(CanvasTavx::ForegroundLayer), at, underColours_,
              underMask_, at.width(), at.height());
}

// Copies the saved pixels back over both layers at floatAt_. It neither tests nor clears floating_
// and does not recompose the view; that is left to the caller.
void CanvasInput::putBackUnderFloat()
{
    const raster::Rect& at = floatAt_;
    raster::bitBlt(canvas_.layer(CanvasTavx::MaskLayer), at.left, at.top, at.width(), at.height(), underMask_, 0, 0,
                   raster::Rop::SrcCopy);
    raster::bitBlt(canvas_.layer(CanvasTavx::ForegroundLayer), at.left, at.top, at.width(), at.height(),
                   underColours_, 0, 0, raster::Rop::SrcCopy);
}

// The canvas's clipboard members are those of its input side.
void CanvasTavx::clearClipboard() { input_->clearClipboard(); }
void CanvasTavx::Cut() { input_->Cut(); }
void CanvasTavx::Copy() { input_->Copy(); }
bool CanvasTavx::Paste() { return input_->Paste(); }
SelectionRect CanvasTavx::GetSelectionRect() const { return input_->GetSelectionRect(); }
QPoint CanvasTavx::PasteCentre() const { return input_->PasteCentre(); }

} // namespace tavx
