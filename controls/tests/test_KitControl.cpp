// The kit base: creation by identifier, the About box and its web link.
#include "KitTestSupport.h"
#include "controls/ControlRegistry.h"
#include "controls/KitControl.h"
#include "controls/frmAbout.h"
#include "movalo_config.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace tavpim;

// Stands in for the browser. QDesktopServices calls open() by its name, so it has to remain a slot
// that takes one QUrl.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class TestKitControl : public QObject {
    Q_OBJECT
private slots:
    void createsByIdentifier()
    {
        // Made without a parent, so the unique_ptr is the sole owner.
        std::unique_ptr<KitControl> tip(createControl(QStringLiteral("prjTavloPimora.tipBox")));
        QVERIFY(tip);
        QCOMPARE(tip->metaObject()->className(), "tavpim::tipBox");
        QVERIFY(!createControl(QStringLiteral("prjTavloPimora.NoSuchControl")));
        // The library prefix is part of the identifier; the bare class name must give null, like
        // an unknown control.
        QVERIFY(!createControl(QStringLiteral("tipBox")));
    }

    void showAboutBuildsAFreshBoxEachTime()
    {
        // A QPointer turns null when its widget is destroyed, which is how the test sees that no
        // box outlives its call.
        QList<QPointer<QWidget>> seen;
        QStringList versions;
        // Runs inside the modal loop of the box. It notes the box and its version text, then
        // clicks cmdOK so that ShowAbout() can return.
        auto closeBox = [&] {
            auto* box = QApplication::activeModalWidget();
            QVERIFY(box);
            seen.append(box);
            versions.append(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text());
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        };
        for (int i = 0; i < 2; ++i) {
            // Queued before the call, because ShowAbout() does not return until the box has
            // closed. The timer fires once the box runs its event loop.
            QTimer::singleShot(0, closeBox);
            ShowAbout();
            QVERIFY(!seen.last()); // destroyed when it closed
        }
        QCOMPARE(seen.size(), 2);
        QCOMPARE(versions, QStringList({"Version 1.0.17", "Version 1.0.17"}));
    }

    void aboutBoxLayout()
    {
        frmAbout box;
        box.show();
        QCOMPARE(box.size(), QSize(454, 212));
        QCOMPARE(box.windowTitle(), QStringLiteral("About..."));
        // The three labels share the left edge at 96 and differ in their top positions.
        const struct {
            const char* name;
            int top;
        } labels[] = {{"lblTitle", 16}, {"lblVersion", 32}, {"lblWWW", 88}};
        for (const auto& l : labels) {
            auto* label = box.findChild<QLabel*>(QString::fromLatin1(l.name));
            QVERIFY2(label, l.name);
            QCOMPARE(label->pos(), QPoint(96, l.top));
        }
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("Tavlo Pimora ActiveX Controls"));
        auto* bottom = box.findChild<QWidget*>(QStringLiteral("picBottom"));
        // The bottom panel reaches exactly to the lower edge of the box: 125 + 87 = 212.
        QCOMPARE(bottom->geometry(), QRect(0, 125, 454, 87));
        const QImage shot = box.grab().toImage();
        // The first sample lies in the bottom panel, the second above it, where the box is white.
        QCOMPARE(shot.pixelColor(2, 210), QColor(240, 240, 240));
        QCOMPARE(shot.pixelColor(300, 100), QColor(Qt::white));
        kittest::saveShot(shot, QStringLiteral("kit_about.png"));
    }

    void webLinkOpensTheConfiguredAddress()
    {
        UrlRecorder recorder;
        const QUrl address(QStringLiteral(MOVALO_WEB_ADDRESS));
        // For this scheme the address goes to the recorder instead of the desktop, so the test
        // starts no browser.
        QDesktopServices::setUrlHandler(address.scheme(), &recorder, "open");
        frmAbout box;
        box.show();
        QTest::mouseClick(box.findChild<QLabel*>(QStringLiteral("lblWWW")), Qt::LeftButton);
        // The handler is set for the whole process. It is removed before the comparison, since a
        // failed QCOMPARE leaves the function at once.
        QDesktopServices::unsetUrlHandler(address.scheme());
        QCOMPARE(recorder.opened, QList<QUrl>({address}));
    }
};

QTEST_MAIN(TestKitControl)
#include "test_KitControl.moc"
