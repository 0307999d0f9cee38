#pragma once
// A notice panel in tooltip colours: a rounded box with an optional picture and a wrapping text.
#include "controls/KitControl.h"
#include "controls/StdFont.h"
#include "platform/raster/Surface.h"

#include <QImage>
#include <memory>

class QLabel;
class QPlainTextEdit;

namespace tavpim {

class tipBox : public KitControl {
    Q_OBJECT
public:
    explicit tipBox(QWidget* parent = nullptr);

    // The text wraps inside the box.
    QString shownText() const override { return text_; }
    bool showsPicture() const override { return !picture_.isNull(); }

    // The stored text, line breaks written as "<B>"; setting turns "<CR>" into "<B>".
    QString Text() const { return text_; }
    void setText(const QString& text);

    QImage Picture() const { return picture_; }
    void setPicture(const QImage& picture);

    // The shared font object; setting nothing leaves the font as it was.
    std::shared_ptr<StdFont> Font() const { return font_; }
    void setFont(std::shared_ptr<StdFont> font);
    using QWidget::setFont;

    // Draws the rounded box anew.
    void Refresh();

    // The left edge of the text: past the picture when there is one.
    int textLeft() const;

protected:
    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutControl();
    void applyFont();
    // Follows the attributes the host changes on the font object.
    void watchFont();

    QString text_;
    QImage picture_;
    std::shared_ptr<StdFont> font_;
    QMetaObject::Connection fontWatch_;
    raster::Surface surface_;
    QLabel* imgPicture_;
    QLabel* lblTip_;
    QPlainTextEdit* txtTip_;
};

} // namespace tavpim
