// The layout check finds what a user sees as cut off, and passes what fits.
#include "platform/widgets/tests/LayoutFaults.h"

#include <QTest>

class TestLayoutFaults : public QObject {
    Q_OBJECT

private slots:
    void findsCutOffCaptions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cutOff");
        const QString longText = QStringLiteral("A caption far too long for its little box");
        QTest::newRow("push button fits") << "push" << "&OK" << QSize(120, 30) << false;
        QTest::newRow("push button cut") << "push" << longText << QSize(80, 30) << true;
        QTest::newRow("push button too low") << "push" << "OK" << QSize(120, 6) << true;
        QTest::newRow("check box fits") << "check" << "Documents" << QSize(200, 24) << false;
        QTest::newRow("check box cut") << "check" << longText << QSize(90, 24) << true;
        QTest::newRow("option button cut") << "radio" << longText << QSize(90, 24) << true;
        QTest::newRow("wrapped label fits") << "wrap" << longText << QSize(120, 120) << false;
        QTest::newRow("wrapped label cut below") << "wrap" << longText << QSize(120, 14) << true;
        QTest::newRow("wrapped label, word too long") << "wrap" << "Supercalifragilistic" << QSize(30, 200) << true;
        QTest::newRow("one-line label cut") << "label" << longText << QSize(60, 30) << true;
    }
    void findsCutOffCaptions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(bool, cutOff);
        QWidget window;
        window.resize(400, 300);
        QWidget* control = nullptr;
        if (kind == "push")
            control = new QPushButton(text, &window);
        else if (kind == "check")
            control = new QCheckBox(text, &window);
        else if (kind == "radio")
            control = new QRadioButton(text, &window);
        else {
            auto* label = new QLabel(text, &window);
            label->setWordWrap(kind == "wrap");
            control = label;
        }
        control->setObjectName("control");
        control->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        const QStringList faults = layoutcheck::layoutFaults(window);
        QCOMPARE(faults.contains(QStringLiteral("the caption of control does not fit")), cutOff);
    }
};

QTEST_MAIN(TestLayoutFaults)
#include "test_LayoutFaults.moc"
