/*
 * Checks a title bar that draws a gradient and three buttons, and that acts on the window holding
 * it. The Fixture puts the bar into a real window, since closing, maximising and dragging are read
 * from that window, and logs five signals by name. A button click sends its signal in any case,
 * while the default action decides whether the window follows. Button places are given in units of
 * 15 to the pixel, button rectangles in pixels.
 */
#include "controls/TitlebarCtrl.h"
#include "KitTestSupport.h"

#include <QtTest>

using namespace kittest;
using tavpim::TitlebarCtrl;

namespace {
struct Fixture {
    QWidget window;
    TitlebarCtrl* bar;
    EventLog log;
    explicit Fixture(int width = 200)
    {
        window.resize(width + 20, 120);
        window.move(100, 100);
        // The window owns the bar as its Qt parent, so the plain pointer needs no delete.
        bar = new TitlebarCtrl(&window);
        bar->initialise();
        bar->setGeometry(0, 0, width, 18);
        bar->setCaption(QString());
        window.show();
        // The first entry spells out std::pair and fixes the element type for the other braces, so
        // a signal with another signature would not fit this list.
        for (auto [signal, name] : {std::pair{&TitlebarCtrl::CloseClick, "CloseClick"},
                                    {&TitlebarCtrl::MaximizeClick, "MaximizeClick"},
                                    {&TitlebarCtrl::MinimizeClick, "MinimizeClick"},
                                    {&TitlebarCtrl::DblClick, "DblClick"}, {&TitlebarCtrl::Click, "Click"}})
            log.watch(bar, signal, name);
    }
    void clickButton(TitlebarCtrl::ButtonIndex i)
    {
        // Asked for at each click, so the press follows the bar's present layout.
        const QPoint c = bar->buttonRect(i).center();
        press(*bar, c);
        release(*bar, c);
    }
};
} // namespace

class TestTitlebarCtrl : public QObject {
    Q_OBJECT
private slots:
    void gradientStepsInBands_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("blues");
        // Blue rises by a little less than one per column and is cut to a whole number, so columns
        // 0 and 1 share 64 and column 2 is the first with 65.
        QTest::newRow("1-px bands") << 200 << QList<int>{0, 1, 2, 100, 199} << QList<int>{64, 64, 65, 159, 253};
        // Here two columns share each band: column 3 still belongs to the second band, and column
        // 4 starts the third.
        QTest::newRow("2-px bands") << 562 << QList<int>{0, 3, 4, 300, 561} << QList<int>{64, 64, 65, 165, 254};
    }
    void gradientStepsInBands()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, blues);
        Fixture f(width);
        f.bar->setMaxButton(false);
        f.bar->setMinButton(false);
        f.bar->setCloseButton(false);
        const QImage img = render(*f.bar);
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(qBlue(img.pixel(columns[i], 0)), blues[i]);
    }

    void equalColoursGiveAFlatBar()
    {
        Fixture f;
        // The end now equals the starting colour, so the gradient has no difference to spread over
        // the width.
        f.bar->setEndColor(raster::rgb(0, 0, 64));
        const QImage img = render(*f.bar);
        // Row 16 lies just below the buttons, which cover rows 2 to 15, so the probe at x 150
        // misses the minimise button.
        QCOMPARE(img.pixel(150, 16) & 0xFFFFFFu, 0x000040u);
        QCOMPARE(img.pixel(0, 16) & 0xFFFFFFu, 0x000040u);
    }

    void buttonsSitFromTheRightWhateverIsShown()
    {
        Fixture f;
        // 2730 / 15 = 182, 2460 / 15 = 164 and 2220 / 15 = 148 pixels from the left.
        QCOMPARE(f.bar->buttonLeft(TitlebarCtrl::CloseIndex), 2730);
        QCOMPARE(f.bar->buttonLeft(TitlebarCtrl::MaximizeIndex), 2460);
        QCOMPARE(f.bar->buttonLeft(TitlebarCtrl::MinimizeIndex), 2220);
        QCOMPARE(f.bar->buttonRect(TitlebarCtrl::CloseIndex), QRect(182, 2, 16, 14));
        f.bar->setMaxButton(false);
        // Still 2220 / 15 = 148: a hidden button keeps its slot, and the others do not close up.
        QCOMPARE(f.bar->buttonRect(TitlebarCtrl::MinimizeIndex), QRect(148, 2, 16, 14));
        QCOMPARE(qBlue(pixelAt(*f.bar, 170, 8)), qBlue(pixelAt(*f.bar, 170, 0))); // gap shows the bar
    }

    void heightSnapsTo270Twips()
    {
        Fixture f;
        f.bar->resize(200, 67);
        QCoreApplication::processEvents();
        // 270 / 15 = 18 pixels, whatever height was asked for.
        QCOMPARE(f.bar->height(), 18);

        // Placed taller and wider before its window shows, the bar still paints across its final width.
        QWidget window;
        auto* bar = new TitlebarCtrl(&window);
        bar->initialise();
        bar->setGeometry(0, 0, 300, 67);
        window.resize(320, 120);
        window.show();
        QCOMPARE(bar->size(), QSize(300, 18));
        const QRgb twoThirdsAlong = render(*bar).pixel(200, 0);
        // Two thirds of the way from 64 towards 255 is 64 + 127, or 191. The zero red below shows
        // that this is the blue gradient and not a light, unpainted background.
        QCOMPARE(qBlue(twoThirdsAlong), 191);
        QCOMPARE(qRed(twoThirdsAlong), 0);
    }

    void buttonsActOnTheWindowUnlessTold()
    {
        Fixture f;
        f.bar->setDefaultButtonAction(false);
        f.clickButton(TitlebarCtrl::CloseIndex);
        QVERIFY(f.window.isVisible());
        f.clickButton(TitlebarCtrl::MaximizeIndex);
        QVERIFY(!(f.window.windowState() & Qt::WindowMaximized));
        f.bar->setDefaultButtonAction(true);
        f.clickButton(TitlebarCtrl::MaximizeIndex);
        QVERIFY(f.window.windowState() & Qt::WindowMaximized);
        // Closing comes last because it hides the window the other steps need.
        f.clickButton(TitlebarCtrl::CloseIndex);
        QVERIFY(!f.window.isVisible());
        // All four clicks are logged, those without default action too, and none of them sends the
        // plain Click.
        QCOMPARE(f.log.names, (QStringList{"CloseClick", "MaximizeClick", "MaximizeClick", "CloseClick"}));
    }

    void doubleClickTogglesMaximised()
    {
        Fixture f;
        // Column 60 is clear of the buttons, which start at 148.
        mouse(*f.bar, QEvent::MouseButtonDblClick, {60, 8});
        QVERIFY(f.window.windowState() & Qt::WindowMaximized);
        mouse(*f.bar, QEvent::MouseButtonDblClick, {60, 8});
        QVERIFY(!(f.window.windowState() & Qt::WindowMaximized));
        QCOMPARE(f.log.names, (QStringList{"DblClick", "DblClick"}));
    }

    void dragMovesANormalWindowOnly()
    {
        Fixture f;
        // Read back rather than taken as (100, 100), since the window system may place the window
        // elsewhere.
        const QPoint start = f.window.pos();
        press(*f.bar, {10, 5});
        move(*f.bar, {30, 15});
        // The window moves by the pointer's distance from the press: (30 - 10, 15 - 5).
        QCOMPARE(f.window.pos(), start + QPoint(20, 10));
        release(*f.bar, {30, 15});
        move(*f.bar, {60, 15});
        QCOMPARE(f.window.pos(), start + QPoint(20, 10)); // released: no drag
        press(*f.bar, {0, 5}); // anchor on the left column: never drags
        move(*f.bar, {30, 15});
        release(*f.bar, {30, 15});
        QCOMPARE(f.window.pos(), start + QPoint(20, 10));
        f.window.showMaximized();
        // Taken after maximising, because that may itself have moved the window.
        const QPoint maxPos = f.window.pos();
        press(*f.bar, {10, 5});
        move(*f.bar, {30, 15});
        QCOMPARE(f.window.pos(), maxPos);
    }

    void propertiesRoundTripUnderTheirKeys()
    {
        TitlebarCtrl bar;
        bar.initialise();
        bar.setDefaultButtonAction(false);
        bar.setCaption(QStringLiteral("Movie"));
        bar.setMaxButton(false);
        activex::PropertyBag bag;
        bar.save(bag);
        // The keys follow the order of save, not of the setters, and DefaultButtonAction is stored
        // under the shorter name DefaultAction; renaming a key would lose the values already
        // stored under it.
        QCOMPARE(bag.keys(), (QStringList{"Caption", "MaxButton", "DefaultAction"}));
        TitlebarCtrl back;
        back.load(bag);
        QCOMPARE(back.Caption(), QStringLiteral("Movie"));
        QVERIFY(!back.MaxButton());
        QVERIFY(!back.DefaultButtonAction());
        // StartColor had no key in the bag, so loading leaves the default.
        QCOMPARE(back.StartColor(), raster::rgb(0, 0, 64));
    }
};

QTEST_MAIN(TestTitlebarCtrl)
#include "test_TitlebarCtrl.moc"
