// The Qt sound player on a real file (silently when there is no audio device) and the recording fake.
#include "platform/media/FakeSoundPlayer.h"
#include "platform/media/QtSoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace movalo::media;

namespace {

// A mono 16-bit WAV tone; the name need not end in ".wav" (the click sound's does not).
void writeTone(const QString& path, int milliseconds)
{
    constexpr int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>(8000 * std::sin(i * 0.25)), pcm.data() + 2 * i);
    auto u32 = [](quint32 v) { QByteArray b(4, '\0'); qToLittleEndian(v, b.data()); return b; };
    auto u16 = [](quint16 v) { QByteArray b(2, '\0'); qToLittleEndian(v, b.data()); return b; };
    QByteArray wav = "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
                     u32(rate * 2) + u16(2) + u16(16) + "data" + u32(pcm.size()) + pcm;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

}  // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The crashing backend, as a user's environment might ask for it: the player must not take it.
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        QVERIFY(dir_.isValid());
        writeTone(dir_.filePath("click.snd"), 200);
    }

    void playsToTheEndAndAgainFromTheStart()
    {
        QtSoundPlayer player;
        player.setFile(dir_.filePath("click.snd"));
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        // Runs out by itself, with or without an audio device.
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 5000);
        player.stop();
        QVERIFY(!player.isPlaying());
    }

    void restartsWhilePlayingAndStops()
    {
        writeTone(dir_.filePath("long.wav"), 3000);
        QtSoundPlayer player;
        player.setFile(dir_.filePath("long.wav"));
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        QTest::qWait(300);
        player.playFromStart();
        QVERIFY(player.isPlaying());
        player.stop();
        QVERIFY(!player.isPlaying());
        player.stop();
        QVERIFY(!player.isPlaying());
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 5000);
        player.stop();
    }

    void withoutAUsableFileNothingPlaysAndNothingFails()
    {
        QFile bad(dir_.filePath("bad.wav"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a sound at all");
        bad.close();
        for (const QString& path : {QString(), dir_.filePath("missing.wav"), dir_.filePath("bad.wav")}) {
            QtSoundPlayer player;
            player.setFile(path);
            player.playFromStart();
            QTRY_VERIFY2_WITH_TIMEOUT(!player.isPlaying(), qPrintable(path), 5000);
            player.stop();
        }
        QtSoundPlayer player;
        player.playFromStart();
        QVERIFY(!player.isPlaying());
    }

    void aSoundWrittenLaterUnderTheSameNamePlays()
    {
        // As a document's sound file is replaced while a player holds its name.
        const QString path = dir_.filePath("currSound.noi");
        QtSoundPlayer player;
        player.setFile(path);
        player.playFromStart();
        QTest::qWait(200);
        QVERIFY(!player.isPlaying());
        writeTone(path, 1000);
        player.setFile(path);
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 5000);
    }

    void volumeIsClamped_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("silent") << 0 << 0;
        QTest::newRow("half") << 50 << 50;
        QTest::newRow("below") << -5 << 0;
        QTest::newRow("above") << 150 << 100;
    }
    void volumeIsClamped()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        QtSoundPlayer real;
        FakeSoundPlayer fake;
        real.setVolume(given);
        fake.setVolume(given);
        QCOMPARE(real.volume(), kept);
        QCOMPARE(fake.volume(), kept);
    }

    void fakesRecordWhatTheirPlayersWereTold()
    {
        {
            FakeSoundPlayers fakes;
            {
                auto player = makeSoundPlayer();
                player->playFromStart();   // no file yet: nothing starts
                player->setFile("a.wav");
                player->playFromStart();
                player->playFromStart();
                player->stop();
            }
            makeSoundPlayer()->setFile("b.wav");
            QCOMPARE(fakes.records().size(), size_t(2));
            const SoundPlayerRecord& first = *fakes.records().front();
            QCOMPARE(first.calls, QStringList({"play", "file a.wav", "play", "play", "stop"}));
            QCOMPARE(first.starts, 2);
            QVERIFY(!first.playing);
            QCOMPARE(fakes.last()->file, QString("b.wav"));
        }
        // The scope is gone: players are real again.
        QVERIFY(dynamic_cast<QtSoundPlayer*>(makeSoundPlayer().get()) != nullptr);
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "test_SoundPlayer.moc"
