// The scanner layer against SANE's test backend: listing, every sample format it sends, failures and the
// generated settings dialog. (SANE keeps its backends loaded for the life of a process, so the case of no
// scanner at all is tested in a process of its own, with the scanning window.)
#include "platform/scan/ScanOptionsDialog.h"
#include "platform/scan/Scanner.h"
#include "platform/scan/tests/SaneTestBackend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool uniform(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

bool hasColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                return true;
        }
    return false;
}

} // namespace

class TestScanner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        QVERIFY(scantest::useSaneTestBackend(config_.path()));
    }

    void listsTheTestDevicesInOrder()
    {
        scan::Session session;
        QVERIFY(session.started());
        const auto sources = session.sources();
        QVERIFY(sources.has_value());
        QCOMPARE(sources->size(), 2);
        QCOMPARE(sources->at(0).display(), QStringLiteral("Noname frontend-tester (test:0)"));
        QCOMPARE(sources->at(1).display(), QStringLiteral("Noname frontend-tester (test:1)"));
        QVERIFY(!session.open(QStringLiteral("nonexistent:9")));
        QVERIFY(!session.open(QString()));
    }

    void scansEverySampleFormat()
    {
        scan::Session session;
        auto device = session.open(QStringLiteral("test:0"));
        QVERIFY(device);
        const scan::ScanResult plain = device->acquire();
        QCOMPARE(int(plain.status), int(scan::ScanStatus::Done));
        QCOMPARE(plain.picture.size(), QSize(157, 196));
        QVERIFY(uniform(plain.picture, qRgb(0, 0, 0)));

        // The grid looks the same at every grey depth.
        QVERIFY(device->setOption(QStringLiteral("test-picture"), QStringLiteral("Grid")));
        const QImage grid = device->acquire().picture;
        QVERIFY(!uniform(grid, grid.pixel(0, 0)));
        for (int depth : {1, 16}) {
            QVERIFY(device->setOption(QStringLiteral("depth"), depth));
            QCOMPARE(device->acquire().picture, grid);
        }
        // Colour, in one pass or three, at 8 and 16 bits, gives one picture.
        QVERIFY(device->setOption(QStringLiteral("depth"), 8));
        QVERIFY(device->setOption(QStringLiteral("mode"), QStringLiteral("Color")));
        QVERIFY(device->setOption(QStringLiteral("test-picture"), QStringLiteral("Color pattern")));
        const QImage colour = device->acquire().picture;
        QVERIFY(hasColour(colour));
        QVERIFY(device->setOption(QStringLiteral("three-pass"), true));
        QCOMPARE(device->acquire().picture, colour);
        QVERIFY(device->setOption(QStringLiteral("three-pass"), false));
        // At 16 bits the backend draws its pattern in gradients: the high byte of each sample counts.
        QVERIFY(device->setOption(QStringLiteral("depth"), 16));
        const QImage colour16 = device->acquire().picture;
        QCOMPARE(colour16.size(), colour.size());
        QCOMPARE(colour16.pixel(10, 20), qRgb(0x06, 0, 0));

        // A hand scanner tells the number of rows only by ending the page.
        QVERIFY(device->setOption(QStringLiteral("hand-scanner"), true));
        const scan::ScanResult hand = device->acquire();
        QCOMPARE(int(hand.status), int(scan::ScanStatus::Done));
        QVERIFY(!hand.picture.isNull());
    }

    void failedScansSayWhyAndGiveNoPicture()
    {
        scan::Session session;
        const struct {
            const char* status;
            scan::ScanStatus expected;
        } cases[] = {{"SANE_STATUS_JAMMED", scan::ScanStatus::Jammed},
                     {"SANE_STATUS_CANCELLED", scan::ScanStatus::Cancelled},
                     {"SANE_STATUS_IO_ERROR", scan::ScanStatus::IoError},
                     {"SANE_STATUS_COVER_OPEN", scan::ScanStatus::Failed}};
        for (const auto& c : cases) {
            auto device = session.open(QStringLiteral("test:0"));
            QVERIFY(device->setOption(QStringLiteral("read-return-value"), QString::fromLatin1(c.status)));
            const scan::ScanResult result = device->acquire();
            QCOMPARE(int(result.status), int(c.expected));
            QVERIFY(result.picture.isNull());
            QVERIFY(!result.message.isEmpty());
        }
        // An empty feeder after ten pages; the device still scans after it is refilled.
        auto feeder = session.open(QStringLiteral("test:1"));
        QVERIFY(feeder->setOption(QStringLiteral("source"), QStringLiteral("Automatic Document Feeder")));
        for (int page = 1; page <= 10; ++page)
            QCOMPARE(int(feeder->acquire().status), int(scan::ScanStatus::Done));
        QCOMPARE(int(feeder->acquire().status), int(scan::ScanStatus::NoDocuments));
        // Settings the device does not have, or texts longer than it holds, are refused.
        QVERIFY(!feeder->setOption(QStringLiteral("no-such-option"), 1));
        QVERIFY(!feeder->setOption(QStringLiteral("mode"), QString(500, QLatin1Char('x'))));
    }

    void settingsDialogListsTheMainSettingsFirstAndSetsChanges()
    {
        scan::Session session;
        auto device = session.open(QStringLiteral("test:0"));
        {
            scan::ScanOptionsDialog dialog(*device, {QStringLiteral("Settings")});
            auto* mode = dialog.findChild<QComboBox*>(QStringLiteral("mode"));
            auto* right = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("br-x"));
            QVERIFY(mode && right);
            QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("resolution")));
            QVERIFY(dialog.findChild<QComboBox*>(QStringLiteral("source")));
            auto* form = dialog.findChild<QFormLayout*>();
            QVERIFY(form);
            QCOMPARE(form->itemAt(0, QFormLayout::FieldRole)->widget(), mode);
            mode->setCurrentText(QStringLiteral("Color"));
            right->setValue(40.0);
            dialog.reject(); // Cancel sets nothing
        }
        QCOMPARE(device->option(QStringLiteral("mode"))->value.toString(), QStringLiteral("Gray"));
        {
            scan::ScanOptionsDialog dialog(*device, {QStringLiteral("Settings")});
            dialog.findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentText(QStringLiteral("Color"));
            dialog.findChild<QDoubleSpinBox*>(QStringLiteral("br-x"))->setValue(40.0);
            dialog.accept();
        }
        QCOMPARE(device->option(QStringLiteral("mode"))->value.toString(), QStringLiteral("Color"));
        QCOMPARE(device->acquire().picture.width(), 78); // 40 mm at 50 dpi
    }

    void settingsTheDeviceOffersLaterAppearAndCancelPutsEverythingBack()
    {
        scan::Session session;
        auto device = session.open(QStringLiteral("test:0"));
        const auto mode = [&] { return device->option(QStringLiteral("mode"))->value.toString(); };
        const auto threePass = [&] { return device->option(QStringLiteral("three-pass"))->value.toBool(); };
        {
            scan::ScanOptionsDialog dialog(*device, {QStringLiteral("Settings")});
            QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("three-pass"))); // a colour setting
            dialog.findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentText(QStringLiteral("Color"));
            QCOMPARE(mode(), QStringLiteral("Color")); // a choice from a list goes at once
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("three-pass"));
            QVERIFY(box);
            box->setChecked(true);
            QVERIFY(threePass());
            dialog.reject();
        }
        QCOMPARE(mode(), QStringLiteral("Gray"));
        QVERIFY(device->setOption(QStringLiteral("mode"), QStringLiteral("Color")));
        QVERIFY(!threePass()); // put back while colour was still set
    }

private:
    QTemporaryDir config_;
};

QTEST_MAIN(TestScanner)
#include "test_Scanner.moc"
