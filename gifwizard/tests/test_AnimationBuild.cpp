/*
 * Runs buildAnimation() on real files and judges what it leaves on disk. Fixture writes three
 * pictures and hands out settings that build; each test changes a few of them and builds. Good
 * results are loaded back through GifAnimation, read byte by byte or shown to gifsicle as an
 * outside opinion. Refused builds must give a message that names the cause and leave the working
 * folder empty.
 */
#include "gifwizard/AnimationBuild.h"

#include "TestPictures.h"
#include "platform/gif/GifAnimation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace smallprogs;

namespace {

// The pictures lie beside the working folder, not in it, so files() lists only what a build left
// there. dir must stay declared before folder, whose initialiser uses it; its destructor removes
// everything at the end.
struct Fixture {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("work"));
    QString png, jpg, bmp;
    Fixture()
    {
        QDir(dir.path()).mkdir(QStringLiteral("work"));
        png = testpics::picture(QDir(dir.path()), QStringLiteral("a.png"), 40, 30, Qt::red, "PNG");
        jpg = testpics::picture(QDir(dir.path()), QStringLiteral("b.jpg"), 20, 50, Qt::blue, "JPEG");
        bmp = testpics::picture(QDir(dir.path()), QStringLiteral("c.bmp"), 33, 17, Qt::green, "BMP");
    }
    // The first size is that of a.png, 40 x 30. The 150 in the size boxes must have no effect
    // until a test sets customSize.
    BuildSettings settings() const
    {
        BuildSettings s;
        s.pictures = {png, jpg, bmp};
        s.folder = folder;
        s.firstWidth = 40;
        s.firstHeight = 30;
        s.widthText = s.heightText = QStringLiteral("150");
        s.loopText = QStringLiteral("0");
        s.delayText = QStringLiteral("50");
        return s;
    }
    QString gifPath() const { return folder + u'/' + kWorkingGifName; }
    QStringList files() const { return QDir(folder).entryList(QDir::Files); }
};

} // namespace

class TestAnimationBuild : public QObject {
    Q_OBJECT
private slots:
    void framesTakeTheFirstPictureSizeOrTheCustomOne()
    {
        Fixture fx;
        QVERIFY(buildAnimation(fx.settings()).ok);
        gif::GifAnimation a;
        QVERIFY(a.load(fx.gifPath()));
        QCOMPARE(a.frameCount(), 3);
        QCOMPARE(QSize(a.width(), a.height()), QSize(40, 30));
        // The other two pictures are 20 x 50 and 33 x 17, so equal frame sizes show that each was
        // brought to the first one's size.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(a.frame(i).size(), QSize(40, 30));
        // The PNG's transparent half comes out white, not black.
        const QColor right = a.frame(0).pixelColor(35, 15);
        // The colour fills columns 0 to 19 of the 40, so x = 35 lies in the transparent half and x
        // = 5 in the red one. The bounds leave room for small colour shifts.
        QVERIFY2(right.red() > 240 && right.green() > 240 && right.blue() > 240, qPrintable(right.name()));
        QVERIFY(a.frame(0).pixelColor(5, 15).red() > 200);
        // Only the GIF stays in the working folder.
        QCOMPARE(fx.files(), QStringList{kWorkingGifName});

        // Builds into the same folder again, so the new GIF also has to take the place of the
        // first.
        BuildSettings custom = fx.settings();
        custom.customSize = true;
        QVERIFY(buildAnimation(custom).ok);
        QVERIFY(a.load(fx.gifPath()));
        QCOMPARE(QSize(a.width(), a.height()), QSize(150, 150));
        QCOMPARE(a.frame(2).size(), QSize(150, 150));
    }

    void theChosenColourComesOutSeeThrough()
    {
        Fixture fx;
        BuildSettings s = fx.settings();
        // Red sits in the lowest byte of this number, the reverse of the usual RGB order.
        s.transparentColour = 0x0000FF; // red
        QVERIFY(buildAnimation(s).ok);
        gif::GifAnimation a;
        QVERIFY(a.load(fx.gifPath()));
        // The red picture's red half goes, its white half stays; a frame without red keeps every pixel.
        QVERIFY(a.transparentIndex(0) >= 0);
        QCOMPARE(a.frame(0).pixelColor(5, 15).alpha(), 0);
        QCOMPARE(a.frame(0).pixelColor(35, 15).alpha(), 255);
        // -1 stands for a frame without a transparent colour; frame 2 comes from the green bitmap.
        QCOMPARE(a.transparentIndex(2), -1);
    }

    void loopAndDelayBytes_data()
    {
        QTest::addColumn<QString>("loop");
        QTest::addColumn<QString>("delay");
        QTest::newRow("endless") << "0" << "50";
        QTest::newRow("three times") << "3" << "7";
    }
    void loopAndDelayBytes()
    {
        QFETCH(QString, loop);
        QFETCH(QString, delay);
        Fixture fx;
        BuildSettings s = fx.settings();
        s.loopText = loop;
        s.delayText = delay;
        QVERIFY(buildAnimation(s).ok);
        QFile file(fx.gifPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray b = file.readAll();
        QCOMPARE(b.left(6), QByteArray("GIF89a"));
        // The flags are byte 10, after six bytes of signature and two 2-byte sizes. Without a
        // global table the screen descriptor ends at byte 12, so the next block starts at 13.
        QCOMPARE(quint8(b[10]) & 0x80, 0); // no global colour table
        // The loop block comes straight after the screen descriptor.
        QCOMPARE(b.mid(13, 3), QByteArray("\x21\xFF\x0B", 3));
        QCOMPARE(b.mid(16, 11), QByteArray("NETSCAPE2.0"));
        // The name ends at byte 26; a length byte and an identifier follow, then the loop count at
        // 29 and 30, low byte first. Three loops read 03 00.
        QCOMPARE(quint8(b[29]) | quint8(b[30]) << 8, loop.toInt());
        // Each frame's control block: disposal 2, no transparency flag, the delay.
        int gces = 0;
        for (int at = b.indexOf(QByteArray("\x21\xF9\x04", 3)); at >= 0;
             at = b.indexOf(QByteArray("\x21\xF9\x04", 3), at + 1)) {
            ++gces;
            // Disposal starts at bit 2, so 2 << 2 gives 8. Comparing the whole byte also proves
            // that bit 0, the transparency flag, is clear.
            QCOMPARE(quint8(b[at + 3]), quint8(2 << 2));
            QCOMPARE(quint8(b[at + 4]) | quint8(b[at + 5]) << 8, delay.toInt());
        }
        // Without this count a GIF with no control blocks would pass, as the loop would check
        // nothing.
        QCOMPARE(gces, 3);
        QCOMPARE(b.back(), '\x3B');

        // A missing gifsicle fails the test rather than skipping it.
        const QString gifsicle = QStandardPaths::findExecutable(QStringLiteral("gifsicle"));
        QVERIFY2(!gifsicle.isEmpty(), "gifsicle is not installed (scripts/setup installs it)");
        QProcess info;
        info.start(gifsicle, {QStringLiteral("--info"), fx.gifPath()});
        QVERIFY(info.waitForFinished(10000));
        QCOMPARE(info.exitCode(), 0);
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("3 images")), qPrintable(out));
        QVERIFY2(out.contains(loop == "0" ? QStringLiteral("loop forever") : QStringLiteral("loop count 3")),
                 qPrintable(out));
        // Delays are in hundredths of a second: 50 must read 0.50s and 7 must read 0.07s.
        QVERIFY2(out.contains(QStringLiteral("delay %1s").arg(delay.toInt() / 100.0, 0, 'f', 2)), qPrintable(out));
    }

    // Every refused build names its cause, writes no GIF and leaves no stale one behind.
    void refusedBuilds_data()
    {
        // The number picks the case in the switch of refusedBuilds(), so the two must change
        // together. A bad height is expected to give a message that mentions the width too.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty loop") << 0 << "" << "loops";
        QTest::newRow("empty delay") << 1 << "" << "speed";
        QTest::newRow("empty width") << 2 << "" << "width";
        QTest::newRow("zero height") << 3 << "0" << "width";
        QTest::newRow("frame over budget") << 4 << "9999" << "too large";
        QTest::newRow("unreadable picture") << 5 << "" << "broken.png";
    }
    void refusedBuilds()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Fixture fx;
        // An old GIF is put in place first, so the check at the end shows that a refused build
        // removes it.
        QFile stale(fx.gifPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("GIF89a old");
        stale.close();
        BuildSettings s = fx.settings();
        // Only the rows that alter a size box need the custom size; the others keep the first
        // picture's.
        s.customSize = field >= 2 && field <= 4;
        switch (field) {
        case 0: s.loopText = value; break;
        case 1: s.delayText = value; break;
        case 2: s.widthText = value; break;
        case 3: s.heightText = value; break;
        case 4: s.widthText = s.heightText = value; break;
        case 5: {
            const QString broken = fx.dir.filePath(QStringLiteral("broken.png"));
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\x89PNG but not really");
            // Goes in second place, so the build meets a good picture before the broken one.
            s.pictures.insert(1, broken);
            break;
        }
        }
        const BuildResult r = buildAnimation(s);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains(expected, Qt::CaseInsensitive), qPrintable(r.message));
        QVERIFY(!QFile::exists(fx.gifPath()));
        QCOMPARE(fx.files(), QStringList{}); // no bitmap left either
    }

    // Nine frames of 64 million pixels make 576 million. The same file is listed nine times, and
    // each listing has to count.
    void theTotalBudgetCountsEveryFrame()
    {
        Fixture fx;
        BuildSettings s = fx.settings();
        s.customSize = true;
        s.widthText = s.heightText = QStringLiteral("8000"); // 64 million pixels: one frame is allowed
        s.pictures = QStringList(9, fx.png);                   // nine are not
        const BuildResult r = buildAnimation(s);
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains(QStringLiteral("too large")));
    }
};

// Qt Test runs loopAndDelayBytes() and refusedBuilds() once for each row of the _data slot of the
// same name.
QTEST_MAIN(TestAnimationBuild)
#include "test_AnimationBuild.moc"
