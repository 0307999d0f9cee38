#include "document/OpenPreviewDialog.h"

#include "canvas/DocumentLimits.h"
#include "core/LanguageTexts.h"
#include "document/DocumentThumbnail.h"
#include "document/InputLimits.h"
#include "platform/activex/Units.h"
#include "platform/raster/PictureFit.h"
#include "platform/video/AviReader.h"
#include "platform/widgets/AniGifView.h"
#include "platform/widgets/FileDialogSize.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

namespace document {

namespace {
const QString kSection = QStringLiteral("FileDlg");
// The preview frame and its players, in twips.
constexpr int kFrameWidth = 3855;
constexpr int kFrameHeight = 4215;
constexpr int kPlayerLeft = 120;
constexpr int kPlayerTop = 360;
constexpr int kPlayerWidth = 3615;
constexpr int kPlayerHeight = 3735;

QString text(const QString& key, const QString& english) { return movalo::LangText(kSection, key, english); }

QString previewCaption() { return text(QStringLiteral("PreviewCaption"), QStringLiteral("Preview:")); }

// A document's thumbnail of every frame is always worth its preview.
static_assert(qint64(tavx::kMaxFrames) * kThumbnailWidth * kThumbnailHeight <= kPreviewDecodedPixels);

// The last four characters in capitals: how the preview tells the kinds apart.
QString ending(const QString& path) { return path.right(4).toUpper(); }

QImage firstAviPicture(const QString& path)
{
    video::AviReader reader;
    if (!reader.open(path))
        return {};
    const std::optional<QImage> frame = reader.nextFrame();
    return frame ? *frame : QImage();
}

QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}
} // namespace

OpenPreviewDialog::OpenPreviewDialog(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup)
{
    setObjectName(QStringLiteral("PrevDlg1"));
    setWindowTitle(setup.title);
    dialog_ = new QFileDialog(this, setup.title, setup.folder);
    dialog_->setObjectName(QStringLiteral("PrevDlgFiles"));
    dialog_->setWindowFlags(Qt::Widget);
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setNameFilters(setup.nameFilters);
    if (!setup.nameFilters.isEmpty())
        dialog_->selectNameFilter(setup.nameFilters.constFirst());

    Frame1_ = new QGroupBox(previewCaption(), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setFixedSize(activex::twipsToPixels(kFrameWidth), activex::twipsToPixels(kFrameHeight));
    const QRect player(activex::twipsToPixels(kPlayerLeft), activex::twipsToPixels(kPlayerTop),
                       activex::twipsToPixels(kPlayerWidth), activex::twipsToPixels(kPlayerHeight));
    Loopet_ = new widgets::AniGifView(Frame1_);
    Loopet_->setObjectName(QStringLiteral("Loopet"));
    Loopet_->setGeometry(player);
    picStill_ = new QLabel(Frame1_);
    picStill_->setObjectName(QStringLiteral("AVIPlayer"));
    picStill_->setGeometry(player);
    picStill_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picNoPreview_ = new QLabel(text(QStringLiteral("NoPreview"), QStringLiteral("No preview")), Frame1_);
    picNoPreview_->setObjectName(QStringLiteral("picNoPreview"));
    picNoPreview_->setGeometry(player);
    picNoPreview_->setAlignment(Qt::AlignCenter);
    hidePlayers();

    auto* row = new QHBoxLayout(this);
    row->addWidget(dialog_, 1);
    row->addWidget(Frame1_, 0, Qt::AlignTop);
    const QMargins margins = row->contentsMargins();
    widgets::openShowingEveryColumn(*dialog_, *this,
                                    Frame1_->width() + row->spacing() + margins.left() + margins.right());

    connect(dialog_, &QFileDialog::currentChanged, this, &OpenPreviewDialog::SelectionChanged);
    connect(dialog_, &QFileDialog::directoryEntered, this, &OpenPreviewDialog::FolderChanged);
    connect(dialog_, &QFileDialog::filterSelected, this, &OpenPreviewDialog::FilterChanged);
    connect(dialog_, &QFileDialog::fileSelected, this, [this](const QString& file) {
        chosen_ = file;
        accept();
    });
    connect(dialog_, &QFileDialog::rejected, this, &QDialog::reject);
    // Whichever way the dialog ends, nothing keeps playing.
    connect(this, &QDialog::finished, this, &OpenPreviewDialog::hidePlayers);
}

OpenPreviewDialog::~OpenPreviewDialog() = default;

FileDialogResult OpenPreviewDialog::Run(const Setup& setup, QWidget* owner)
{
    OpenPreviewDialog dialog(setup, owner);
    // Escape and the window manager's close reject the dialog: a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return FileDialogResult::cancelled();
    const QString chosen = dialog.chosenFile();
    if (chosen.trimmed().isEmpty() || !QFileInfo(chosen).isFile())
        return FileDialogResult::cancelled();
    return FileDialogResult::confirmed(chosen);
}

void OpenPreviewDialog::SelectionChanged(const QString& path)
{
    // A file the players cannot show leaves the panel without a preview; the dialog stays usable.
    const QString e = ending(path);
    if (e == QStringLiteral(".GIF")) {
        showCaptionFor(path);
        hidePlayers();
        playGif(path);
        return;
    }
    if (setup_.preview == Preview::Pictures) {
        if (!QFileInfo(path).isFile())
            return;
        showCaptionFor(path);
        hidePlayers();
        showStill(readPicture(path));
        return;
    }
    if (e == QStringLiteral("MVLA")) {
        showCaptionFor(path);
        hidePlayers();
        // The player reads the whole file at once: the unpacked thumbnail goes when this block ends.
        const UnpackedThumbnail thumbnail(path, setup_.thumbnailFolder);
        if (!thumbnail.path().isEmpty())
            playGif(thumbnail.path());
    } else if (e == QStringLiteral(".AVI")) {
        showCaptionFor(path);
        hidePlayers();
        showStill(firstAviPicture(path));
    }
}

void OpenPreviewDialog::playGif(const QString& path)
{
    // Within the preview's budget, or not at all: a file that costs more says so in the player's place.
    if (!Loopet_->load(path, previewGifLimits())) {
        Loopet_->clear(); // the earlier file's pictures are no preview of this one
        if (Loopet_->failedLoad().sizeRefusal().kind != gif::SizeLimit::None)
            picNoPreview_->setText(previewTooLargeText());
        return;
    }
    picNoPreview_->hide();
    Loopet_->show();
    Loopet_->play();
}

void OpenPreviewDialog::FolderChanged()
{
    hidePlayers();
    Frame1_->setTitle(previewCaption());
}

void OpenPreviewDialog::FilterChanged()
{
    // A file of the old type is no longer chosen: neither its name nor its caption stays.
    hidePlayers();
    Frame1_->setTitle(previewCaption());
    clearFileName();
    // The dialog puts the name back from its list once the new filter has applied; it goes again then.
    QTimer::singleShot(0, this, &OpenPreviewDialog::clearFileName);
}

void OpenPreviewDialog::clearFileName()
{
    if (auto* name = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->clear();
}

void OpenPreviewDialog::hidePlayers()
{
    Loopet_->pause();
    Loopet_->hide();
    picStill_->clear();
    picStill_->hide();
    picNoPreview_->setText(text(QStringLiteral("NoPreview"), QStringLiteral("No preview")));
    picNoPreview_->show();
}

void OpenPreviewDialog::showCaptionFor(const QString& path)
{
    Frame1_->setTitle(text(QStringLiteral("SelectedFile"), QStringLiteral("Selected File:")) + QStringLiteral(" ")
                      + QFileInfo(path).fileName());
}

void OpenPreviewDialog::showStill(const QImage& picture)
{
    if (picture.isNull())
        return;
    picStill_->setPixmap(QPixmap::fromImage(raster::pictureForBox(picture, picStill_->size())));
    picNoPreview_->hide();
    picStill_->show();
}

} // namespace document
