#pragma once
// The base of every control: the property cycle with its host, the property-changed notice and ambient properties.
#include "platform/activex/PropertyBag.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace activex {

// A widget whose handlers (mouse, key, paint, timer) run guarded: an error skips the event's action instead of
// ending the program.
class GuardedWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override;
};

class Control : public GuardedWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);

    // A new instance starts from its defaults; a loaded one reads the host's bag; saving writes into it.
    void initialise() { initProperties(); }
    void load(const PropertyBag& bag) { readProperties(bag); }
    void save(PropertyBag& bag) const { writeProperties(bag); }

    // The host's font (the parent widget's), the instance name and whether the host runs (not design time).
    QFont ambientFont() const;
    QString ambientDisplayName() const { return objectName(); }
    bool ambientUserMode() const { return userMode_; }
    void setAmbientUserMode(bool running) { userMode_ = running; }

    // What the control shows a user, for the checks that look at a window as a user does: the text it draws
    // (empty: none), whether that text is drawn whole inside the control, and whether it shows a picture.
    virtual QString shownText() const { return {}; }
    virtual bool shownTextFits() const { return true; }
    virtual bool showsPicture() const { return false; }

signals:
    // The host keeps its bag current: key is the bag key of the property that changed.
    void propertyChanged(const QString& key);

protected:
    virtual void initProperties() {}
    virtual void readProperties(const PropertyBag& bag) { Q_UNUSED(bag); }
    virtual void writeProperties(PropertyBag& bag) const { Q_UNUSED(bag); }
    void notifyPropertyChanged(const QString& key) { emit propertyChanged(key); }

private:
    bool userMode_ = true;
};

} // namespace activex
