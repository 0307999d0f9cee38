#include "document/frmFexGif.h"

#include "core/BusyCursor.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/BmpFile.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>

namespace {
constexpr int kPlayerMarginTwips = 950;
constexpr int kBadFormatError = 321;
constexpr int kOverflowError = 6;
constexpr QRgb kPaintColour = 0xFFFFFFFF; // where no frame has painted
} // namespace

frmFexGif::frmFexGif(QWidget* parent)
    : FrameExtractor(Traits{QStringLiteral("FrameExtractor GIF"),
                            QStringLiteral("Animated GIF Files (*.gif)|*.gif"), activex::vbOKOnly,
                            QCoreApplication::applicationName(), kPlayerMarginTwips, false},
                     parent)
{
    movalo::RestoreDefaultPointer();
    setObjectName(QStringLiteral("frmFexGif"));
    setWindowTitle(QStringLiteral("Movalo Frame Extractor - Animations"));
    AniGIF1_ = new QLabel;
    AniGIF1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    if (movie_) {
        AniGIF1_->setMovie(nullptr);
        delete movie_;
        movie_ = nullptr;
    }
    clearFrames();
    QString problem;
    if (!animation_.load(path))
        problem = animation_.errorString();
    else if (animation_.frameCount() > kMaxFrames)
        problem = QStringLiteral("Overflow");
    if (!problem.isEmpty()) {
        const int number = animation_.frameCount() > kMaxFrames ? kOverflowError : kBadFormatError;
        animation_.clear();
        QApplication::beep();
        showError(number, problem);
        return;
    }
    for (int n = 1; n <= animation_.frameCount(); ++n)
        addFrame(n);
    showSelectedFrame();
    movie_ = new QMovie(path, QByteArray(), this);
    AniGIF1_->setMovie(movie_);
    playerShown(playerTabShown());
}

QImage frmFexGif::framePicture(int n) const
{
    return animation_.framePicture(n - 1, kPaintColour);
}

bool frmFexGif::saveFrame(int n, const QString& folder, QString* error)
{
    const QImage picture = framePicture(n);
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("Out of memory");
        return false;
    }
    return raster::saveBmp(raster::Surface::fromImage(picture), folder + QLatin1Char('/') + frameFileName(n), error);
}

void frmFexGif::playerShown(bool shown)
{
    if (!movie_)
        return;
    if (shown)
        movie_->start();
    else
        movie_->stop();
}
