#include "platform/activex/Control.h"

#include "WithApplication.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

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
        notifyPropertyChanged(QStringLiteral("Level"));
    }

protected:
    void initProperties() override { level_ = kDefaultLevel; }
    void readProperties(const PropertyBag& bag) override { level_ = bag.read(QStringLiteral("Level"), kDefaultLevel).toInt(); }
    void writeProperties(PropertyBag& bag) const override { bag.write(QStringLiteral("Level"), level_, kDefaultLevel); }

private:
    static constexpr int kDefaultLevel = 5;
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
    Knob knob(&host);
    knob.setObjectName(QStringLiteral("Knob1"));
    EXPECT_EQ(knob.ambientFont().pointSize(), 17);
    EXPECT_EQ(knob.ambientDisplayName(), QStringLiteral("Knob1"));
    EXPECT_TRUE(knob.ambientUserMode());
    knob.setAmbientUserMode(false);
    EXPECT_FALSE(knob.ambientUserMode());
}

