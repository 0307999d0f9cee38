#pragma once
// Keeps the rest of a click away from a drawing surface when the click's first half closed a dialog or a choice:
// the press that follows a press in another window within the double-click time and distance (with its moves, its
// double click and its release), and a release whose press went to another window.
#include <QObject>
#include <QPointF>

class QWidget;

namespace activex {

class StrayClicks : public QObject {
public:
    // Watches the application's mouse events for surface, whose child it becomes.
    explicit StrayClicks(QWidget* surface);
    ~StrayClicks() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* surface_;
    // The last press anywhere: whether it was in another window than the surface's, its time and place.
    bool lastPressElsewhere_ = false;
    quint64 lastPressTime_ = 0;
    QPointF lastPressAt_;
    bool swallowing_ = false; // a stray press was taken; its moves and release go with it
    bool surfacePressed_ = false; // the surface had the press of the button now held
};

} // namespace activex
