// The input side's wiring: events from the view, the handles and the text box, the end of every mouse action,
// keys and the text tool's commit.
#include "canvas/CanvasInput.h"

#include "canvas/CanvasTavx.h"
#include "canvas/CanvasView.h"

#include "platform/activex/EventGuard.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/StrayClicks.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Text.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace tavx {

namespace {

// Turns Qt events from the canvas, its view, the eight handles and the text box into tool calls,
// and finishes each mouse action. Mouse events on a handle or the text box pass through
// filterEvent, which maps moves and releases into view pixels and hands them to viewMouseMove and
// viewMouseUp. Those send the selection tool to the selection code and other known tools to the
// drawing code. A release that is not a menu click ends in endMouseAction, which gives the mouse
// back, tells the host and then calls UndoAdd.
constexpr int kKeyZ = 90;
constexpr int kKeyX = 88;
constexpr int kKeyC = 67;
constexpr int kKeyV = 86;
constexpr int kKeyEnter = 13;

// Qt's letter keys already have the codes above (Qt::Key_Z is 90), so they pass unchanged. Only
// the two Enter keys, which lie far outside that range in Qt, are folded to 13.
int keyCode(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return kKeyEnter;
    return e->key();
}

} // namespace

CanvasInput::CanvasInput(CanvasTavx& canvas) : QObject(&canvas), canvas_(canvas)
{
    // The children are found by object name, so the canvas must have created and named them before
    // this object is made.
    view_ = canvas.findChild<CanvasView*>(QStringLiteral("picInner"));
    shpSelection_ = canvas.findChild<QFrame*>(QStringLiteral("shpSelection"));
    txtInput_ = canvas.findChild<QLineEdit*>(QStringLiteral("txtInput"));
    Q_ASSERT(view_ && shpSelection_ && txtInput_);
    // Tracking also sends moves with no button held; viewMouseMove returns on Button 0 before a
    // tool sees them.
    view_->setMouseTracking(true);
    view_->setFocusPolicy(Qt::ClickFocus);
    view_->installEventFilter(this);
    // A double click that closed a dialog or a menu over the canvas draws nothing with its second half.
    new activex::StrayClicks(view_);
    canvas.installEventFilter(this);
    txtInput_->installEventFilter(this);
    // The outline is drawn over the view and lets the mouse through to it.
    shpSelection_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpSelection_->setStyleSheet(QStringLiteral("QFrame { border: 1px dotted #404040; background: transparent; }"));
    // Indexes run top left, top, top right, left, right, bottom left, bottom, bottom right.
    // ShowSelectionHandles and handleMouseDown rely on the same order.
    static const Qt::CursorShape kHandleCursors[kHandleCount] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};
    for (int i = 0; i < kHandleCount; ++i) {
        QWidget* tab = canvas.findChild<QWidget*>(QStringLiteral("picTabs%1").arg(i));
        Q_ASSERT(tab);
        tab->setCursor(kHandleCursors[i]);
        tab->installEventFilter(this);
        picTabs_[static_cast<std::size_t>(i)] = tab;
    }
    resetHeldPiece();
}

bool CanvasInput::eventFilter(QObject* watched, QEvent* event)
{
    return activex::guardEvent([&] { return filterEvent(watched, event); });
}

bool CanvasInput::filterEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease && (watched == view_ || watched == &canvas_ || watched == txtInput_)) {
        const auto* e = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases; without this test, holding Ctrl+Z would undo step
        // after step.
        if (e->isAutoRepeat())
            return false;
        keyUp(keyCode(e), activex::shiftCode(e->modifiers()));
        // Consumed, because an ignored key would travel up to the canvas, which is filtered too,
        // and run the command twice.
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The view's own mouse handlers call the tools; here come presses on the handles and the text box.
    if (widget == nullptr || widget == view_ || widget == &canvas_)
        return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    const int shift = activex::shiftCode(e->modifiers());
    if (type == QEvent::MouseButtonPress) {
        if (widget == txtInput_) {
            textBoxMouseDown();
            // The line edit still gets the press, so that it can take the focus and set its caret.
            return false;
        }
        for (int i = 0; i < kHandleCount; ++i)
            if (widget == picTabs_[static_cast<std::size_t>(i)])
                handleMouseDown(i);
        return true;
    }
    // Until a press has set textDragging_, moves and releases over the box belong to the line
    // edit.
    if (widget == txtInput_ && !textDragging_)
        return false;
    // The view holds the mouse from a press to the release, also for presses on a handle or the text box.
    const QPointF p = QPointF(widget->mapTo(view_, e->position().toPoint()));
    const float x = static_cast<float>(p.x());
    const float y = static_cast<float>(p.y());
    // A move has no button of its own in Qt, so it passes the buttons held; a release passes the
    // one that went up.
    switch (type) {
    case QEvent::MouseMove:
        viewMouseMove(activex::mouseButtonsCode(e->buttons()), shift, x, y);
        break;
    default:
        viewMouseUp(activex::mouseButtonCode(e->button()), shift, x, y);
        break;
    }
    return true;
}

// Guards the three view handlers: a tool value missing from this list is shown by number and
// reaches no tool code. A new tool has to be added here before its mouse handling can run.
bool CanvasInput::unknownTool() const
{
    switch (canvas_.SelectedTool()) {
    case Tavx_Thick_Pen: case Tavx_Thin_Pen: case Tavx_Line_Tool: case Tavx_Rectangle_Tool:
    case Tavx_Hollow_Rectangle_Tool: case Tavx_Oval_Tool: case Tavx_Hollow_Oval_Tool: case Tavx_Fill_Tool:
    case Tavx_Spray_Tool: case Tavx_Eye_Dropper_Tool: case Tavx_Magic_Eraser: case Tavx_Selection_Tool:
    case Tavx_Pencil_Tool: case Tavx_Text_Tool:
        return false;
    }
    return true;
}

namespace {
void showUnknownTool(int tool)
{
    activex::messageBox(QString::number(tool), activex::vbInformation, QStringLiteral("Selected Tool"));
}
// With RightMenu off the right button works the tool like the left one, since the tools are not
// told which button was used.
bool menuClick(const CanvasTavx& c, int button) { return button == activex::kRightButton && c.RightMenu(); }
} // namespace

void CanvasInput::viewMouseDown(int Button, int, float X, float Y)
{
    if (menuClick(canvas_, Button))
        return;
    if (unknownTool()) {
        showUnknownTool(canvas_.SelectedTool());
        return;
    }
    if (canvas_.SelectedTool() == Tavx_Selection_Tool)
        selectionDown({X, Y});
    else
        toolDown({X, Y});
}

void CanvasInput::viewMouseMove(int Button, int, float X, float Y)
{
    // The menu button held does nothing, whatever the tool.
    if (menuClick(canvas_, Button))
        return;
    if (unknownTool()) {
        showUnknownTool(canvas_.SelectedTool());
        return;
    }
    if (Button == 0)
        return;
    if (canvas_.SelectedTool() == Tavx_Selection_Tool)
        selectionMove({X, Y});
    else
        toolMove({X, Y});
}

// A menu release returns before endMouseAction, so it adds no undo level and reports no change. An
// unknown tool still gets there, so a grabbed mouse is let go.
void CanvasInput::viewMouseUp(int Button, int, float X, float Y)
{
    if (menuClick(canvas_, Button)) {
        emit canvas_.MenuRequest(raster::nearest(X), raster::nearest(Y));
        return;
    }
    if (unknownTool())
        showUnknownTool(canvas_.SelectedTool());
    else if (canvas_.SelectedTool() == Tavx_Selection_Tool)
        selectionUp();
    else
        toolUp({X, Y});
    endMouseAction();
}

void CanvasInput::endMouseAction()
{
    // Only handleMouseDown and textBoxMouseDown here take the mouse explicitly; after a plain
    // press on the view there may be nothing to release.
    if (QWidget::mouseGrabber() == view_)
        view_->releaseMouse();
    emit canvas_.PictureUpdated();
    canvas_.UndoAdd();
}

void CanvasInput::emitDebug(const QString& text) { emit canvas_.DebugString(text); }

void CanvasInput::keyUp(int KeyCode, int Shift)
{
    // Ctrl has to be the only modifier: Ctrl+Shift+Z fails this test and the Enter test below, and
    // does nothing.
    if (Shift == activex::kCtrlMask) {
        switch (KeyCode) {
        case kKeyZ: canvas_.UndoRevert(); return;
        case kKeyX: Cut(); return;
        case kKeyC: Copy(); return;
        case kKeyV: Paste(); return;
        default: return;
        }
    }
    // CommitText hides the box, so a second Enter fails the visibility test and writes nothing
    // twice.
    if (KeyCode == kKeyEnter && Shift == 0 && canvas_.SelectedTool() == Tavx_Text_Tool && txtInput_->isVisible()) {
        CommitText(txtInput_->text(), txtInput_->x(), txtInput_->y());
        txtInput_->clear();
        canvas_.UpdateCanvas();
        emit canvas_.PictureUpdated();
        canvas_.UndoAdd();
    }
}

void CanvasInput::textBoxMouseDown()
{
    textDragging_ = true;
    // The view takes the mouse so that the drag goes on when the pointer leaves the small box.
    view_->grabMouse();
}

// Changes the layers only; the callers recompose afterwards. The position is divided by the zoom:
// at 200 percent a box at 40, 20 writes at 20, 10 in the picture.
void CanvasInput::CommitText(const QString& text, int left, int top)
{
    const raster::Point at{canvas_.ViewToPicture(left), canvas_.ViewToPicture(top)};
    // Both layers get the same text at the same pen position, so that the mask marks the very
    // pixels the foreground colours.
    for (auto which : {CanvasTavx::ForegroundLayer, CanvasTavx::MaskLayer}) {
        raster::Surface& layer = canvas_.layer(which);
        layer.setPenPosition(at);
        raster::drawText(layer, text);
    }
    txtInput_->hide();
}

void CanvasInput::commitPendingText()
{
    if (!txtInput_->isVisible())
        return;
    CommitText(txtInput_->text(), txtInput_->x(), txtInput_->y());
    canvas_.UpdateCanvas();
}

// State None clears floating_ without calling putBackUnderFloat, so a pasted piece stays in the
// layers as drawn.
void CanvasInput::dropSelection()
{
    SetSelectionState(None);
    selectionStart_ = selectionEnd_ = QPoint(-1, -1);
}

// A selection without a floating piece is left alone, so saving a frame does not take it away.
void CanvasInput::putDownPiece()
{
    if (floating_)
        dropSelection();
}

void CanvasInput::endSelection()
{
    // With nothing selected no state is set, so the host gets no needless SelectionState notice.
    if (state_ != None || floating_)
        dropSelection();
}

} // namespace tavx
