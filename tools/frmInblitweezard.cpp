// The in-betweening wizard: its window, layout, thumbnail strip, focus view and the editing of the two rectangles.
#include "tools/frmInblitweezard.h"
#include "tools/frmInblitweezardView.h"

#include "canvas/FilePaths.h"
#include "canvas/FrameComposition.h"
#include "controls/tipBox.h"
#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "help/HelpCatalogue.h"
#include "help/frmVideos.h"
#include "platform/raster/Blit.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Rounding.h"
#include "platform/widgets/ModalShow.h"
#include "platform/win/Folders.h"
#include "tools/ToolPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

using movalo::tween::Layout;
using raster::nearest;

namespace {

const QString kSection = QStringLiteral("InBetweenDlg");
constexpr int kToolbarIcon = 36;
constexpr int kMarkerWidth = 32;
constexpr int kMarkerHeight = 28;
constexpr int kFocusBorder = 2;
constexpr int kChosenLine = 5;
const QColor kFrameOutline(64, 64, 64);
constexpr int kTipWidth = 330;
constexpr int kTipHeight = 120;
constexpr int kExitInset = 4; // 60 twips from the right end
// Toolbar positions that hold buttons; 2 and 4 are separators.
constexpr int kPreview = 1, kApply = 3, kCancel = 5;
const QColor kStartColour(255, 0, 0);
const QColor kEndColour(0, 0, 255);
const QColor kHandleColour(255, 128, 0);

// Stands in when the host supplies no report function. exec() holds the caller until the box is
// dismissed.
void messageBox(QWidget* window, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Movalo"), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("msgTweenFailed"));
    box.exec();
}

// The Preview button's picture: a small film frame with a play triangle.
QPixmap previewPicture(int s)
{
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 120), s / 14.0));
    p.setBrush(QColor(220, 235, 255));
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.2, s * 0.8, s * 0.6), s * 0.08, s * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 150, 60));
    p.drawPolygon(QPolygonF({QPointF(s * 0.4, s * 0.32), QPointF(s * 0.68, s * 0.5), QPointF(s * 0.4, s * 0.68)}));
    return pm;
}

// A start or end marker: an arrow pointing up at the chosen slot.
QPixmap markerPicture(const QColor& colour, const QString& letter)
{
    // Four pixels smaller each way than the marker button, matching the icon size set in
    // buildViews, so the icon isn't scaled up.
    QPixmap pm(kMarkerWidth - 4, kMarkerHeight - 4);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pm.width(), h = pm.height();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Seven points: the head fills the top 45 percent and the shaft the middle 44 percent of the
    // width. The letter is then centred in the shaft, in a font of int(24 * 0.45) = 10 pixels.
    p.drawPolygon(QPolygonF({QPointF(w / 2, 0), QPointF(w, h * 0.45), QPointF(w * 0.72, h * 0.45),
                             QPointF(w * 0.72, h), QPointF(w * 0.28, h), QPointF(w * 0.28, h * 0.45),
                             QPointF(0, h * 0.45)}));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(h * 0.45));
    p.setFont(f);
    p.drawText(QRectF(w * 0.28, h * 0.45, w * 0.44, h * 0.55), Qt::AlignCenter, letter);
    return pm;
}

} // namespace

frmInblitweezard::frmInblitweezard(Host host, QWidget* parent) : QDialog(parent), host_(std::move(host))
{
    setObjectName(QStringLiteral("frmInblitweezard"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // Fills in a default, so code that reports a failure can call host_.report without testing it.
    if (!host_.report)
        host_.report = messageBox;
    picSelFore_.setBackgroundColour(raster::kWhite);

    buildToolbar();
    buildViews();
    buildTipBox();
    tmrPreview_ = new QTimer(this);
    tmrPreview_->setObjectName(QStringLiteral("tmrPreview"));
    tmrPreview_->setInterval(kPreviewInterval);
    // An exception must not leave a slot and unwind through Qt's event loop. Stopping the preview
    // also keeps a failing step from being tried again at every tick.
    connect(tmrPreview_, &QTimer::timeout, this, [this] {
        try {
            tmrPreview_Timer();
        } catch (...) {
            StopPreview();
        }
    });
    // Has to follow the three build calls, because it writes into the toolbar buttons, the exit
    // button and the tip box labels they create.
    LoadLanguage();
    lblVideo_->setVisible(!helpMoviePath().isEmpty());
}

frmInblitweezard::~frmInblitweezard() = default;

void frmInblitweezard::buildToolbar()
{
    Toolbar1_ = new QWidget(this);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    auto* row = new QHBoxLayout(Toolbar1_);
    row->setContentsMargins(6, 2, 6, 2);
    // Positions count from 1 and the array from 0, so the button at position 3 is
    // toolbarButtons_[2]; LoadLanguage indexes the same way. Exceptions from an action end in the
    // lambda, since they must not pass through Qt's signal delivery.
    auto addButton = [&](int position, QToolButton* button, void (frmInblitweezard::*action)()) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        connect(button, &QToolButton::clicked, this, [this, action] {
            try {
                (this->*action)();
            } catch (...) {
            }
        });
        row->addWidget(button);
        toolbarButtons_[std::size_t(position - 1)] = button;
    };
    auto* preview = new QToolButton(Toolbar1_);
    preview->setObjectName(QStringLiteral("Toolbar1_%1").arg(kPreview));
    preview->setIcon(previewPicture(kToolbarIcon));
    preview->setIconSize(QSize(kToolbarIcon, kToolbarIcon));
    preview->setAutoRaise(true);
    addButton(kPreview, preview, &frmInblitweezard::StartPreview);
    row->addSpacing(12);
    addButton(kApply,
              movalo::ToolPictureButton(Toolbar1_, QStringLiteral("Toolbar1_%1").arg(kApply), movalo::ToolPicture::Apply,
                                        kToolbarIcon),
              &frmInblitweezard::ApplyInbetween);
    row->addSpacing(12);
    addButton(kCancel,
              movalo::ToolPictureButton(Toolbar1_, QStringLiteral("Toolbar1_%1").arg(kCancel),
                                        movalo::ToolPicture::Cancel, kToolbarIcon),
              &frmInblitweezard::reject);
    row->addStretch();
    Toolbar1_->resize(Toolbar1_->sizeHint());

    // A child of the toolbar but not part of its row layout, so rearrangeAll has to place it at
    // the right end and allow for its height.
    cmdExit_ = movalo::ToolPictureButton(Toolbar1_, QStringLiteral("cmdExit"), movalo::ToolPicture::Exit, kToolbarIcon);
    cmdExit_->resize(kToolbarIcon + 8, kToolbarIcon + 8);
    connect(cmdExit_, &QToolButton::clicked, this, &frmInblitweezard::reject);
}

void frmInblitweezard::buildViews()
{
    // The view is given the address of strip_. Later code assigns new surfaces to that same
    // member, so the address stays valid; the member must not be swapped for another object. The
    // same holds for focus_ and preview_ below.
    picFrameRange_ = new View(this, QStringLiteral("picFrameRange"), &strip_);
    picFrameRange_->overlay = [this](QPainter& p) {
        // Every other frame's thumbnail has a thin outline, so that frames of like pictures are told apart; the
        // chosen one has its thick outline round its slot.
        p.setPen(QPen(kFrameOutline, 1));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < frameCount_; ++i) {
            const int left = movalo::tween::slotLeft(layout_.strip.width(), frameCount_, i);
            // chosenFrame_ gets its x from slotLeft as well, so equal values identify the chosen
            // slot without comparing frame numbers.
            if (left != chosenFrame_.x())
                p.drawRect(left, 0, layout_.thumbWidth - 1, layout_.thumbHeight - 1);
        }
        // shpChosenFrame: a thick outline inside the chosen slot.
        p.setPen(QPen(chosenIsEnd_ ? kEndColour : kStartColour, kChosenLine, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // Keeps the whole five-pixel line inside the slot. For a slot 40 wide the rectangle starts
        // at 2 and drawRect puts its right side at 37, so the line covers pixels 0 to 39.
        const QRect r = chosenFrame_.adjusted(kChosenLine / 2, kChosenLine / 2, -kChosenLine / 2 - 1,
                                              -kChosenLine / 2 - 1);
        p.drawRect(r);
    };
    picFrameRange_->released = [this](QMouseEvent* e) { stripMouseUp(e->position()); };

    // The markers get no position here: rearrangeAll sets their y and ShowFrame their x, each
    // keeping the other coordinate.
    auto marker = [this](const char* name, const QColor& colour, const QString& letter) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        b->setIcon(markerPicture(colour, letter));
        b->setIconSize(QSize(kMarkerWidth - 4, kMarkerHeight - 4));
        b->resize(kMarkerWidth, kMarkerHeight);
        return b;
    };
    picStart_ = marker("picStart", kStartColour, QStringLiteral("1"));
    picEnd_ = marker("picEnd", kEndColour, QStringLiteral("2"));
    connect(picStart_, &QToolButton::clicked, this, [this] { picStart_Click(); });
    connect(picEnd_, &QToolButton::clicked, this, [this] { picEnd_Click(); });

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("picFocus"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(kFocusBorder);
    frame->setStyleSheet(QStringLiteral("QFrame#picFocus { background: rgb(235, 235, 235); }"));
    picFocus_ = frame;

    picFocusInner_ = new View(picFocus_, QStringLiteral("picFocusInner"), &focus_);
    picFocusInner_->overlay = [this](QPainter& p) {
        if (!outlineShown_)
            return;
        // shpSelect: a dotted line in the window-text colour.
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so the
        // last column and row are taken off to stay within the outline.
        p.drawRect(outline_.adjusted(0, 0, -1, -1));
    };
    picFocusInner_->pressed = [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton)
            focusMouseDown(e->position());
    };
    picFocusInner_->moved = [this](QMouseEvent* e) { focusMouseMove(e->position(), e->buttons() != Qt::NoButton); };
    picFocusInner_->released = [this](QMouseEvent* e) { focusMouseUp(e->position()); };
    picFocusInner_->doubleClicked = [this](QMouseEvent*) { focusDoubleClick(); };

    // The index is the corner number that followHandle and grabHandlePlaces use: top-left,
    // top-right, bottom-left, bottom-right. Corners 0 and 3 share the falling diagonal, 1 and 2
    // the rising one, hence the two cursors. A grabMode_ of 4 means that no handle is held.
    for (int i = 0; i < 4; ++i) {
        auto* handle = new View(picFocusInner_, QStringLiteral("picGrab_%1").arg(i), nullptr);
        handle->overlay = [handle](QPainter& p) {
            p.fillRect(handle->rect(), kHandleColour);
            p.setPen(Qt::black);
            p.drawRect(handle->rect().adjusted(0, 0, -1, -1));
        };
        handle->resize(kGrabSize, kGrabSize);
        handle->setCursor(i == 0 || i == 3 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        handle->pressed = [this, i](QMouseEvent* e) {
            if (e->button() == Qt::LeftButton)
                grabMouseDown(i);
        };
        handle->released = [this](QMouseEvent*) { grabMode_ = 4; };
        handle->hide();
        picGrab_[std::size_t(i)] = handle;
    }

    picPreview_ = new View(this, QStringLiteral("picPreview"), &preview_);
    picPreview_->hide();
}

void frmInblitweezard::buildTipBox()
{
    tipBox1_ = new tavpim::tipBox(this);
    tipBox1_->setObjectName(QStringLiteral("tipBox1"));
    tipBox1_->initialise();
    tipBox1_->setText(QString()); // the guidance is a label of its own
    tipBox1_->resize(kTipWidth, kTipHeight);
    lblGuidance_ = new QLabel(tipBox1_);
    lblGuidance_->setObjectName(QStringLiteral("lblGuidance"));
    lblGuidance_->setWordWrap(true);
    lblGuidance_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGuidance_->setGeometry(12, 10, kTipWidth - 44, kTipHeight - 40);
    lblVideo_ = new QLabel(tipBox1_);
    lblVideo_->setObjectName(QStringLiteral("lblVideo"));
    lblVideo_->setTextFormat(Qt::RichText);
    lblVideo_->setGeometry(12, kTipHeight - 28, kTipWidth - 24, 20);
    connect(lblVideo_, &QLabel::linkActivated, this, [this] {
        try {
            lblVideo_Click();
        } catch (...) {
        }
    });
    cmdTipClose_ = new QToolButton(tipBox1_);
    cmdTipClose_->setObjectName(QStringLiteral("cmdTipClose"));
    cmdTipClose_->setAutoRaise(true);
    cmdTipClose_->setText(QStringLiteral("\u00D7"));
    cmdTipClose_->setGeometry(kTipWidth - 28, 6, 22, 22);
    connect(cmdTipClose_, &QToolButton::clicked, tipBox1_, &QWidget::hide);
}

bool frmInblitweezard::ShowFor(QWidget* owner, Host host)
{
    // The dialog lives on this stack frame, and exec() returns only after it closes, so applied_
    // can still be read before it is destroyed. The geometry is set first so that the window opens
    // at full size.
    frmInblitweezard window(std::move(host), owner);
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window.setGeometry(screen->availableGeometry());
    window.exec();
    return window.applied_;
}

QString frmInblitweezard::helpMoviePath()
{
    return help::resolveMovie(win::programFolder(), help::kInbetweeningMovie);
}

void frmInblitweezard::LoadLanguage()
{
    cmdExit_->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnExit")));
    toolbarButtons_[kPreview - 1]->setText(movalo::Caption(kSection, QStringLiteral("BtnPreview")));
    toolbarButtons_[kApply - 1]->setText(movalo::Caption(kSection, QStringLiteral("BtnApply")));
    toolbarButtons_[kCancel - 1]->setText(movalo::Caption(kSection, QStringLiteral("BtnCancel")));
    lblGuidance_->setText(movalo::Caption(kSection, QStringLiteral("TipBox")));
    // The link target is only a token that makes the label emit linkActivated; the connected
    // handler ignores it. The caption is escaped because the label shows rich text, where a < or &
    // would be read as markup.
    lblVideo_->setText(QStringLiteral("<a href=\"movie\">%1</a>")
                           .arg(movalo::Caption(kSection, QStringLiteral("WatchVideo")).toHtmlEscaped()));
}

void frmInblitweezard::lblVideo_Click()
{
    frmVideos::openInbetweeningMovie(this);
}

// --- Layout --------------------------------------------------------------------------------------------------------

void frmInblitweezard::rearrangeAll()
{
    // Recomputes everything that depends on the window size. The surfaces are replaced by new ones
    // and lose their contents, so the caller must draw the background, the strip and the focus
    // view again, as resizeEvent does. A negative frame count is taken as 0.
    frameCount_ = static_cast<short>(std::max(0, host_.frameCount));
    // The row's size hint leaves out the exit button, so its height is compared separately.
    Toolbar1_->setGeometry(0, 0, width(), std::max(Toolbar1_->sizeHint().height(), cmdExit_->height()));
    cmdExit_->move(Toolbar1_->width() - cmdExit_->width() - kExitInset,
                   (Toolbar1_->height() - cmdExit_->height()) / 2);
    // Left empty until SetImages assigns it again, because setting the rectangles in resizeEvent
    // calls previewTween before the new strip has been composed.
    stripPicture_ = raster::Surface();

    movalo::tween::LayoutInput in;
    in.innerWidth = width();
    in.innerHeight = height();
    in.toolbarHeight = Toolbar1_->height();
    in.frameCount = frameCount_;
    in.thumbWidth = host_.thumbSize.width();
    in.thumbHeight = host_.thumbSize.height();
    in.markerHeight = kMarkerHeight;
    in.focusBorder = picFocus_->frameWidth();
    in.pictureWidth = host_.pictureWidth;
    in.pictureHeight = host_.pictureHeight;
    layout_ = movalo::tween::arrange(in);

    picFrameRange_->setGeometry(layout_.strip);
    strip_ = raster::Surface(layout_.strip.width(), layout_.strip.height());
    picStart_->move(picStart_->x(), layout_.markerTop);
    picEnd_->move(picEnd_->x(), layout_.markerTop);
    picFocus_->setGeometry(layout_.focus);
    // focusInner counts from inside the border, while a child widget is placed from the frame's
    // outer corner, so the contents offset is added.
    picFocusInner_->setGeometry(layout_.focusInner.translated(picFocus_->contentsRect().topLeft()));
    focus_ = raster::Surface(layout_.focusInner.width(), layout_.focusInner.height());
    for (raster::Surface* s : {&picBG_, &picFore_, &picMask_, &picBuffer_})
        *s = raster::Surface(layout_.thumbWidth, layout_.thumbHeight);
}

void frmInblitweezard::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    try {
        rearrangeAll();
        tipBox1_->move(10, height() - tipBox1_->height() - 10);
        // Only when both frames are still -1 does the else branch set up the first view: frame 0,
        // the last frame and a square from 50 to 150 in focus-view pixels. With a single frame the
        // second ShowFrame meets startFrame_ and turns to picStart_Click, so endFrame_ stays -1.
        if (startFrame_ != -1 || endFrame_ != startFrame_) {
            ShowFrame(startFrame_, 0);
            ShowFrame(endFrame_, 1);
        } else {
            ShowFrame(0, 0);
            ShowFrame(frameCount_ - 1, 1);
            SetStartRect(50, 50, 150, 150);
            SetEndRect(50, 50, 150, 150);
            // Setting the rectangles may have left the end frame in the focus view; this brings
            // the start frame back.
            ShowFrame(0, 0);
        }
        // Must come before SetImages, which composes each thumbnail over picBG_, and after
        // rearrangeAll, which has just replaced that surface.
        if (!host_.background.isNull())
            raster::drawPicture(picBG_, host_.background, picBG_.bounds());
        SetImages();
        MarkChosenFrame();
        // The strip shows the run from the start, not only after the first change of a rectangle.
        previewTween();
        tipBox1_->raise();
    } catch (...) {
    }
}

void frmInblitweezard::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The window has no system frame, so it draws its own thin border.
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmInblitweezard::refreshViews()
{
    picFrameRange_->update();
    picFocusInner_->update();
}

// --- Frames and thumbnails -----------------------------------------------------------------------------------------

bool frmInblitweezard::loadFrame(int frame, raster::Surface& mask, raster::Surface& fore) const
{
    // Returns false for a negative number, a missing mask or a picture that doesn't load. The
    // output surfaces are assigned only after both pictures have loaded, so those failures leave
    // them as they were.
    if (frame < 0)
        return false;
    const QString maskName = raster::joinFolder(host_.folder, tavx::frameMaskName(frame));
    if (!QFile::exists(maskName))
        return false;
    const raster::Picture m = raster::loadPicture(maskName);
    const raster::Picture f = raster::loadPicture(raster::joinFolder(host_.folder, tavx::frameForegroundName(frame)));
    if (m.isNull() || f.isNull())
        return false;
    mask = m.toSurface();
    fore = f.toSurface();
    return !mask.isNull() && !fore.isNull();
}

void frmInblitweezard::compilePicture()
{
    // Composes whatever picMask_ and picFore_ hold at the moment over picBG_; SetImages must fill
    // those two before each call.
    picBuffer_.clear();
    tavx::FrameBase base;
    base.picture = &picBG_;
    tavx::composeFrame(picBuffer_, QRect(0, 0, picBuffer_.width(), picBuffer_.height()), base, picMask_, picFore_);
}

void frmInblitweezard::SetImages()
{
    strip_ = raster::Surface(layout_.strip.width(), layout_.strip.height());
    raster::Surface mask, fore;
    for (int i = 0; i < frameCount_; ++i) {
        if (loadFrame(i, mask, fore)) {
            raster::drawPicture(picMask_, raster::Picture(mask.image()), picMask_.bounds());
            raster::drawPicture(picFore_, raster::Picture(fore.image()), picFore_.bounds());
        } else {
            // Without this the thumbnail of the frame before would be repeated in the slot of a
            // frame that can't be loaded.
            picMask_.clear();
            picFore_.clear();
        }
        compilePicture();
        raster::bitBlt(strip_, layout_.slotWidth * i, 0, layout_.thumbWidth, layout_.thumbHeight, picBuffer_, 0, 0,
                       raster::Rop::SrcCopy);
    }
    stripPicture_ = strip_;
    picFrameRange_->update();
}

void frmInblitweezard::ShowFrame(int frame, int which)
{
    // Shows a frame in the focus view and makes it the start (which 0) or the end (which 1). The
    // mask goes first: as in the Windows raster operations of those names, MergePaint turns the
    // view white where the mask is black, and SrcAnd then lets the foreground colours through
    // there. If the frame can't be loaded, the view stays cleared but the frame is still chosen.
    focus_.clear();
    raster::Surface mask, fore;
    if (loadFrame(frame, mask, fore)) {
        raster::stretchBlt(focus_, 0, 0, focus_.width(), focus_.height(), mask, 0, 0, mask.width(), mask.height(),
                           raster::Rop::MergePaint);
        raster::stretchBlt(focus_, 0, 0, focus_.width(), focus_.height(), fore, 0, 0, fore.width(), fore.height(),
                           raster::Rop::SrcAnd);
    }
    picFocusInner_->update();
    // Choosing the other end's frame switches to editing that end: the two frames never become one.
    if (which == 0 && frame == endFrame_) {
        // The click handler calls ShowFrame again, for the end frame, and that call paints the
        // view anew. The recursion stops because startFrame_ and endFrame_ differ; if they were
        // ever equal, the two click handlers would call each other without end.
        picEnd_Click();
        return;
    }
    if (which == 1 && frame == startFrame_) {
        picStart_Click();
        return;
    }
    QToolButton* marker = which == 0 ? picStart_ : picEnd_;
    (which == 0 ? startFrame_ : endFrame_) = static_cast<short>(frame);
    // Comes after the frame has been stored, since MarkChosenFrame reads startFrame_ or endFrame_
    // to find the slot.
    if (which == editingEnd_)
        MarkChosenFrame();
    marker->move(movalo::tween::markerLeft(layout_.strip.x(), layout_.strip.width(), frameCount_, frame,
                                           layout_.slotWidth, marker->width()),
                 marker->y());

    // The end frame shows the start area pasted at the end rectangle, as Apply will make it.
    const tavx::SelectionRect& s = startRect_;
    // Four zeros mean that no start rectangle has been set yet, so there is nothing to paste.
    if (which != 1 || (s.Left == 0 && s.Top == 0 && s.Right == 0 && s.Bottom == 0))
        return;
    // While a handle is dragged past the opposite corner the edges are out of order and a size can
    // be negative; the paste is then skipped.
    const int w = endRect_.Right - endRect_.Left;
    const int h = endRect_.Bottom - endRect_.Top;
    raster::Surface startMask, startFore;
    if (w < 1 || h < 1 || !loadFrame(startFrame_, startMask, startFore))
        return;
    // The rectangles are in focus-view pixels but the loaded frame is in picture pixels. With a
    // picture 800 wide in a view of 400, a left edge of 50 reads from 100 and a width of 100
    // becomes 200.
    const float scale = float(host_.pictureWidth) / float(std::max(1, focus_.width()));
    const int sx = nearest(s.Left * double(scale));
    const int sy = nearest(s.Top * double(scale));
    const int sw = nearest((s.Right - s.Left) * double(scale));
    const int sh = nearest((s.Bottom - s.Top) * double(scale));
    picSelMask_ = raster::Surface(w, h);
    picSelFore_ = raster::Surface(w, h);
    // Stretching from sw x sh to w x h makes the pasted area take the end rectangle's size, so a
    // larger end rectangle shows it enlarged.
    raster::stretchBlt(picSelMask_, 0, 0, w, h, startMask, sx, sy, sw, sh, raster::Rop::SrcCopy);
    raster::stretchBlt(picSelFore_, 0, 0, w, h, startFore, sx, sy, sw, sh, raster::Rop::SrcCopy);
    raster::bitBlt(focus_, endRect_.Left, endRect_.Top, w, h, picSelMask_, 0, 0, raster::Rop::MergePaint);
    raster::bitBlt(focus_, endRect_.Left, endRect_.Top, w, h, picSelFore_, 0, 0, raster::Rop::SrcAnd);
}

void frmInblitweezard::setEditingEnd(int which)
{
    editingEnd_ = which ? 1 : 0;
    MarkChosenFrame();
}

void frmInblitweezard::MarkChosenFrame()
{
    // Must run again whenever the edited end, its frame or the layout changes, because
    // chosenFrame_ is a stored copy that the strip's overlay both draws and compares with.
    const int f = editingEnd_ == 1 ? endFrame_ : startFrame_;
    chosenFrame_ = QRect(movalo::tween::slotLeft(layout_.strip.width(), frameCount_, f), 0, layout_.slotWidth,
                         layout_.slotHeight);
    picFrameRange_->update();
}

void frmInblitweezard::picStart_Click()
{
    // The edited end is switched first, because SetStartRect and SetEndRect read editingEnd_ to
    // decide which frame to show and whose outline to place. SetStartRect also copies the
    // rectangle to the end, so coming back to the start puts the end rectangle on top of it again.
    setEditingEnd(0);
    chosenIsEnd_ = false;
    SetStartRect(startRect_.Left, startRect_.Top, startRect_.Right, startRect_.Bottom);
    ShowFrame(startFrame_, 0);
}

void frmInblitweezard::picEnd_Click()
{
    // Unlike picStart_Click, this leaves the other rectangle alone: SetEndRect changes only
    // endRect_ and the steps derived from it.
    setEditingEnd(1);
    chosenIsEnd_ = true;
    SetEndRect(endRect_.Left, endRect_.Top, endRect_.Right, endRect_.Bottom);
    ShowFrame(endFrame_, 1);
}

void frmInblitweezard::stripMouseUp(QPointF p)
{
    if (previewRunning())
        return;
    // The click applies to the end being edited. If it hits the other end's frame, ShowFrame
    // switches the editing to that end instead, so the steps are worked out only afterwards, from
    // the frames that result.
    ShowFrame(movalo::tween::frameFromX(nearest(p.x()), layout_.slotWidth, frameCount_), editingEnd_);
    // A new frame distance gives new steps: the strip previews the run between the frames now chosen.
    rectStep_ = movalo::tween::rectStep(startRect_, endRect_, startFrame_, endFrame_);
    previewTween();
}

// --- Rectangles ----------------------------------------------------------------------------------------------------

void frmInblitweezard::SetStartRect(int l, int t, int r, int b)
{
    // The end rectangle follows every change of the start, which makes all steps 0 until the end
    // is edited by itself. The outline is placed here only while the start is edited; otherwise
    // SetEndRect has already placed it.
    startRect_ = {l, t, r, b};
    SetEndRect(l, t, r, b);
    if (editingEnd_ == 0)
        PlaceSelectionShape(l, t, r, b, true);
}

void frmInblitweezard::SetEndRect(int l, int t, int r, int b)
{
    // Stored before anything else, because rectStep needs the new edges and ShowFrame uses them to
    // paste the start area.
    endRect_ = {l, t, r, b};
    rectStep_ = movalo::tween::rectStep(startRect_, endRect_, startFrame_, endFrame_);
    previewTween();
    if (editingEnd_ == 0) {
        ShowFrame(startFrame_, 0);
    } else {
        ShowFrame(endFrame_, 1);
        PlaceSelectionShape(l, t, r, b, true);
    }
}

void frmInblitweezard::PlaceSelectionShape(int x1, int y1, int x2, int y2, bool showHandles)
{
    outline_ = movalo::tween::outlineOf({x1, y1, x2, y2});
    outlineShown_ = true;
    // False while a handle is being dragged: the handles are hidden then and return on release.
    if (showHandles)
        PlaceGrabHandles();
    picFocusInner_->update();
}

void frmInblitweezard::PlaceGrabHandles()
{
    const auto places = movalo::tween::grabHandlePlaces(outline_, picGrab_[0]->width(), picGrab_[0]->height(),
                                                        picFocusInner_->width(), picFocusInner_->height());
    for (std::size_t i = 0; i < 4; ++i) {
        picGrab_[i]->move(places[i]);
        picGrab_[i]->show();
    }
}

void frmInblitweezard::HideGrabHandles()
{
    for (QWidget* h : picGrab_)
        h->hide();
}

// --- Mouse on the focus view ---------------------------------------------------------------------------------------

void frmInblitweezard::focusMouseDown(QPointF p)
{
    // The position is kept after the press as well, because focusDoubleClick tests it instead of
    // its own event. A press outside the outline, or exactly on its edge, starts no drag.
    lastX_ = nearest(p.x());
    lastY_ = nearest(p.y());
    if (movalo::tween::isInsideSelection(outline_, lastX_, lastY_))
        dragging_ = true;
}

void frmInblitweezard::focusMouseMove(QPointF p, bool buttonHeld)
{
    if (!buttonHeld)
        return;
    // Moving changes only outline_; startRect_ or endRect_ gets the new place in focusMouseUp.
    // With the pointer at 120 and an outline 100 wide, the left edge goes to 70.
    if (dragging_) {
        // The outline's centre follows the pointer, even beyond the view.
        outline_.moveTo(nearest(p.x() - outline_.width() / 2.0), nearest(p.y() - outline_.height() / 2.0));
        picFocusInner_->update();
    } else if (grabMode_ != 4) {
        // Here the rectangle is stored on every move, with its edges possibly out of order.
        // Release replaces it with the ordered edges of the outline.
        const tavx::SelectionRect r = movalo::tween::followHandle(outline_, grabMode_, nearest(p.x()), nearest(p.y()));
        (editingEnd_ == 0 ? startRect_ : endRect_) = r;
        PlaceSelectionShape(r.Left, r.Top, r.Right, r.Bottom, false);
    }
}

void frmInblitweezard::focusMouseUp(QPointF)
{
    // Both modes end before the rectangle is set, so a later move can't continue the old drag.
    grabMode_ = 4;
    dragging_ = false;
    // The outline is the result of a move as well as of a resize, so both end here. Its size is
    // added to its corner, turning (50, 50) with 100 x 100 into the edges 50, 50, 150, 150.
    // Setting the rectangle also renews the steps and the strip preview.
    const QRect o = outline_;
    if (editingEnd_ == 0)
        SetStartRect(o.x(), o.y(), o.x() + o.width(), o.y() + o.height());
    else
        SetEndRect(o.x(), o.y(), o.x() + o.width(), o.y() + o.height());
    PlaceGrabHandles();
    // Ends the hold on the mouse taken in grabMouseDown; without it the focus view would go on
    // receiving all mouse input.
    picFocusInner_->releaseMouse();
}

void frmInblitweezard::focusDoubleClick()
{
    // Switches to the other end, but only if the last recorded press was inside the outline.
    if (!movalo::tween::isInsideSelection(outline_, lastX_, lastY_))
        return;
    if (editingEnd_ == 1)
        picStart_Click();
    else
        picEnd_Click();
}

void frmInblitweezard::grabMouseDown(int i)
{
    // Set before the focus view takes the mouse, so that the moves it receives go to the resizing
    // branch of focusMouseMove. The handles stay hidden until the release, when they are placed at
    // the new corners.
    grabMode_ = i;
    HideGrabHandles();
    // Hiding the pressed handle ends its own hold on the mouse: the focus view takes it explicitly.
    picFocusInner_->grabMouse();
}
