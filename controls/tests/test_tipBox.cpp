// The tip box: line markers, the switch to a scrolling field, the text's left edge, fonts, pixels and the bag.
#include "KitTestSupport.h"
#include "controls/tipBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tavpim;

namespace {

QLabel* label(tipBox& box) { return box.findChild<QLabel*>(QStringLiteral("lblTip")); }
QPlainTextEdit* field(tipBox& box) { return box.findChild<QPlainTextEdit*>(QStringLiteral("txtTip")); }

} // namespace

// Each box is a stack object with the host as parent, so it must be declared after the host: it is
// then destroyed first and leaves the host's child list, instead of being deleted by the host.
class TestTipBox : public QObject {
    Q_OBJECT
private slots:
    void markersBreakLines_data()
    {
        QTest::addColumn<QString>("text");
        // Either marker breaks the line, and reading Text back gives the B form for both.
        QTest::newRow("CR") << "one<CR>two";
        QTest::newRow("B") << "one<B>two";
    }
    void markersBreakLines()
    {
        QFETCH(QString, text);
        QWidget host;
        tipBox box(&host);
        box.resize(200, 100);
        QSignalSpy changed(&box, &KitControl::propertyChanged);
        box.setText(text);
        QCOMPARE(box.Text(), QStringLiteral("one<B>two"));
        QCOMPARE(label(box)->text(), QStringLiteral("one\ntwo"));
        QCOMPARE(field(box)->toPlainText().split(QLatin1Char('\n')).size(), 2);
        QCOMPARE(changed.last().first().toString(), QStringLiteral("Text"));
    }

    void textThatLooksLikeMarkupStillBreaksLines()
    {
        QWidget host;
        tipBox box(&host);
        box.resize(200, 100);
        box.setText(QStringLiteral("one<B>two"));
        // The height stands for the number of lines: two short lines fit the width of 184 without
        // wrapping, so an equal height below means the break survived.
        const int twoLines = label(box)->height();
        // Taken as markup, the break would fold into a blank and the tags would vanish.
        box.setText(QStringLiteral("<i>one</i><B>two"));
        QCOMPARE(label(box)->height(), twoLines);
    }

    void tallTextSwitchesToTheField()
    {
        QWidget host;
        tipBox box(&host);
        box.resize(120, 60);
        // isVisible() is false for a child of a hidden parent, so the checks below need the host
        // on screen.
        host.show();
        // Seven lines do not fit a height of 60; the single line set afterwards does, so the box
        // must switch back as well as over.
        box.setText(QStringLiteral("a<B>b<B>c<B>d<B>e<B>f<B>g"));
        QVERIFY(field(box)->isVisible());
        QVERIFY(!label(box)->isVisible());
        box.setText(QStringLiteral("short"));
        QVERIFY(label(box)->isVisible());
        QVERIFY(!field(box)->isVisible());
    }

    void textStartsPastThePicture()
    {
        QWidget host;
        tipBox box(&host);
        box.resize(200, 100);
        // The margin is 8 with no picture; with one 32 pixels wide, the text starts at 8 + 32 + 8
        // = 48.
        QCOMPARE(box.textLeft(), 8);
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        box.setPicture(picture);
        QCOMPARE(box.textLeft(), 48);
        QCOMPARE(label(box)->x(), 48);
        QCOMPARE(label(box)->width(), 200 - 48 - 8);
    }

    void fontObjectIsFollowedAndNothingIsRefused()
    {
        QWidget host;
        tipBox box(&host);
        box.initialise();
        auto font = std::make_shared<StdFont>(QFont(QStringLiteral("DejaVu Sans"), 9));
        box.setFont(font);
        // A null font is ignored without an error, and the box keeps the object it has.
        box.setFont(std::shared_ptr<StdFont>());
        QCOMPARE(box.Font(), font);
        // The box shares the font object and follows it, so a change made from outside reaches the
        // label without another setFont.
        font->setSize(20);
        QCOMPARE(label(box)->font().pointSizeF(), 20.0);
    }

    void drawsTheRoundedBox()
    {
        QWidget host;
        host.setStyleSheet(QString());
        tipBox box(&host);
        box.setGeometry(0, 0, 200, 100);
        box.setText(QString());
        host.show();
        const QImage shot = box.grab().toImage();
        kittest::saveShot(shot, QStringLiteral("kit_tipbox.png"));
        const QColor info(255, 255, 225);
        // Points 4 or 5 pixels in from the middle of an edge are filled, while (1, 1) lies outside
        // the rounded corner.
        QCOMPARE(shot.pixelColor(4, 50), info);
        QCOMPARE(shot.pixelColor(100, 95), info);
        QVERIFY(shot.pixelColor(1, 1) != info);

        // What a host puts inside the box shows above the box's own drawing.
        auto* hosted = new QLabel(&box);
        hosted->setAutoFillBackground(true);
        hosted->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
        hosted->setGeometry(60, 40, 20, 10);
        hosted->show();
        // New text and a new size make the box lay out and draw again, which must not bring its
        // own parts above the hosted child; (70, 45) is inside that child.
        box.setText(QStringLiteral("a text over the whole box"));
        box.resize(190, 100);
        QCOMPARE(box.grab().toImage().pixelColor(70, 45), QColor(255, 0, 0));
    }

    void bagRoundTrip()
    {
        QWidget host;
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        tipBox box(&host);
        box.setObjectName(QStringLiteral("tipBox1"));
        // The object name must be set before this call, which takes it as the starting text.
        box.initialise();
        QCOMPARE(box.Text(), QStringLiteral("tipBox1"));
        PropertyBag bag;
        box.save(bag);
        // Values still at their defaults are not stored, so the same bag can serve the second
        // save.
        QVERIFY(bag.isEmpty());

        box.setText(QStringLiteral("Hello<CR>there"));
        // Font() hands out the object the box itself uses, so this reaches the saved properties
        // without a setFont.
        box.Font()->setBold(true);
        box.save(bag);
        QCOMPARE(bag.read(QStringLiteral("Text"), QString()).toString(), QStringLiteral("Hello<B>there"));

        tipBox copy(&host);
        copy.setObjectName(QStringLiteral("tipBox1"));
        copy.load(bag);
        QCOMPARE(copy.Text(), QStringLiteral("Hello<B>there"));
        QVERIFY(copy.Font()->Bold());
        PropertyBag again;
        copy.save(again);
        QCOMPARE(again.keys(), bag.keys());
    }
};

QTEST_MAIN(TestTipBox)
#include "test_tipBox.moc"
