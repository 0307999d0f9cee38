// Pictures put into the animation: clip art pasted onto the frame as a movable selection, a scanned background.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "document/OpenPreviewDialog.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/win/Folders.h"
#include "tools/frmScan.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace {
const QString kFileDlg = QStringLiteral("FileDlg");
// The number an unreadable picture reports, as the picture loader of old numbered it.
constexpr int kInvalidPicture = 481;

void showImportError(const QString& description, int number)
{
    activex::messageBox(description + QStringLiteral(" - ") + QString::number(number),
                        activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
}

document::FileDialogResult clipartDialog(QWidget* owner)
{
    document::OpenPreviewDialog::Setup setup;
    setup.title = movalo::LangText(kFileDlg, QStringLiteral("ClipartTitle"), QStringLiteral("Open"));
    setup.folder = QDir(win::programFolder()).filePath(QStringLiteral("Clipart"));
    // Names in capitals are pictures too.
    QStringList patterns;
    for (const char* e : {"bmp", "emf", "gif", "jpg", "jpeg", "wmf"})
        patterns << QStringLiteral("*.") + QLatin1String(e) << QStringLiteral("*.") + QString::fromLatin1(e).toUpper();
    setup.nameFilters = {
        movalo::LangText(kFileDlg, QStringLiteral("ClipartFilter"), QStringLiteral("All Supported Images"))
        + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")")};
    setup.preview = document::OpenPreviewDialog::Preview::Pictures;
    return document::OpenPreviewDialog::Run(setup, owner);
}
} // namespace

void frmMain::addPictureDialogs(Dialogs& d)
{
    d.clipartFile = [](QWidget* owner) { return clipartDialog(owner); };
    d.scanPicture = [](QWidget* owner, const std::function<bool(const QImage&)>& makeBackground) {
        frmScan::ShowFor(owner, movalo::GetTempFolder(),
                         [makeBackground](const QImage& picture, const QString&) { return makeBackground(picture); });
    };
}

void frmMain::ImportForeground()
{
    const document::FileDialogResult chosen =
        dialogs_.clipartFile ? dialogs_.clipartFile(this) : document::FileDialogResult::cancelled();
    if (!chosen.isConfirmed())
        return;
    // A picture larger than a picture may be is refused before it is decoded.
    if (const QSize size = raster::declaredPictureSize(chosen.path);
        size.isValid() && !tavx::pictureFits(size.width(), size.height())) {
        pasteRefused();
        return;
    }
    // Any picture that loads is pasted (metafiles do not load here); the clipboard's old content never is.
    const raster::Picture picture = raster::loadPicture(chosen.path);
    if (picture.isNull()) {
        showImportError(movalo::Message(QStringLiteral("InvalidPicture"), QStringLiteral("Invalid picture")),
                        kInvalidPicture);
        return;
    }
    tavx::CanvasTavx& c = *ui_->picCanvas;
    try {
        c.clearClipboard();
        QGuiApplication::clipboard()->setImage(picture.image());
        c.setSelectedTool(tavx::Tavx_Selection_Tool);
        pasteClipboard();
    } catch (const std::exception& e) {
        showImportError(QString::fromLocal8Bit(e.what()), 0);
    }
}

void frmMain::ScanBackground()
{
    if (!dialogs_.scanPicture)
        return;
    // The scanned page becomes the background of every frame; the frames themselves stay. The new background
    // reloads the frame being edited from its files, so what is drawn on it is stored there first.
    dialogs_.scanPicture(this, [this](const QImage& picture) {
        if (picture.isNull() || !storeFrame(ui_->FilmStrip1->SelectedImage()))
            return false;
        SetBackground(raster::Picture(picture), false);
        setDirtyDoc(true);
        return true;
    });
}
