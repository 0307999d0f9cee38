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
    bool beginDrag(const QPoint& globalPos);

    QWidget* window_;
    QPointer<QWidget> grabbed_;     // the widget that received the press of a manual drag
    QPoint offset_;                 // from the window's top-left to the press, while dragging by hand
};

} // namespace widgets
