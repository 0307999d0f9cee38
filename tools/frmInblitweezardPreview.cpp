// The in-betweening wizard's preview on the strip, its short playback, and Apply.
#include "tools/frmInblitweezard.h"
#include "tools/frmInblitweezardView.h"

#include "canvas/FilePaths.h"
#include "core/LanguageTexts.h"
#include "platform/raster/Blit.h"
#include "platform/raster/Rounding.h"

#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

using raster::nearest;

namespace {
const QString kProgressCaption = QStringLiteral("In-betweening");
} // namespace

// Rebuilds strip_ from the plain thumbnails, cuts the chosen area out of the start frame at
// thumbnail size, then pastes it into each further slot up to and including the end frame. It
// takes rectStep_ as it stands, so that must already match both rectangles.
void frmInblitweezard::previewTween()
{
    if (strip_.isNull())
        return;
    const int dir = endFrame_ < startFrame_ ? -1 : 1;
    const float fx = float(focus_.width()) / float(layout_.thumbWidth);
    const float px = float(host_.pictureWidth) / float(layout_.thumbWidth);
    // Rectangles are held in focus-view pixels and dividing by fx brings them to thumbnail pixels:
    // with a focus view four times as wide as a thumbnail, 200 becomes 50.
    auto toThumb = [fx](int k) { return nearest(k / double(fx)); };
    const tavx::SelectionRect s{toThumb(startRect_.Left), toThumb(startRect_.Top), toThumb(startRect_.Right),
                                toThumb(startRect_.Bottom)};
    const int sw = s.Right - s.Left;
    const int sh = s.Bottom - s.Top;
    picSelFore_ = raster::Surface(sw, sh);
    picSelMask_ = raster::Surface(sw, sh);

    // The thumbnails stay as the strip's persistent picture; only the previewed areas are drawn anew.
    strip_ = stripPicture_.isNull() ? raster::Surface(layout_.strip.width(), layout_.strip.height()) : stripPicture_;
    bool haveArea = false;
    // The exit test follows the body, so the end frame is still drawn. From 6 to 3 the loop visits
    // 6, 5, 4 and 3; equal frames give one pass that pastes nothing.
    for (int f = startFrame_;; f += dir) {
        if (f == startFrame_) {
            raster::Surface mask, fore;
            // With a null cut-out surface or an unreadable start frame this stays false, and the
            // strip keeps its plain thumbnails.
            haveArea = !picSelMask_.isNull() && loadFrame(f, mask, fore);
            if (haveArea) {
                const int sx = nearest(s.Left * double(px)), sy = nearest(s.Top * double(px));
                const int w = nearest(sw * double(px)), h = nearest(sh * double(px));
                raster::stretchBlt(picSelMask_, 0, 0, sw, sh, mask, sx, sy, w, h, raster::Rop::SrcCopy);
                raster::stretchBlt(picSelFore_, 0, 0, sw, sh, fore, sx, sy, w, h, raster::Rop::SrcCopy);
            }
        } else if (haveArea) {
            const tavx::SelectionRect r =
                movalo::tween::thumbRectAt(startRect_, rectStep_, std::abs(f - startFrame_), fx);
            const int x = layout_.slotWidth * f + r.Left;
            // The mask goes first: MergePaint ORs in its inverse, whitening the strip under black
            // mask pixels, and SrcAnd then lays the foreground into that white. Without it the
            // thumbnail would show through the pasted area.
            raster::stretchBlt(strip_, x, r.Top, r.Right - r.Left, r.Bottom - r.Top, picSelMask_, 0, 0, sw, sh,
                               raster::Rop::MergePaint);
            raster::stretchBlt(strip_, x, r.Top, r.Right - r.Left, r.Bottom - r.Top, picSelFore_, 0, 0, sw, sh,
                               raster::Rop::SrcAnd);
        }
        if (f == endFrame_ || f < -1 || f > frameCount_)
            break;
    }
    picFrameRange_->update();
}

QString frmInblitweezard::FailureText()
{
    return movalo::Message(QStringLiteral("TweenFailed"), QStringLiteral("The in-between frames could not all be made. The frames made so far are kept."));
}

bool frmInblitweezard::previewRunning() const { return tmrPreview_->isActive(); }

// Lays a blank picture over the strip, which fills from the first tick on. Hiding the pickers and
// disabling the focus view keeps the frames and rectangles unchanged while it plays; StopPreview
// undoes all of it.
void frmInblitweezard::StartPreview()
{
    picPreview_->setGeometry(picFrameRange_->geometry());
    preview_ = raster::Surface(layout_.strip.width(), layout_.strip.height());
    picPreview_->show();
    picPreview_->raise();
    previewIndex_ = 0;
    tmrPreview_->start();
    picStart_->hide();
    picEnd_->hide();
    picFocusInner_->setEnabled(false);
}

void frmInblitweezard::tmrPreview_Timer()
{
    // Tested before drawing, so the last frame keeps its full interval: with 5 frames, calls one
    // to five show slots 0 to 4 and the sixth stops.
    if (previewIndex_ >= frameCount_) {
        StopPreview();
        return;
    }
    raster::bitBlt(preview_, nearest(preview_.width() / 2.0 - layout_.slotWidth / 2.0), 0, layout_.slotWidth,
                   layout_.slotHeight, strip_, previewIndex_ * layout_.slotWidth, 0, raster::Rop::SrcCopy);
    picPreview_->update();
    ++previewIndex_;
}

void frmInblitweezard::StopPreview()
{
    previewIndex_ = 0;
    tmrPreview_->stop();
    picPreview_->hide();
    picStart_->show();
    picEnd_->show();
    picFocusInner_->setEnabled(true);
}

void frmInblitweezard::ApplyInbetween()
{
    if (previewRunning())
        StopPreview();
    // With one frame there is no run: no frame may change and no pair beyond the document may appear.
    if (endFrame_ < 0 || startFrame_ < 0 || endFrame_ >= frameCount_ || startFrame_ >= frameCount_ ||
        endFrame_ == startFrame_) {
        // Unpicked frames are still -1, so Apply without both picks also closes here as rejected,
        // with the host never called.
        reject();
        return;
    }
    const tavx::SelectionRect startSel =
        movalo::tween::toPicturePixels(startRect_, host_.pictureWidth, focus_.width());
    const tavx::SelectionRect endSel = movalo::tween::toPicturePixels(endRect_, host_.pictureWidth, focus_.width());
    hide();
    if (host_.startProgress)
        host_.startProgress(kProgressCaption);
    // Lets the hidden window and the progress display take effect before the transition blocks the
    // event loop.
    QCoreApplication::processEvents();
    QString error;
    bool ok = false;
    try {
        ok = host_.transition && host_.transition(startFrame_, endFrame_, startSel, endSel, host_.pictureWidth,
                                                  host_.pictureHeight, host_.folder, &error);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    applied_ = ok;
    if (!ok) {
        // The frames written before the stop stay; the editor shows what is on disk now.
        if (host_.afterFailure)
            host_.afterFailure();
        // The parent owns the message because this window is already hidden.
        host_.report(parentWidget(), FailureText() + QStringLiteral("\n\n") + error);
    }
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}
