#pragma once
// The developer's in-between dialog: two rectangles and two frames typed as numbers, run by the in-between control.
#include "canvas/CanvasTypes.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class frmTweenJobbie : public QDialog {
    Q_OBJECT
public:
    // Runs the in-between control over the document's frames at the document's picture size.
    using Transition = std::function<void(short startFrame, short endFrame, const tavx::SelectionRect& startSel,
                                          const tavx::SelectionRect& endSel)>;

    frmTweenJobbie(int frameCount, Transition run, QWidget* parent = nullptr);

    // Fills the boxes: the rectangle for both ends, then the first and the last frame.
    void fillBoxes(const tavx::SelectionRect& selection, int startFrame, int endFrame);
    // Runs the boxes' numbers; a box without a whole number or a frame outside the document does nothing.
    void cmdTween_Click();

private:
    int frameCount_;
    Transition run_;
    std::array<QLabel*, 10> lblDoey_{};
    std::array<QLineEdit*, 10> txtDoey_{};
    QPushButton* cmdTween_ = nullptr;
};
