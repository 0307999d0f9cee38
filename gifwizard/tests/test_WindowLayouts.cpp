// The GIF wizard's pages and the viewer, as the screen they run on shows them: nothing cut off, nothing over another
// control, every caption there. The test runs once per screen size a class room has.
#include "TestPictures.h"
#include "gifwizard/frmAbout.h"
#include "gifwizard/frmMain.h"
#include "gifwizard/frmPreview.h"
#include "platform/widgets/tests/LayoutFaults.h"
#include "platform/win/Folders.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace smallprogs;

// look() gathers faults in faults_ under the window's name, and expectNoFaults() reports them
// together at the end of a test, so one run shows the faults of all the pages looked at instead of
// stopping at the first.
class TestSmallProgramLayouts : public QObject {
    Q_OBJECT
    QTemporaryDir program_;
    QTemporaryDir pictures_;
    QStringList faults_;

    void look(QWidget& window, const QString& name)
    {
        if (!window.isVisible())
            window.show();
        // Lets pending show, resize and paint events run, so that the picture and the check see
        // the finished layout. The picture is saved only when MOVALO_TEST_SHOTS names a folder.
        QCoreApplication::processEvents();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        testpics::shot(window, QStringLiteral("%1-%2x%3").arg(name).arg(screen.width()).arg(screen.height()));
        for (const QString& fault : layoutcheck::layoutFaults(window))
            faults_ << name + QStringLiteral(": ") + fault;
    }

    void expectNoFaults()
    {
        // Empties the list before the check, because QVERIFY2 returns on failure and old faults
        // would otherwise turn up in the next test.
        const QStringList faults = std::exchange(faults_, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private slots:
    void initTestCase() { win::setProgramFolderOverride(program_.path()); }

    void everyPageOfTheWizard()
    {
        QTemporaryDir temp;
        testpics::FakeDialogs fake;
        frmMain window(temp.path());
        window.show();
        // Queued now but meant for the Add button on page 5, whose file question FakeDialogs
        // answers from this list.
        fake.files << testpics::picture(QDir(pictures_.path()), QStringLiteral("one.png"), 60, 40, Qt::red, "PNG");
        for (int page = 1; page <= 5; ++page) {
            look(window, QStringLiteral("mvlaexpress-page%1").arg(page));
            // Page 5 is looked at twice, empty here and with a picture below, and its Next button
            // is not pressed.
            if (page == 5)
                break;
            QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("cmdNext%1").arg(page)),
                              Qt::LeftButton);
        }
        QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
        look(window, QStringLiteral("mvlaexpress-page5-with-a-picture"));
        frmAbout about(&window, QStringLiteral("Movalo Express"));
        look(about, QStringLiteral("mvlaexpress-about"));
        expectNoFaults();
    }

    void theViewerAndThePreview()
    {
        for (const auto variant : {frmPreview::Variant::Viewer, frmPreview::Variant::Wizard}) {
            // No path is given, so both variants are checked with an empty player.
            frmPreview window(variant);
            look(window, variant == frmPreview::Variant::Viewer ? QStringLiteral("Loopet")
                                                                : QStringLiteral("mvlaexpress-preview"));
        }
        expectNoFaults();
    }
};

QTEST_MAIN(TestSmallProgramLayouts)
#include "test_WindowLayouts.moc"
