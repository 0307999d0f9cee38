// Finding a toolbar's button by its key, and the error for a key no button carries.
#include "platform/widgets/KeyedButtonRow.h"

#include <QTest>
#include <QToolButton>

class TestKeyedButtonRow : public QObject {
    Q_OBJECT
private slots:
    // The first button whose named property holds exactly the key; anything else is error 4582 naming the caller.
    void findsByKeyOrNamesTheCaller()
    {
        QWidget row;
        QToolButton first(&row), second(&row), twin(&row);
        first.setProperty("tag", "keyNew");
        second.setProperty("tag", "keyOpen");
        twin.setProperty("tag", "keyOpen");
        second.setProperty("key", "keyNew");
        QToolButton* const buttons[] = {&first, &second, &twin};
        QCOMPARE(widgets::findToolbarButton(buttons, "tag", "keyOpen", "TBarBVis"), &second);
        QCOMPARE(widgets::findToolbarButton(buttons, "key", "keyNew", "TBarBVis"), &second);
        for (const char* key : {"keynew", "", "keyNew "}) {
            try {
                widgets::findToolbarButton(buttons, "tag", key, "TBarBEnabled");
                QFAIL(key);
            } catch (const widgets::ToolbarKeyNotFound& e) {
                QCOMPARE(e.number, 4582);
                QCOMPARE(e.description, QString("Key not found"));
                QCOMPARE(e.source, QStringLiteral("TBarBEnabled(%1)").arg(key));
            }
        }
    }
};

QTEST_MAIN(TestKeyedButtonRow)
#include "test_KeyedButtonRow.moc"
