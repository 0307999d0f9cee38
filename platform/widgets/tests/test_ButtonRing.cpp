#include "platform/widgets/ButtonRing.h"

#include <QTest>

class TestButtonRing : public QObject {
    Q_OBJECT
private slots:
    // The button shows A B C D E D C B A, then A again at the start of the next turn.
    void showsTheMirroredTurn()
    {
        std::vector<QPixmap> five;
        for (int i = 0; i < 5; ++i) {
            QPixmap p(2, 2);
            p.fill(QColor(10 * (i + 1), 0, 0));
            five.push_back(p);
        }
        QString seen;
        widgets::ButtonRing ring(widgets::ButtonRing::mirrored(five), [&](const QPixmap& p) {
            seen += QChar('A' + p.toImage().pixelColor(0, 0).red() / 10 - 1);
        });
        QCOMPARE(ring.ring().interval(), std::chrono::milliseconds(100));
        ring.ring().start();
        for (int i = 0; i < 10; ++i)
            ring.ring().advance();
        QCOMPARE(seen, QString("ABCDEDCBAA"));
    }
};

QTEST_MAIN(TestButtonRing)
#include "test_ButtonRing.moc"
