/*
 * Reads the order of a ring's pictures from its pictureShown signal. Only the last test enters the
 * event loop, so timer ticks cannot add steps to the hand-driven ones.
 */
#include "platform/widgets/StepRing.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class TestStepRing : public QObject {
    Q_OBJECT
private slots:
    void showsTheTableInOrderAndWraps()
    {
        widgets::StepRing ring({12, 1, 2, 3}, 250ms);
        QSignalSpy shown(&ring, &widgets::StepRing::pictureShown);
        ring.advance(); // stopped: nothing happens
        QCOMPARE(shown.count(), 0);
        ring.start();
        for (int i = 0; i < 6; ++i)
            ring.advance();
        QList<int> seen;
        for (const auto& args : shown)
            seen << args.at(0).toInt();
        QCOMPARE(seen, (QList<int>{12, 1, 2, 3, 12, 1}));
        // The sixth picture was index 5 % 4 = 1; activeStep() already names the next one, 6 % 4 =
        // 2.
        QCOMPARE(ring.activeStep(), 2);
    }

    void stopDisablesEveryStepAndStartBeginsAgain()
    {
        widgets::StepRing ring({1, 2, 3}, 100ms);
        ring.start();
        ring.advance();
        ring.stop();
        QVERIFY(!ring.isRunning());
        QCOMPARE(ring.activeStep(), -1);
        // Attached after the stop, so its first entry is the restart's: 1, where resuming would
        // give 2.
        QSignalSpy shown(&ring, &widgets::StepRing::pictureShown);
        ring.start();
        ring.advance();
        QCOMPARE(shown.at(0).at(0).toInt(), 1);
    }

    void timerDrivesTheSteps()
    {
        widgets::StepRing ring({5, 6}, 10ms);
        QSignalSpy shown(&ring, &widgets::StepRing::pictureShown);
        ring.start();
        // More than three ticks may arrive before the check.
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 3, 2000);
        QCOMPARE(shown.at(0).at(0).toInt(), 5);
        QCOMPARE(shown.at(1).at(0).toInt(), 6);
        QCOMPARE(shown.at(2).at(0).toInt(), 5);
    }
};

QTEST_GUILESS_MAIN(TestStepRing)
#include "test_StepRing.moc"
