// The sound player on real files (silently when there is no audio device), the decoding, and the recording fake.
#include "platform/media/FakeSoundPlayer.h"
#include "platform/media/PcmSoundPlayer.h"
#include "platform/media/SoundDecoding.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace movalo::media;

namespace {

// A 16-bit (or 8-bit) WAV tone; the name need not end in ".wav" (the click sound's does not).
void writeTone(const QString& path, int milliseconds, int rate = 22050, int channels = 1, int bits = 16)
{
    // The division comes last and drops the fraction: 22050 Hz for 200 ms gives 4410 frames, and
    // 11025 Hz for 500 ms gives 5512 instead of 5512.5.
    const int frames = rate * milliseconds / 1000;
    const int bytes = bits / 8;
    QByteArray pcm(frames * channels * bytes, '\0');
    // The loop counts samples, not frames. The integer division i / channels gives the channels of
    // one frame the same value, so a stereo tone is the same left and right.
    for (int i = 0; i < frames * channels; ++i) {
        const double v = std::sin(i / channels * 0.25);
        // Eight-bit WAV samples are unsigned around 128, so the tone runs from 68 to 188;
        // sixteen-bit ones are signed and little-endian.
        if (bits == 8)
            pcm[i] = static_cast<char>(128 + 60 * v);
        else
            qToLittleEndian<qint16>(static_cast<qint16>(8000 * v), pcm.data() + 2 * i);
    }
    // WAV stores its numbers little-endian whatever the machine, so they are converted rather than
    // copied.
    auto u32 = [](quint32 v) { QByteArray b(4, '\0'); qToLittleEndian(v, b.data()); return b; };
    auto u16 = [](quint16 v) { QByteArray b(2, '\0'); qToLittleEndian(v, b.data()); return b; };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's head make 36, plus the samples. A mono 16-bit tone of 200 ms at 22050 Hz has
    // 8820 sample bytes, so 8856 is written. Format 1 is plain PCM.
    QByteArray wav = "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(channels) + u32(rate) +
                     u32(rate * channels * bytes) + u16(channels * bytes) + u16(bits) + "data" + u32(pcm.size()) + pcm;
    QFile f(path);
    // In a helper a failed QVERIFY returns from the helper only: the test is marked failed, but
    // its caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

}  // namespace

// The slots share one temporary folder, and each test writes its sounds under names of its own,
// apart from click.snd, which initTestCase() makes before them. Starting and running out are
// awaited with QTRY, which keeps the event loop turning, while the effect of stop() is checked at
// once.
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
        PcmSoundPlayer player;
        player.setFile(dir_.filePath("click.snd"));
        player.playFromStart();
        // The wait polls, so the 200 ms tone has to be seen while it still plays. The long limit
        // leaves room for the first start.
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        // Runs out by itself, with or without an audio device.
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
        // A sound that ran out by itself must start again without setFile() being called anew.
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 5000);
        player.stop();
        // No event loop runs between the two calls, so stop() has to take effect before it
        // returns.
        QVERIFY(!player.isPlaying());
    }

    void restartsWhilePlayingAndStops()
    {
        // Three seconds is long enough for the 300 ms wait below to end well inside the sound.
        writeTone(dir_.filePath("long.wav"), 3000);
        PcmSoundPlayer player;
        player.setFile(dir_.filePath("long.wav"));
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        QTest::qWait(300);
        player.playFromStart();
        // Checked without waiting: a restart may not leave a gap in which the player says it is
        // silent.
        QVERIFY(player.isPlaying());
        player.stop();
        QVERIFY(!player.isPlaying());
        // Stopping a player that is already stopped must change nothing, and the player must still
        // start afterwards.
        player.stop();
        QVERIFY(!player.isPlaying());
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 5000);
        player.stop();
    }

    void playsFromAnOffsetForTheRestOfItsTime()
    {
        writeTone(dir_.filePath("offset.wav"), 3000);
        PcmSoundPlayer player;
        player.setFile(dir_.filePath("offset.wav"));
        // Near its end only the last part is left: it runs out far sooner than the whole sound would.
        QElapsedTimer t;
        t.start();
        // Of 3000 ms only 200 are left. The limit of 2500 ms below lies under the whole length, so
        // a player that ignored the offset would fail there, while the 5000 ms wait still lets it
        // run out first.
        player.playFrom(2800);
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
        QVERIFY2(t.elapsed() < 2500, qPrintable(QString::number(t.elapsed())));
        // At or past its end, nothing plays, and a sound playing stops.
        player.playFromStart();
        QVERIFY(player.isPlaying());
        // 3000 is exactly the length of the file, so the end itself already counts as past it. The
        // first round stops a playing sound; the second asks a silent player.
        for (qint64 ms : {3000, 9000}) {
            player.playFrom(ms);
            QVERIFY(!player.isPlaying());
        }
        // An offset before the start is no error: the sound plays.
        player.playFrom(-50);
        QVERIFY(player.isPlaying());
        player.stop();
    }

    void withoutAUsableFileNothingPlaysAndNothingFails()
    {
        QFile bad(dir_.filePath("bad.wav"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a sound at all");
        bad.close();
        // No name, a name without a file, and a file that holds no sound. The check waits, since a
        // player may find out only after the start that it has nothing to play.
        for (const QString& path : {QString(), dir_.filePath("missing.wav"), dir_.filePath("bad.wav")}) {
            PcmSoundPlayer player;
            player.setFile(path);
            player.playFromStart();
            QTRY_VERIFY2_WITH_TIMEOUT(!player.isPlaying(), qPrintable(path), 5000);
            player.stop();
        }
        // Here setFile() is never called, and the answer is expected at once.
        PcmSoundPlayer player;
        player.playFromStart();
        QVERIFY(!player.isPlaying());
    }

    void aSoundWrittenLaterUnderTheSameNamePlays()
    {
        // As a document's sound file is replaced while a player holds its name.
        const QString path = dir_.filePath("currSound.noi");
        PcmSoundPlayer player;
        player.setFile(path);
        player.playFromStart();
        // The wait lets the first try fail before the file appears.
        QTest::qWait(200);
        QVERIFY(!player.isPlaying());
        writeTone(path, 1000);
        // The name is the same as before, so the player must look at the file again and not keep
        // the result of its first try.
        player.setFile(path);
        player.playFromStart();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 5000);
    }

    // An asked rate or channel count of 0 means the file's own value is kept, as the comparisons
    // in the test show. The second row changes the sample size, the rate and the channels at once.
    void decodesToSixteenBitSamplesAtTheRateAsked_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("askedRate");
        QTest::addColumn<int>("askedChannels");
        QTest::newRow("as it is") << 22050 << 1 << 16 << 0 << 0;
        QTest::newRow("8-bit to the output's rate") << 11025 << 1 << 8 << 48000 << 2;
        QTest::newRow("stereo to mono") << 44100 << 2 << 16 << 44100 << 1;
    }
    void decodesToSixteenBitSamplesAtTheRateAsked()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, askedRate);
        QFETCH(int, askedChannels);
        const QString path = dir_.filePath(QStringLiteral("tone%1-%2-%3.wav").arg(rate).arg(channels).arg(bits));
        writeTone(path, 500, rate, channels, bits);
        const DecodedSound sound = decodeSound(path, askedRate, askedChannels);
        QVERIFY(!sound.isNull());
        QCOMPARE(sound.format.sampleFormat(), QAudioFormat::Int16);
        QCOMPARE(sound.format.sampleRate(), askedRate ? askedRate : rate);
        QCOMPARE(sound.format.channelCount(), askedChannels ? askedChannels : channels);
        // The few milliseconds allowed cover rounding to whole frames: 5512 frames at 11025 Hz are
        // 499.95 ms.
        QVERIFY2(std::abs(sound.durationMs() - 500) <= 5, qPrintable(QString::number(sound.durationMs())));
    }

    void decodesCompressedSoundAndRefusesWhatIsNone()
    {
        // Compressed sound as other programs write it.
        const QString ogg = dir_.filePath("tone.ogg");
        // The ffmpeg program with its libvorbis encoder must be on the path; without it this test
        // fails rather than being skipped. The tone is generated, so no input file is needed.
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=440:d=0.4:r=44100", "-c:a",
                                "libvorbis", ogg});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        const DecodedSound sound = decodeSound(ogg, 0, 0);
        QVERIFY(!sound.isNull());
        QCOMPARE(sound.format.sampleRate(), 44100);
        // The margin is wider than for WAV because Vorbis codes sound in blocks.
        QVERIFY2(std::abs(sound.durationMs() - 400) <= 30, qPrintable(QString::number(sound.durationMs())));

        QFile bad(dir_.filePath("noise.bin"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, '\x5a'));
        bad.close();
        for (const QString& path : {dir_.filePath("noise.bin"), dir_.filePath("missing.wav"), QString()}) {
            // A fresh string for each path, so a reason left by an earlier one cannot pass the
            // check.
            QString why;
            QVERIFY(decodeSound(path, 0, 0, &why).isNull());
            QVERIFY2(!why.isEmpty(), qPrintable(path));
        }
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
        // The fake must clamp as the real player does, or tests using it would accept volumes the
        // program never has. Neither needs a file for this.
        PcmSoundPlayer real;
        FakeSoundPlayer fake;
        real.setVolume(given);
        fake.setVolume(given);
        QCOMPARE(real.volume(), kept);
        QCOMPARE(fake.volume(), kept);
    }

    void fakesRecordWhatTheirPlayersWereTold()
    {
        {
            // While this object lives, makeSoundPlayer() hands out fakes that report to it.
            FakeSoundPlayers fakes;
            {
                // The inner block destroys the player before its record is read: records outlive
                // their players.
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
            // All three plays are recorded, but only the two after the file was set count as
            // starts.
            QCOMPARE(first.calls, QStringList({"play", "file a.wav", "play", "play", "stop"}));
            QCOMPARE(first.starts, 2);
            QVERIFY(!first.playing);
            QCOMPARE(fakes.last()->file, QString("b.wav"));
        }
        // The scope is gone: players are real again.
        QVERIFY(dynamic_cast<PcmSoundPlayer*>(makeSoundPlayer().get()) != nullptr);
    }

private:
    QTemporaryDir dir_;
};

// A core application is enough, as no window is shown; it supplies the event loop the waits need.
QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "test_SoundPlayer.moc"
