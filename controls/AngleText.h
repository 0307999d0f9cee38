#pragma once
// An angle entry: a text box with the number of degrees, a degree sign and a dial whose needle shows the angle.
#include "controls/KitControl.h"

#include <optional>

class QLineEdit;

namespace tavpim {

class AngleText : public KitControl {
    Q_OBJECT
public:
    explicit AngleText(QWidget* parent = nullptr);

    // The stored angle behind Value; writing it directly touches neither the text nor the dial.
    int lngValue = 0;
    // True from a press on the dial to its release.
    bool blnMouseDown = false;

    int Value() const { return lngValue; }
    void setValue(int value);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);

    QLineEdit* text1() const { return text1_; }
    QWidget* picture1() const { return picture1_; }
    // A whole number of degrees from text, or none when the text is no number that fits 32 bits.
    static std::optional<int> numericValue(const QString& text);
    // The angle (degrees, unrounded) the dial gives a pointer at (x, y) of its own pixels.
    static double dialAngle(double x, double y);

protected:
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterEvent(QObject* watched, QEvent* event);
    void textChanged(const QString& text);
    void paintDial();
    void dialMoved(QPointF p);
    QSize fixedSize() const;

    QLineEdit* text1_;
    QWidget* picture1_;
};

} // namespace tavpim
