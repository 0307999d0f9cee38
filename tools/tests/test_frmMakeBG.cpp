// The background maker on a recording document: the order of each choice's work, its texts and its pages' layout.
// What the choices leave of the editor's document is tested with the editor.
#include "MakerFixture.h"

#include "platform/widgets/tests/LayoutFaults.h"
#include "tools/frmMakeBG.h"

#include <QLabel>
#include <QTabWidget>

namespace {
// Appears in the expected calls as "320x200", so the two have to change together.
const QSize kSize(320, 200);

// A caption the language file did not fill still holds "xxx". Tooltip and text are joined, so one
// search covers both; an empty label passes.
bool noCaptionIsMissing(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString text = w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            text += label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text += button->text();
        if (text.contains(QStringLiteral("xxx")))
            return false;
    }
    // The tabs' texts belong to the tab widget and not to child labels, so they are checked apart,
    // and here an empty text counts as missing too.
    auto* tabs = window.findChild<QTabWidget*>("XTab1");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).isEmpty() || tabs->tabText(i) == QStringLiteral("xxx"))
            return false;
    return true;
}
} // namespace

class TestFrmMakeBG : public QObject {
    Q_OBJECT
private slots:
    // The order of each choice's work on the document; only no background sets Transparent itself.
    void choicesWorkInTheirOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("calls");
        // No background is set before the new picture is made; the other choices make the picture
        // first and then fill it. DirtyDoc 0 comes last in every row.
        QTest::newRow("no background") << "cmdColor1"
                                       << QStringList{"SetBackground none 1", "NewPicture 320x200", "Transparent 1",
                                                      "DirtyDoc 0"};
        QTest::newRow("colour") << "cmdColor7"
                                << QStringList{"NewPicture 320x200", "SetBackground 320x200 1", "DirtyDoc 0"};
        QTest::newRow("template") << "cmdBkg5"
                                  << QStringList{"NewPicture 320x200", "SetBackground 320x200 1", "DirtyDoc 0"};
        QTest::newRow("blank") << "cmdBlank"
                               << QStringList{"NewPicture 320x200", "SetBackground 320x200 1", "DirtyDoc 0"};
    }

    void choicesWorkInTheirOrder()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, calls);
        // Declared first, so it outlives both the target and the window.
        MakerFixture fx;
        RecordingTarget target;
        frmMakeBG maker(target, kSize);
        maker.show();
        clickNamed(&maker, qPrintable(button));
        // Compares the whole list, so an extra, missing or swapped call fails as well.
        QCOMPARE(target.calls, calls);
    }

    void captionsComeFromTheLanguageFile()
    {
        MakerFixture fx;
        RecordingTarget target;
        frmMakeBG maker(target, kSize);
        QVERIFY(noCaptionIsMissing(maker));
        QCOMPARE(maker.findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Choose a Background"));
        // The spaces at the end are part of the caption and have to match.
        QCOMPARE(maker.findChild<QAbstractButton*>("cmdOK")->text(), QStringLiteral("OK   "));
    }

    // Each page shows every control whole, none over another, each with its caption.
    void looksRight()
    {
        MakerFixture fx;
        RecordingTarget target;
        // The size goes to the maker's constructor; nothing here compares it, as this test looks
        // only at the pages.
        frmMakeBG maker(target, QSize(640, 480));
        maker.show();
        // Pages count from 0, and the number also names the screenshot.
        for (int page = 0; page < 3; ++page) {
            maker.setPage(page);
            // Lets the new page be laid out before it is captured and measured.
            QCoreApplication::processEvents();
            MakerFixture::saveShot(maker, QStringLiteral("frmMakeBG-%1.png").arg(page));
            const QStringList faults = layoutcheck::layoutFaults(maker);
            // The page number leads the message, because a failure ends the loop and leaves later
            // pages unchecked.
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + faults.join(", ")));
        }
    }
};

QTEST_MAIN(TestFrmMakeBG)
#include "test_frmMakeBG.moc"
