// The print layout dialog: its load, the layout setter and page clicks, the page pictures, and every way out.
#include "document/frmPrint.h"

#include "core/AppState.h"
#include "core/tests/ProgramFolderFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

using movalo::State;

namespace {

// Takes a QString so that numbered names such as picPages3 can be built by the caller. A missing
// control ends the test program, so the result is never null.
template <class T> T* find(QWidget& d, const QString& name)
{
    auto* w = d.findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Box 0 is the real-size page, boxes 1 to 4 are the pile for one frame per page, and box 5 is the
// page with all frames.
QLabel* page(frmPrint& d, int i) { return find<QLabel>(d, QStringLiteral("picPages%1").arg(i)); }

// A strip picture in a single colour, so that one pixel is enough to tell which frame was drawn at
// a place.
QImage thumb(QColor c)
{
    QImage img(102, 64, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Reads the label's own pixmap and not the screen, so the page pictures can be checked without
// showing the dialog.
QImage shown(QLabel* box) { return box->pixmap().toImage(); }

} // namespace

class TestFrmPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> fx_;

private slots:
    void init()
    {
        fx_ = std::make_unique<ProgramFolderFixture>();
        QVERIFY(fx_->useEnglishTexts());
        // Both values are chosen so that a change shows: the constructor has to clear
        // DialogCancelled, and a chosen layout of 1 differs from the 0 that the tests of the ways
        // out confirm.
        State.ChosenPrintLayout = 1;
        State.DialogCancelled = true;
    }
    void cleanup() { fx_.reset(); }

    void loadsOnAllFramesWithItsTexts()
    {
        frmPrint d;
        QVERIFY(!State.DialogCancelled);
        QCOMPARE(d.PrintLayout(), 2);
        QCOMPARE(find<QLabel>(d, "lblTitle")->text(), QStringLiteral("Print"));
        QCOMPARE(find<QLabel>(d, "lblDescribe")->text(), QStringLiteral("All frames"));
        QCOMPARE(find<QAbstractButton>(d, "cmdYes")->text(), QStringLiteral("Print"));
        QCOMPARE(find<QAbstractButton>(d, "cmdNo")->text(), QStringLiteral("Cancel"));
        QCOMPARE(d.size(), QSize(530, 418));
        QList<QImage> twelve;
        for (int i = 0; i < 12; ++i)
            twelve << thumb(QColor::fromHsv(i * 30, 200, 230));
        d.DrawPagePreviews(twelve, QSize(640, 480));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ProgramFolderFixture::saveShot(d, QStringLiteral("frmPrint.png"));
    }

    // The box column is the page picture that the highlight is measured from. Layout 1 covers the
    // whole pile and is measured from box 1, and layout 2 goes to box 5.
    void theLayoutMovesTheHighlightAndNamesIt_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("real size") << 0 << 0 << "Real Size";
        QTest::newRow("one per page") << 1 << 1 << "One frame per page";
        QTest::newRow("all frames") << 2 << 5 << "All frames";
    }
    void theLayoutMovesTheHighlightAndNamesIt()
    {
        QFETCH(int, layout);
        QFETCH(int, box);
        QFETCH(QString, text);
        frmPrint d;
        QWidget* sel = find<QWidget>(d, "shpSel");
        // Read before the layout changes, because the highlight may move only sideways.
        const int top = sel->y();
        d.setPrintLayout(layout);
        QCOMPARE(d.PrintLayout(), layout);
        // 8 pixels left of the page picture, as the design places it beside the pile of pages.
        QCOMPARE(sel->x(), page(d, box)->x() - 8);
        QCOMPARE(sel->y(), top);
        QCOMPARE(find<QLabel>(d, "lblDescribe")->text(), text);
        // Other values are only kept.
        d.setPrintLayout(7);
        QCOMPARE(d.PrintLayout(), 7);
        QCOMPARE(sel->x(), page(d, box)->x() - 8);
        QCOMPARE(find<QLabel>(d, "lblDescribe")->text(), text);
    }

    // Three separate page pictures side by side; each layout's highlight goes round its own picture only.
    void thePagePicturesStandApartEachWithItsOwnHighlight()
    {
        frmPrint d;
        QWidget* sel = find<QWidget>(d, "shpSel");
        // The four boxes of the pile are united into one rectangle, as they stand for a single
        // layout.
        const QRect pictures[3] = {page(d, 0)->geometry(),
                                   page(d, 1)->geometry() | page(d, 2)->geometry() | page(d, 3)->geometry()
                                       | page(d, 4)->geometry(),
                                   page(d, 5)->geometry()};
        const QRect buttons = find<QWidget>(d, "cmdYes")->geometry() | find<QWidget>(d, "cmdNo")->geometry();
        for (int layout = 0; layout < 3; ++layout) {
            // Each picture is compared with the next one, and the last with the first, which
            // covers all three pairs. Either may be on the left, so the order on the dialog is
            // left open.
            QVERIFY(pictures[layout].right() < pictures[(layout + 1) % 3].left()
                    || pictures[layout].left() > pictures[(layout + 1) % 3].right());
            d.setPrintLayout(layout);
            const QRect highlight = sel->geometry();
            QVERIFY(d.rect().contains(highlight));
            // The highlight has to enclose the whole picture, for layout 1 the whole pile, and
            // still keep clear of the buttons and the other pictures.
            QVERIFY(highlight.contains(pictures[layout]));
            QVERIFY(!highlight.intersects(buttons));
            for (int other = 0; other < 3; ++other)
                QVERIFY(other == layout || !highlight.intersects(pictures[other]));
        }
    }

    void aClickOnAPageChoosesItsLayout()
    {
        frmPrint d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Any page of the pile chooses layout 1.
        const int expected[frmPrint::kPageBoxes] = {0, 1, 1, 1, 1, 2};
        // The dialog opens on layout 2, so the clicks begin with box 0; beginning with box 5 would
        // pass even if a click did nothing.
        for (int i : {0, 5, 3, 0, 1, 4, 2}) {
            QTest::mouseClick(page(d, i), Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(d.PrintLayout(), expected[i]);
        }
    }

    // A way is a button to click, the word escape or close, or enter, which may be followed by the
    // button that gets the focus first.
    void yesKeepsTheLayoutAndEveryOtherWayOutCancels_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("printed");
        QTest::newRow("yes") << "cmdYes" << true;
        QTest::newRow("no") << "cmdNo" << false;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("window manager") << "close" << false;
        QTest::newRow("enter") << "enter" << true;
        QTest::newRow("enter on no") << "enter cmdNo" << false;
    }
    void yesKeepsTheLayoutAndEveryOtherWayOutCancels()
    {
        QFETCH(QString, way);
        QFETCH(bool, printed);
        frmPrint d;
        // Layout 0 differs from the opening 2 and from the 1 that init stores, so the value left
        // in State tells the outcomes apart: 0 was confirmed, 1 was left alone.
        d.setPrintLayout(0);
        // exec blocks, so the answer is queued and given once the dialog's event loop runs.
        QTimer::singleShot(0, &d, [&] {
            // Keys go where the desktop sends them: to the focused widget of the active window.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // The space keeps a plain enter out of this branch, which leaves the focus where the
            // dialog put it. mid(6) cuts off "enter " and leaves cmdNo.
            if (way.startsWith("enter "))
                find<QAbstractButton>(d, way.mid(6))->setFocus();
            // When no widget has the focus, the key goes to the dialog itself.
            QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : &d;
            if (way == "escape")
                QTest::keyClick(keys, Qt::Key_Escape);
            else if (way.startsWith("enter"))
                QTest::keyClick(keys, Qt::Key_Return);
            else if (way == "close")
                d.close();
            else
                QTest::mouseClick(find<QAbstractButton>(d, way), Qt::LeftButton);
        });
        d.exec();
        QVERIFY(!d.isVisible());
        QCOMPARE(State.DialogCancelled, !printed);
        QCOMPARE(State.ChosenPrintLayout, printed ? 0 : 1);
    }

    void thePagePicturesShowTheStripsPictures()
    {
        frmPrint d;
        // Strip pictures of 640 x 480 frames: the frame is the middle 85 x 64 of each.
        d.DrawPagePreviews({thumb(Qt::red), thumb(Qt::blue), thumb(Qt::green)}, QSize(640, 480));
        // Real size: the first two strip pictures, 50 pixels apart, at their own size.
        const QImage real = shown(page(d, 0));
        // The second picture starts at y = 50 and is drawn over the last rows of the first, which
        // is 64 high, so y = 55 is already blue. It ends at 50 + 64 = 114, which leaves 120 white,
        // and x = 110 is past the width of 102.
        QCOMPARE(real.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(real.pixelColor(5, 55), QColor(Qt::blue));
        QCOMPARE(real.pixelColor(5, 120), QColor(Qt::white));
        QCOMPARE(real.pixelColor(110, 5), QColor(Qt::white));
        // One frame per page: the front page holds the first frame as wide as the page, 4:3, outlined.
        const QImage single = shown(page(d, 4));
        // A 4:3 frame as wide as the page is s * 3 / 4 high. Its middle is at s * 3 / 8, and 4
        // pixels below its end the paper is white again.
        const int s = single.width();
        QCOMPARE(single.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(single.pixelColor(s / 2, s * 3 / 8), QColor(Qt::red));
        QCOMPARE(single.pixelColor(s / 2, s * 3 / 4 + 4), QColor(Qt::white));
        QCOMPARE(single.pixelColor(s / 2, s - 4), QColor(Qt::white));
        // The three other pages of the pile stay blank.
        for (int i : {1, 2, 3})
            QCOMPARE(shown(page(d, i)).pixelColor(20, 20), QColor(Qt::white));
        // All frames: where the printer puts them, here one column of 81 x 60.
        const QImage all = shown(page(d, 5));
        // The rows start at 0, 60 and 120, so 30, 90 and 150 are their middles. At y = 60 the
        // outline between two frames is hit, and x = 100 is to the right of the 81 wide column.
        QCOMPARE(all.pixelColor(40, 30), QColor(Qt::red));
        QCOMPARE(all.pixelColor(40, 90), QColor(Qt::blue));
        QCOMPARE(all.pixelColor(40, 150), QColor(Qt::green));
        QCOMPARE(all.pixelColor(40, 60), QColor(Qt::black));
        QCOMPARE(all.pixelColor(100, 30), QColor(Qt::white));
        // Four frames of a square picture: two columns.
        d.DrawPagePreviews({thumb(Qt::red), thumb(Qt::blue), thumb(Qt::green), thumb(Qt::yellow)}, QSize(300, 300));
        const QImage grid = shown(page(d, 5));
        // The cells fill row by row: the second frame is beside the first, and the third begins
        // the next row.
        QCOMPARE(grid.pixelColor(30, 30), QColor(Qt::red));
        QCOMPARE(grid.pixelColor(90, 30), QColor(Qt::blue));
        QCOMPARE(grid.pixelColor(30, 90), QColor(Qt::green));
        QCOMPARE(grid.pixelColor(90, 90), QColor(Qt::yellow));

        // One frame: the real-size page shows only it; drawn anew, nothing of the last drawing stays.
        d.DrawPagePreviews({thumb(Qt::blue)});
        // With no second picture drawn over it, the first is blue down to its own end at 64. In
        // the drawing before, y = 70 was inside the second picture, so white there shows that the
        // page was cleared.
        QCOMPARE(shown(page(d, 0)).pixelColor(5, 55), QColor(Qt::blue));
        QCOMPARE(shown(page(d, 0)).pixelColor(5, 70), QColor(Qt::white));
        QCOMPARE(shown(page(d, 5)).pixelColor(5, 105), QColor(Qt::white));
    }
};

QTEST_MAIN(TestFrmPrint)
#include "test_frmPrint.moc"
