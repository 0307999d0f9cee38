#include "core/BusyCursor.h"

#include "platform/win/Folders.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

class TestBusyCursor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { win::setProgramFolderOverride(qEnvironmentVariable("MOVALO_PROGRAM_DIR")); }

    // Pic12, Pic1 .. Pic11, Pic12, and again Pic12 at the start of the next turn.
    void ringShowsPic12TwiceAcrossTheTurn()
    {
        movalo::BusyCursorRing ring;
        QCOMPARE(ring.ring().interval(), std::chrono::milliseconds(250));
        QSignalSpy shown(&ring.ring(), &widgets::StepRing::pictureShown);
        ring.start();
        for (int i = 0; i < 15; ++i)
            ring.ring().advance();
        QList<int> seen;
        for (const auto& a : shown)
            seen << a.at(0).toInt();
        QCOMPARE(seen, (QList<int>{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 1}));
    }

    // The pointer is set once and changed afterwards, so one restore brings the default back.
    void pointerIsOneOverrideAndRestoresFully()
    {
        movalo::BusyCursorRing ring;
        ring.start();
        for (int i = 0; i < 5; ++i)
            ring.ring().advance();
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor); // someone else's on top
        ring.stop();
        movalo::RestoreDefaultPointer();
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestBusyCursor)
#include "test_BusyCursor.moc"
