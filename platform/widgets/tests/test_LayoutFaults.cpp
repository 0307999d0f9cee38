// The layout check finds what a user sees as cut off, and passes what fits.
#include "platform/widgets/tests/LayoutFaults.h"

#include <QTest>

namespace {

// A control that draws itself, as the kit's do: it says what it shows.
class DrawnButton : public activex::Control {
public:
    using activex::Control::Control;
    // Set by the test before the window is shown; left empty, the control counts as showing
    // nothing.
    QString caption;
    QString shownText() const override { return caption; }
    // Only the width in the control's own font is compared, with no margin: a caption exactly as
    // wide as the control still fits, and the height plays no part.
    bool shownTextFits() const override { return fontMetrics().horizontalAdvance(caption) <= width(); }
};

} // namespace

// Each test builds a small window with known geometry, shows it and looks for the exact fault text
// in the list that layoutFaults returns. The object names set on the widgets appear in those
// texts, so names and expected faults must change together.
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
        // The width is ample here; the height of 6 pixels alone must cause the fault.
        QTest::newRow("push button too low") << "push" << "OK" << QSize(120, 6) << true;
        QTest::newRow("check box fits") << "check" << "Documents" << QSize(200, 24) << false;
        QTest::newRow("check box cut") << "check" << longText << QSize(90, 24) << true;
        QTest::newRow("option button cut") << "radio" << longText << QSize(90, 24) << true;
        // This row and the next share text and width and differ only in height, 120 against 14, so
        // they show that wrapped text is measured downwards too.
        QTest::newRow("wrapped label fits") << "wrap" << longText << QSize(120, 120) << false;
        QTest::newRow("wrapped label cut below") << "wrap" << longText << QSize(120, 14) << true;
        // A single word has no place to break, so a width of 30 cuts it however high the label is.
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
            // Both "wrap" and "label" end up here and differ only in word wrapping.
            auto* label = new QLabel(text, &window);
            label->setWordWrap(kind == "wrap");
            control = label;
        }
        control->setObjectName("control");
        control->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        const QStringList faults = layoutcheck::layoutFaults(window);
        // Only the caption fault is looked for; other faults in the list would not affect the
        // result.
        QCOMPARE(faults.contains(QStringLiteral("the caption of control does not fit")), cutOff);
    }

    // The kit's controls are seen like any other: cut by the panel they sit on, lying over a sibling, their text
    // cut; one that shows nothing is no control.
    void seesTheKitsControls_data()
    {
        // Places are relative to the panel, which is 200 wide, and the label on it covers x from 5
        // up to 85. A control at x = 150 with width 30 clears both; at 185 it reaches 215, 15 past
        // the panel's edge; at 20 it lies on the label.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("fault");
        QTest::newRow("fits") << "?" << QRect(150, 10, 30, 30) << QString();
        QTest::newRow("half out of its panel") << "?" << QRect(185, 10, 30, 30) << "kit is cut off by panel";
        QTest::newRow("over a sibling") << "?" << QRect(20, 10, 30, 30) << "label/kit overlap";
        QTest::newRow("text cut") << "A caption far too long" << QRect(150, 10, 30, 30)
                                  << "the caption of kit does not fit";
        // The same place as the half-out row, yet without a fault, because a control with no text
        // to show is left out of the check.
        QTest::newRow("shows nothing") << "" << QRect(185, 10, 30, 30) << QString();
    }
    void seesTheKitsControls()
    {
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, fault);
        QWidget window;
        window.resize(400, 300);
        // The panel sits well inside the 400 x 300 window, so a control that sticks out is cut by
        // the panel and not by the window: 10 + 185 + 30 is only 225.
        auto* panel = new QWidget(&window);
        panel->setObjectName("panel");
        panel->setGeometry(10, 10, 200, 60);
        auto* label = new QLabel("Scan", panel);
        label->setObjectName("label");
        label->setGeometry(5, 5, 80, 40);
        auto* kit = new DrawnButton(panel);
        kit->setObjectName("kit");
        kit->caption = caption;
        kit->setGeometry(place);
        window.show();
        const QStringList faults = layoutcheck::layoutFaults(window);
        // A row without a fault demands an empty list, so the label and the panel must pass as
        // well; a row with one accepts further faults beside it.
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestLayoutFaults)
#include "test_LayoutFaults.moc"
