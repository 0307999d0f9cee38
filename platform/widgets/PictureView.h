#pragma once
// Shows one picture at a zoom or fitted, with a rubber-band selection in picture pixels, crop, mirror, flip,
// a bounded undo and redo history of the picture, and saving as BMP.
#include <QAbstractScrollArea>
#include <QImage>
#include <QRect>

#include <deque>

namespace widgets {

class PictureView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 1000;
    static constexpr int kStartZoom = 100;
    static constexpr std::size_t kUndoDepth = 20;

    explicit PictureView(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    // Replaces the picture (kept as RGB32); the history stays, the selection goes.
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !picture_.isNull(); }

    // Keeps the current picture for undo; a new point forgets what could be redone. The oldest points drop out.
    void recordUndoPoint();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();
    void clearHistory();

    // Whole percent, held within [kMinZoom, kMaxZoom].
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // 1 fits the picture into the view (at most twice its size), 0 shows it at the zoom; either way a picture
    // smaller than the view stands in its middle.
    int fitMode() const { return fitMode_; }
    void setFitMode(int mode);

    // The selected rectangle in picture pixels; empty when nothing (or no area) is selected.
    QRect selection() const { return selection_; }
    void setSelection(const QRect& rect);
    void clearSelection();
    // Crops to the selection; false, and nothing changes, without one.
    bool crop();
    void mirror(); // left to right
    void flip();   // top to bottom
    // Scroll position in view pixels.
    void setViewPosition(int across, int down);
    QPoint viewPosition() const;

    // 24-bit BMP, the old file replaced only when the new one is whole; false with the reason.
    bool saveBmp(const QString& path, QString* error = nullptr) const;

signals:
    void pictureChanged();
    // A mouse button went down on the view.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pictureReplaced(const QImage& picture);
    double scale() const;
    QPoint origin() const; // where the picture's top left lies in the viewport (centred, or scrolled)
    QRect fittedPlace() const; // the fitted picture's place in the viewport (the shared fit rule)
    QSize shownSize() const;
    QPoint toPicture(const QPoint& viewportPoint) const;
    void updateScrollBars();

    QImage picture_;
    std::deque<QImage> undo_;
    std::deque<QImage> redo_;
    int zoom_ = kStartZoom;
    int fitMode_ = 0;
    QRect selection_;
    bool selecting_ = false;
    QPoint anchor_;
};

} // namespace widgets
