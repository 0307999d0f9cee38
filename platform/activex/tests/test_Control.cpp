/*
 * Exercises Control through two small subclasses. Knob takes one property through initialise, save
 * and load and reads the ambient values of its host, while Faulty throws from its event handlers
 * to show that the exceptions stay inside event delivery.
 */
#include "platform/activex/Control.h"

#include "WithApplication.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace activex;

namespace {

// A control with one persisted property, as the canvas and the kit write theirs.
class Knob : public Control {
public:
    using Control::Control;
    int level() const { return level_; }
    void setLevel(int level)
    {
        level_ = level;
        // The name has to be the key used in readProperties and writeProperties, which the first
        // test checks.
        notifyPropertyChanged(QStringLiteral("Level"));
    }

protected:
    void initProperties() override { level_ = kDefaultLevel; }
    void readProperties(const PropertyBag& bag) override { level_ = bag.read(QStringLiteral("Level"), kDefaultLevel).toInt(); }
    // Passing the default lets the bag leave out a level of 5.
    void writeProperties(PropertyBag& bag) const override { bag.write(QStringLiteral("Level"), level_, kDefaultLevel); }

private:
    static constexpr int kDefaultLevel = 5;
    // Differs from kDefaultLevel, so reading 5 after initialise proves that initProperties ran.
    int level_ = 0;
};

class ControlLayer : public activextest::WithApplication {};

} // namespace

TEST_F(ControlLayer, RunsThePropertyCycleAndNotifiesWithTheBagKey)
{
    Knob knob;
    knob.initialise();
    EXPECT_EQ(knob.level(), 5);
    QSignalSpy spy(&knob, &Control::propertyChanged);
    knob.setLevel(9);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Level"));

    PropertyBag bag;
    knob.save(bag);
    Knob loaded;
    loaded.load(bag);
    EXPECT_EQ(loaded.level(), 9);
    // Back at the default, the level isn't written, and the second bag stays empty.
    knob.setLevel(5);
    PropertyBag defaults;
    knob.save(defaults);
    EXPECT_TRUE(defaults.isEmpty());
}

TEST_F(ControlLayer, AmbientPropertiesComeFromTheHost)
{
    QWidget host;
    QFont font(QStringLiteral("Arial"), 17);
    host.setFont(font);
    // The knob sets no font of its own, so the 17 points can only come from its parent.
    Knob knob(&host);
    knob.setObjectName(QStringLiteral("Knob1"));
    EXPECT_EQ(knob.ambientFont().pointSize(), 17);
    EXPECT_EQ(knob.ambientDisplayName(), QStringLiteral("Knob1"));
    EXPECT_TRUE(knob.ambientUserMode());
    knob.setAmbientUserMode(false);
    EXPECT_FALSE(knob.ambientUserMode());
}


namespace {

// A control whose handlers fail as a refused property value does; the press after the failure still counts.
class Faulty : public Control {
public:
    using Control::Control;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        // Only the first press throws; the second returns normally.
        if (++presses == 1)
            throw std::invalid_argument("Invalid property value");
    }
    void paintEvent(QPaintEvent*) override { throw std::bad_alloc(); }
    // An int isn't a std::exception, so a handler catching only that type would let this one
    // through.
    void keyPressEvent(QKeyEvent*) override { throw 380; }
};

} // namespace

TEST_F(ControlLayer, AnErrorInAHandlerSkipsTheEventInsteadOfLeavingIt)
{
    Faulty control;
    control.resize(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&control, &press));
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&control, &press));
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&control, &key));
    // Grabbing renders the widget, which runs the throwing paintEvent.
    EXPECT_NO_THROW(control.grab());
    // Both presses arrived: the first failure didn't stop later events.
    EXPECT_EQ(control.presses, 2);
}
