// The view's mouse: what every mouse action ends with, whatever the tool. The tools' own steps come in here.
#include "canvas/CanvasTavx.h"

#include "platform/activex/Mouse.h"
#include "platform/raster/Rounding.h"

namespace tavx {

void CanvasTavx::picInner_MouseUp(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    // The right button alone asks the host for its menu instead of any tool action.
    if (Button == activex::kRightButton && rightMenu_) {
        emit MenuRequest(raster::nearest(X), raster::nearest(Y));
        return;
    }
    emit PictureUpdated();
    UndoAdd();
}

} // namespace tavx
