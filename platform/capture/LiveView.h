#pragma once
// The live picture of a camera: paints the frames of its video sink over its whole area, keeps the last one,
// and reports a click. Plainly painted, so grabs of the window show it.
#include <QImage>
#include <QVideoSink>
#include <QWidget>

namespace movalo::capture {

class LiveView : public QWidget {
    Q_OBJECT

public:
    explicit LiveView(QWidget* parent = nullptr);

    QVideoSink* videoSink() { return &sink_; }
    // The picture painted now; null before the first frame.
    QImage picture() const { return picture_; }
    void clear();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QVideoSink sink_;
    QImage picture_;
};

}  // namespace movalo::capture
