#pragma once
// Lets the user move a borderless window by pressing the left button on its background or on marked widgets.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <initializer_list>

class QWidget;

namespace widgets {

class CaptionDrag : public QObject {
    Q_OBJECT
public:
    // The drag lives as long as the window; presses on the window itself and on each handle start it.
    static CaptionDrag* install(QWidget* window, std::initializer_list<QWidget*> handles = {});
    void addHandle(QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CaptionDrag(QWidget* window);
    // The first move with the button held: the window manager takes the drag over when it can.
    bool handOverToSystem();

    QWidget* window_;
    QPointer<QWidget> grabbed_;     // the widget that received the press, while the button is held
    QPoint offset_;                 // from the window's top-left to the press, while dragging by hand
    bool byHand_ = false;           // the system could not take the drag over
};

} // namespace widgets
