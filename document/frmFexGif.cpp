/*
 * Lists the frames of an animated GIF and takes their pictures straight from the view that plays
 * it, with no files in between. OpenAnimation loads the file into AniGIF1_, adds one entry for
 * each frame and starts the playing if the player's tab is showing. framePicture asks the same
 * view for a picture and saveFrames writes these pictures as bitmaps, so both depend on the
 * animation staying loaded.
 */
#include "document/frmFexGif.h"

#include "canvas/DocumentLimits.h"
#include "core/BusyCursor.h"
#include "document/InputLimits.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/BmpFile.h"
#include "platform/widgets/AniGifView.h"

#include <QApplication>
#include <QFileInfo>

namespace {
constexpr int kPlayerMarginTwips = 950;
constexpr QRgb kPaintColour = 0xFFFFFFFF; // where no frame has painted
} // namespace

frmFexGif::frmFexGif(QWidget* parent)
    : FrameExtractor(Traits{QStringLiteral("FrameExtractor GIF"),
                            QStringLiteral("Animated GIF Files (*.gif)|*.gif"), activex::vbOKOnly, kPlayerMarginTwips,
                            false},
                     parent)
{
    movalo::RestoreDefaultPointer();
    setObjectName(QStringLiteral("frmFexGif"));
    setWindowTitle(QStringLiteral("Movalo Frame Extractor - Animations"));
    AniGIF1_ = new widgets::AniGifView;
    // The saved frames and the player both show unpainted areas white.
    QPalette white = AniGIF1_->palette();
    white.setColor(AniGIF1_->backgroundRole(), QColor::fromRgb(kPaintColour));
    AniGIF1_->setPalette(white);
    setPlayer(AniGIF1_, "AniGIF1");
    LoadLanguage();
}

QString frmFexGif::frameFileName(int n)
{
    return QStringLiteral("Frame%1.bmp").arg(n);
}

void frmFexGif::OpenAnimation(const QString& path)
{
    if (path.isEmpty())
        return;
    // The old entries go first, because their numbers refer to the animation that the load
    // replaces.
    clearFrames();
    if (!AniGIF1_->load(path, tavx::animationGifLimits())) {
        // The reason is put into words before clear() resets the view it is read from.
        const QString why = words::gifReadText(AniGIF1_->failedLoad());
        AniGIF1_->clear();
        showOpenFailure(path, why);
        return;
    }
    for (int n = 1; n <= AniGIF1_->frameCount(); ++n)
        addFrame(n);
    showSelectedFrame();
    playerShown(playerTabShown());
    // A file cut short still lists the frames that could be read; the message comes after they are
    // on show.
    if (AniGIF1_->animation().isTruncated())
        activex::messageBox(QFileInfo(path).fileName() + u'\n' + words::gifCutText(AniGIF1_->animation()),
                            activex::vbInformation, windowTitle());
}

QImage frmFexGif::framePicture(int n) const
{
    // The list counts from 1 and the view from 0, so frame 1 is picture 0.
    return AniGIF1_->framePicture(n - 1);
}

QString frmFexGif::savedFrameName(int n) const
{
    return frameFileName(n);
}

bool frmFexGif::saveFrames(const QList<int>& frames, const QString& folder, QString* error)
{
    // The first failure ends the saving, and bitmaps written before it stay in the folder.
    for (int n : frames) {
        const QImage picture = framePicture(n);
        if (picture.isNull()) {
            if (error)
                *error = words::message(QStringLiteral("FrameNotSaved"), QStringLiteral("The frame could not be "
                                                                                        "saved."));
            return false;
        }
        if (!raster::saveBmp(raster::Surface::fromImage(picture), folder + QLatin1Char('/') + frameFileName(n), error))
            return false;
    }
    return true;
}

void frmFexGif::playerShown(bool shown)
{
    // The tab can change before an animation is loaded, and then there is nothing to play or
    // pause.
    if (!AniGIF1_->isLoaded())
        return;
    if (shown)
        AniGIF1_->play();
    else
        AniGIF1_->pause();
}
