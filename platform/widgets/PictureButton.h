#pragma once
// A push button drawn as a coloured face with a picture and a caption; normal, hover and pressed pictures.
#include "platform/raster/OleColour.h"

#include <QAbstractButton>
#include <QPixmap>

namespace widgets {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Arrangement { PictureAbove, PictureLeft };

    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);
    void setPicture(const QPixmap& picture); // one picture for every state
    const QPixmap& currentPicture() const;
    void setArrangement(Arrangement a);
    void setBackColour(raster::OleColour colour);
    raster::OleColour backColour() const { return backColour_; }
    bool isHovered() const { return hovered_; }
    QSize sizeHint() const override;
    // Where the caption is drawn; a caption wider than this is cut off.
    QRect captionRect() const;

signals:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    struct Parts {
        QRect picture;
        QRect caption;
    };
    // The places of the picture and the caption, moved by shift pixels while the button is down.
    Parts parts(int shift) const;

    QPixmap normal_, hover_, pressed_;
    Arrangement arrangement_ = Arrangement::PictureAbove;
    raster::OleColour backColour_ = raster::rgb(255, 255, 255);
    bool hovered_ = false;
};

} // namespace widgets
