#pragma once
// The in-betweening wizard: the child picks a start and an end frame and an area on each; the preview shows the
// area moving over the frames between and Apply has the editor's in-between control draw them.
#include "canvas/CanvasTypes.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Surface.h"
#include "tools/TweenGeometry.h"

#include <QDialog>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QTimer;
class QToolButton;
namespace tavpim {
class tipBox;
}

class frmInblitweezard : public QDialog {
    Q_OBJECT
public:
    // What the wizard needs of the editor that shows it.
    struct Host {
        int frameCount = 0;
        QString folder; // the working folder with the frame file pairs
        int pictureWidth = 0;
        int pictureHeight = 0;
        raster::Picture background; // null for none
        QSize thumbSize{102, 64};   // the editor's thumbnail, whose proportions one slot takes
        // Runs the in-between control over the frames; false with the reason when it stopped.
        std::function<bool(short startFrame, short endFrame, const tavx::SelectionRect& startSel,
                           const tavx::SelectionRect& endSel, int width, int height, const QString& folder,
                           QString* error)>
            transition;
        std::function<void(const QString& caption)> startProgress;
        // After a run that stopped: ends the progress, redraws the strip and reloads the shown frame.
        std::function<void()> afterFailure;
        // Shows a problem to the user; a message box unless replaced.
        std::function<void(QWidget* window, const QString& text)> report;
    };

    static constexpr int kGrabSize = 25;
    static constexpr int kPreviewInterval = 300;

    explicit frmInblitweezard(Host host, QWidget* parent = nullptr);
    ~frmInblitweezard() override;

    // Shows the wizard modally over the whole screen; true when Apply ran the in-between.
    static bool ShowFor(QWidget* owner, Host host);
    // The help movie on in-betweening, or empty when the program has none.
    static QString helpMoviePath();
    // What the user is told when the in-between stopped part way.
    static QString FailureText();

    void SetImages();
    void ApplyInbetween();
    void LoadLanguage();

    // The state the window edits.
    short FrameCount() const { return frameCount_; }
    short StartFrame() const { return startFrame_; }
    short EndFrame() const { return endFrame_; }
    int EditingEnd() const { return editingEnd_; }
    void setEditingEnd(int which);
    const tavx::SelectionRect& StartRect() const { return startRect_; }
    const tavx::SelectionRect& EndRect() const { return endRect_; }
    const tavx::SelectionRect& RectStep() const { return rectStep_; }
    const movalo::tween::Layout& layout() const { return layout_; }
    int GrabMode() const { return grabMode_; }
    bool applied() const { return applied_; }
    bool previewRunning() const;
    int PreviewIndex() const { return previewIndex_; }
    // The outline of the rectangle being edited, in focus-view pixels.
    QRect selectionOutline() const { return outline_; }
    // What the strip, the focus view and the preview show.
    const raster::Surface& stripImage() const { return strip_; }
    const raster::Surface& focusImage() const { return focus_; }
    const raster::Surface& previewImage() const { return preview_; }

    void ShowFrame(int frame, int which);
    void SetStartRect(int l, int t, int r, int b);
    void SetEndRect(int l, int t, int r, int b);
    void picStart_Click();
    void picEnd_Click();
    void StartPreview();
    void StopPreview();
    void tmrPreview_Timer();

    // The focus view's mouse, in its own pixels.
    void focusMouseDown(QPointF p);
    void focusMouseMove(QPointF p, bool buttonHeld);
    void focusMouseUp(QPointF p);
    void focusDoubleClick();
    void grabMouseDown(int i);
    void stripMouseUp(QPointF p);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class View;

    void buildToolbar();
    void buildViews();
    void buildTipBox();
    void rearrangeAll();
    void compilePicture();
    void MarkChosenFrame();
    void PlaceSelectionShape(int x1, int y1, int x2, int y2, bool showHandles);
    void PlaceGrabHandles();
    void HideGrabHandles();
    void previewTween();
    void lblVideo_Click();
    // Loads a frame's mask and foreground; a missing or unreadable file gives false (a blank frame).
    bool loadFrame(int frame, raster::Surface& mask, raster::Surface& fore) const;
    void refreshViews();

    Host host_;
    movalo::tween::Layout layout_;
    short frameCount_ = 0;
    short startFrame_ = -1;
    short endFrame_ = -1;
    int editingEnd_ = 0;
    tavx::SelectionRect startRect_;
    tavx::SelectionRect endRect_;
    tavx::SelectionRect rectStep_;
    int grabMode_ = 4;
    bool dragging_ = false;
    int lastX_ = 0;
    int lastY_ = 0;
    int previewIndex_ = 0;
    bool applied_ = false;
    QRect outline_;
    bool outlineShown_ = false;
    bool chosenIsEnd_ = false; // the chosen-frame outline's colour: blue for the end, red for the start
    QRect chosenFrame_;

    // The strip's persistent picture (the thumbnails) and what it shows now.
    raster::Surface stripPicture_;
    raster::Surface strip_;
    raster::Surface focus_;
    raster::Surface preview_;
    raster::Surface picBG_, picMask_, picFore_, picBuffer_, picSelMask_, picSelFore_;

    QWidget* Toolbar1_ = nullptr;
    std::array<QToolButton*, 5> toolbarButtons_{};
    QToolButton* cmdExit_ = nullptr;
    View* picFrameRange_ = nullptr;
    QToolButton* picStart_ = nullptr;
    QToolButton* picEnd_ = nullptr;
    QFrame* picFocus_ = nullptr;
    View* picFocusInner_ = nullptr;
    std::array<QWidget*, 4> picGrab_{};
    View* picPreview_ = nullptr;
    QTimer* tmrPreview_ = nullptr;
    tavpim::tipBox* tipBox1_ = nullptr;
    QLabel* lblGuidance_ = nullptr;
    QLabel* lblVideo_ = nullptr;
    QToolButton* cmdTipClose_ = nullptr;
};
