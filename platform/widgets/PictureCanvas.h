#pragma once
// A picture box that keeps what is drawn on it: a back colour, an optional picture drawn unscaled at the top left,
// and a persistent image of the widget's size holding both and every drawing since. It reports the mouse and
// leaves what a press means to its window.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace widgets {

class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    QColor backColour() const { return back_; }
    // Sets the colour and clears the image to it (the picture is drawn again).
    void setBackColour(const QColor& colour);

    // The picture under the drawing; a null picture for none. Setting it clears the image to the back colour
    // with the picture at the top left.
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

    // The persistent image, as large as the widget.
    const QImage& image() const;
    // Clears the drawing: the back colour with the picture at the top left.
    void cls();
    // Draws a picture stretched over the whole image (no smoothing, as a source copy).
    void paintPicture(const QImage& picture);

    // The pen for dot() and lineTo(): pixels wide, round ends, without smoothing.
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return drawWidth_; }
    void setForeColour(const QColor& colour) { fore_ = colour; }
    QColor foreColour() const { return fore_; }
    // A round dot of the pen's width at p, which becomes the current position.
    void dot(QPoint p);
    // A line from the current position to p, which becomes the current position.
    void lineTo(QPoint p);
    QPoint currentPosition() const { return current_; }

signals:
    void MouseDown(Qt::MouseButton button, QPoint position);
    // buttons: every button held during the move.
    void MouseMove(Qt::MouseButtons buttons, QPoint position);
    void MouseUp(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage cleared(QSize size) const;
    // A hidden widget gets its resize event only when shown: the image follows the size at every use.
    void fitImage() const;

    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QImage picture_;
    mutable QImage image_;
    int drawWidth_ = 1;
    QPoint current_;
};

} // namespace widgets
