#pragma once
// Tells its host when the pointer leaves a watched control: holds the mouse capture and reports moves over it.
#include "controls/KitControl.h"

#include <QImage>
#include <QPointer>

namespace tavpim {

class MouseOut : public KitControl {
    Q_OBJECT
public:
    explicit MouseOut(QWidget* parent = nullptr);

    bool showsPicture() const override { return !icon_.isNull(); }

    // Watches aControl (replacing any earlier one) and takes the mouse capture; no control is ignored.
    void LookFor(QWidget* aControl);
    // Releases the capture and raises MouseOut, watching or not.
    void ForceMouseOut();

    bool isWatching() const { return capturing_; }
    QWidget* watched() const { return watched_; }

signals:
    void MouseDown(int Button, int Shift);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift);
    // The event MouseOut: a member cannot bear the class's own name.
    void MouseOutEvent();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void capture();
    void leave();
    QSize captureSize() const;

    QPointer<QWidget> watched_;
    bool capturing_ = false;
    QImage icon_;
};

} // namespace tavpim
