/*
 * Turns a video into numbered bitmaps in the temporary folder and serves the previews and the
 * saving from those files. OpenVideo does the work: it opens the reader, drops the previous
 * video's frames, writes and lists one frame at a time, then extracts the sound. framePicture and
 * saveFrames find those files again through frameFileName, so writer and readers must keep to the
 * same names. The path kept in video_ is what playerShown plays, on a media player built when it
 * is first needed.
 */
#include "document/frmFexAvi.h"

#include "controls/BarColor.h"
#include "core/CommonFolders.h"
#include "platform/activex/MessageService.h"
#include "platform/media/MediaBackend.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/ReplaceFile.h"
#include "platform/video/AviReader.h"
#include "platform/words/FailureWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMediaPlayer>
#include <QVideoWidget>

namespace {

constexpr int kPlayerMarginTwips = 850;

} // namespace

frmFexAvi::frmFexAvi(QWidget* parent)
    : FrameExtractor(Traits{QStringLiteral("FrameExtractor AVI"), QStringLiteral("Video for Windows (*.avi)|*.avi"),
                            activex::vbInformation, kPlayerMarginTwips, true},
                     parent)
{
    setObjectName(QStringLiteral("frmFexAvi"));
    setWindowTitle(QStringLiteral("Movalo Frame Extractor - Videos"));
    setPlayer(new QVideoWidget, "AVI1");
    LoadLanguage();
}

QString frmFexAvi::frameFileName(int n)
{
    // Three is a minimum width, not a limit: 7 gives "Avi_Frame 007.bmp" and 1000 gives "Avi_Frame
    // 1000.bmp".
    return QStringLiteral("Avi_Frame %1.bmp").arg(n, 3, 10, QLatin1Char('0'));
}

QString frmFexAvi::soundFileName()
{
    return QStringLiteral("AVI_Sound.wav");
}

void frmFexAvi::notice(const QString& path, const QString& text)
{
    activex::messageBox(QFileInfo(path).fileName() + u'\n' + text, activex::vbInformation, windowTitle());
}

void frmFexAvi::OpenVideo(const QString& path)
{
    if (path.isEmpty())
        return;
    video::AviReader reader;
    video::Error error;
    // The new video is opened before the old frames, sound and player source are dropped, so a
    // file that cannot be read costs none of them here.
    if (!reader.open(path, &error)) {
        showOpenFailure(path, words::videoReadText(error));
        return;
    }
    video_ = path;
    if (player_) {
        player_->stop();
        // With the source emptied, playerShown sees a difference even when the same path is opened
        // again, and loads the file anew.
        player_->setSource(QUrl());
    }
    clearFrames();
    const QString temp = movalo::GetTempFolder();
    // Another video's sound must not pass for this one's.
    QFile::remove(temp + soundFileName());

    tavpim::BarColor* bar = progressBar();
    bar->setMax(reader.frameCount());
    bar->setMin(1);
    bar->show();
    setBusy(true);
    int n = 1;
    while (!closeWanted()) {
        std::optional<QImage> frame = reader.nextFrame(&error);
        // No frame means either the end of the video or damage; only error tells the two apart.
        if (!frame) {
            // Damage part of the way keeps the frames read before it.
            if (error && frameCount() == 0)
                showOpenFailure(path, words::videoReadText(error));
            else if (error)
                notice(path, words::videoReadText(error) + u' ' + words::videoCutText(frameCount()));
            break;
        }
        bar->setValue(n);
        // Keeps the window alive during a long read and lets a request to close arrive, which the
        // loop condition then sees.
        QCoreApplication::processEvents();
        QString why;
        if (!raster::saveBmp(raster::Surface::fromImage(*frame), temp + frameFileName(n), &why)) {
            showOpenFailure(path, words::writeFailureAt(temp + frameFileName(n), why));
            break;
        }
        // A frame is listed only once its bitmap is written, so framePicture has a file for each
        // number in the list.
        addFrame(n);
        if (n == kMaxFrames) {
            notice(path, words::videoCutText(n));
            break;
        }
        ++n;
    }
    // Without a single kept frame the sound is not tried. A video that simply has no sound track
    // is no cause for a notice.
    if (frameCount() > 0 && !closeWanted() && !reader.extractWav(temp + soundFileName(), &error) &&
        error.code != video::ErrorCode::NoSoundTrack)
        notice(path, words::message(QStringLiteral("VideoSoundNotRead"), QStringLiteral("The sound of the video "
                                                                                         "could not be read.")));
    bar->hide();
    showSelectedFrame();
    setBusy(false);
    // The Video tab showing already gets no change of tab: its player starts on the new video here.
    if (playerTabShown() && !closeWanted())
        playerShown(true);
}

QImage frmFexAvi::framePicture(int n) const
{
    return QImage(movalo::GetTempFolder() + frameFileName(n));
}

bool frmFexAvi::saveFrames(const QList<int>& frames, const QString& folder, QString* error)
{
    QStringList names;
    for (int n : frames)
        names << frameFileName(n);
    return raster::copyFilesReplacing(movalo::GetTempFolder(), names, folder, error);
}

void frmFexAvi::saveExtras(const QString& folder)
{
    // The result is ignored on purpose of the call: a silent video leaves no sound file to copy,
    // and the frames are saved separately.
    raster::copyFilesReplacing(movalo::GetTempFolder(), {soundFileName()}, folder, nullptr);
}

void frmFexAvi::playerShown(bool shown)
{
    if (!shown) {
        if (player_)
            player_->stop();
        return;
    }
    if (video_.isEmpty())
        return;
    if (!player_) {
        movalo::media::useSupportedBackend();
        player_ = new QMediaPlayer(this);
        // The widget is looked up by the name passed to setPlayer in the constructor, so both must
        // change together.
        player_->setVideoOutput(findChild<QVideoWidget*>(QStringLiteral("AVI1")));
        player_->setLoops(QMediaPlayer::Infinite);
    }
    // Coming back to the tab with the same video does not load it a second time.
    if (player_->source() != QUrl::fromLocalFile(video_))
        player_->setSource(QUrl::fromLocalFile(video_));
    player_->play();
}
