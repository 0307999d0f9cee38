/*
 * Creates controls from their identifiers and takes each through the life a host gives it:
 * initialise, save, load, resize and draw. The data function supplies one row per control, and the
 * same short name yields both the identifier and the expected class name. A control that is added
 * to the registry needs its name in that list to be covered here.
 */
#include "controls/AngleText.h"
#include "controls/BarGauge.h"
#include "controls/ControlRegistry.h"
#include "controls/EllipseButton.h"
#include "controls/Line3D.h"
#include "controls/MaxBox.h"
#include "controls/MouseOut.h"
#include "controls/OptionsButton.h"
#include "controls/ScrollCntr.h"
#include "controls/SliderMulti.h"
#include "controls/SwitchButton.h"
#include "controls/TitlebarCtrl.h"
#include "controls/cpvSlider.h"

#include <QtTest>
#include <memory>

class TestControlRegistry : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsMadeByItsIdentifier_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        for (const char* name : {"Line3D", "EllipseButton", "SwitchButton", "OptionsButton", "MaxBox", "MouseOut",
                                 "TitlebarCtrl", "cpvSlider", "BarGauge", "SliderMulti", "AngleText", "ScrollCntr"})
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("tavpim::") + QLatin1String(name);
    }
    void everyControlIsMadeByItsIdentifier()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QWidget host;
        // Declared after host, so the control is destroyed first and takes itself off its parent;
        // the other way round it would be deleted twice.
        std::unique_ptr<tavpim::KitControl> made(tavpim::createControl("prjTavloPimora." + name, &host));
        QVERIFY(made);
        // The meta object gives the real class behind the base pointer, with its namespace, so a
        // wrong entry in the registry shows up.
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), className);
        made->initialise(); // a new instance on a host that is then saved and loaded again
        activex::PropertyBag bag;
        made->save(bag);
        made->load(bag);
        made->resize(120, 40);
        host.show();
        QVERIFY(!made->grab().isNull());
    }
};

QTEST_MAIN(TestControlRegistry)
#include "test_ControlRegistry.moc"
