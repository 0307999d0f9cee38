// Canvas: the drawing canvas, the in-between control and the capture area, and what the canvas reports.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "canvas/InBlitween.h"
#include "platform/widgets/FilmStrip.h"

#include "controls/cTavxPicker.h"
#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "document/InputLimits.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "tools/frmSFX.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

using movalo::editor::place;

namespace {
// Creates the drawing canvas, the in-between control, the capture area and the popup menu, and
// routes what they report to the window's handlers. buildCanvas must run before connectCanvas,
// which uses the widgets it makes. A change on the canvas goes to the selected thumbnail and marks
// the document as changed. Dropped pictures travel over the clipboard, so they share one paste
// path, and one refusal message, with the Paste command.
constexpr int kUndoLevels = 21;
} // namespace

void frmMain::buildCanvas()
{
    ui_->picCanvas = new tavx::CanvasTavx(this);
    place(ui_->picCanvas, "picCanvas");
    ui_->picCanvas->initialise();
    ui_->picCanvas->setRightMenu(true);
    ui_->picCanvas->setUndoLevels(kUndoLevels);

    ui_->InBlitween1 = new tavx::InBlitween(this);
    ui_->InBlitween1->setObjectName(QStringLiteral("InBlitween1"));
    ui_->InBlitween1->hide();

    // The webcam's layout: its panel and label are centred by the resize rules; the webcam mode fills them.
    ui_->picCaptureContainer = new QWidget(this);
    place(ui_->picCaptureContainer, "picCaptureContainer");
    ui_->pnlCanpture = new QWidget(ui_->picCaptureContainer);
    place(ui_->pnlCanpture, "pnlCanpture");
    ui_->lblCaptureInfo = new QLabel(ui_->picCaptureContainer);
    place(ui_->lblCaptureInfo, "lblCaptureInfo");
    // The panel and label are children of the container, so this hides them too; CaptureMode shows
    // the container again.
    ui_->picCaptureContainer->hide();
    buildPopupMenu();
}

void frmMain::connectCanvas()
{
    connect(ui_->picCanvas, &tavx::CanvasTavx::PictureUpdated, this,
            movalo::editor::guarded([this] { picCanvas_PictureUpdated(); }));
    // The menu's actions exist by now, because buildCanvas ends by making them.
    connectPopupMenu();
}

void frmMain::picCanvas_PictureUpdated()
{
    // The selected thumbnail follows the canvas, and any change of the canvas is a change of the document.
    const int selected = ui_->FilmStrip1->SelectedImage();
    // A negative index means that no frame is selected: there is no thumbnail to refresh, but the
    // document still counts as changed.
    if (selected >= 0)
        ui_->FilmStrip1->setPicture(selected, ui_->picCanvas->ThumbPicture().image());
    setDirtyDoc(true);
}

void frmMain::buildPopupMenu()
{
    // Never added to a visible widget: its Ctrl+X/C/V stay captions, the canvas handles those keys itself.
    ui_->mnuFFile = new QMenu(this);
    ui_->mnuFFile->setObjectName(QStringLiteral("mnuFFile"));
    auto entry = [this](const char* name, const QString& text, const QKeySequence& keys = {}) {
        auto* a = ui_->mnuFFile->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) {
            a->setShortcut(keys);
            // Limits the keys to the menu itself; a window-wide shortcut would take them before
            // the canvas sees them.
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        return a;
    };
    ui_->mnuFCut = entry("mnuFCut", QStringLiteral("Cut"), QKeySequence(QStringLiteral("Ctrl+X")));
    ui_->mnuFCopy = entry("mnuFCopy", QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    ui_->mnuFPaste = entry("mnuFPaste", QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    ui_->mnuFFile->addSeparator();
    ui_->mnuFSFX = entry("mnuFSFX", QStringLiteral("Apply Special Effects..."));
    ui_->mnuFImport = entry("mnuFImport", QStringLiteral("Import Background..."));
    ui_->mnuFAddSound = entry("mnuFAddSound", QStringLiteral("Add Sound..."));
    ui_->mnuFCapture = entry("mnuFCapture", QStringLiteral("Capture with a WebCam..."));
    ui_->mnuFSFX->setEnabled(false);
}

void frmMain::connectPopupMenu()
{
    using movalo::editor::guarded;
    tavx::CanvasTavx* c = ui_->picCanvas;
    // The clipboard commands ignore their failures: nothing else happens.
    auto quietly = [](auto f) {
        // The command is captured by value, because the returned closure runs long after this
        // helper has returned. Catching everything keeps an exception from passing through Qt's
        // signal delivery.
        return [f] {
            try {
                f();
            } catch (...) {
            }
        };
    };
    connect(ui_->mnuFCut, &QAction::triggered, this, quietly([c] { c->Cut(); }));
    connect(ui_->mnuFCopy, &QAction::triggered, this, quietly([c] { c->Copy(); }));
    connect(ui_->mnuFPaste, &QAction::triggered, this, quietly([this] { pasteClipboard(); }));
    connect(ui_->mnuFSFX, &QAction::triggered, this, guarded([this] { mnuFSFX_Click(); }));
    connect(ui_->mnuFImport, &QAction::triggered, this, guarded([this] { ImportForeground(); }));
    connect(ui_->mnuFAddSound, &QAction::triggered, this, guarded([this] { AddSoundMode(); }));
    connect(ui_->mnuFCapture, &QAction::triggered, this, guarded([this] {
        // Read when the entry is triggered, so it follows the result of the last attempt to
        // connect a camera.
        if (!movalo::State.NoCamera)
            CaptureMode();
    }));
    connect(c, &tavx::CanvasTavx::MenuRequest, this, guarded([this] { picCanvas_MenuRequest(); }));
    connect(c, &tavx::CanvasTavx::ColourHovered, this, guarded([this](int colour) {
        // A negative value carries no colour, so the button keeps the last one shown.
        if (colour >= 0) {
            // Element 12 is the picker's button, as in the tool box's key table.
            QToolButton* b = ui_->cmdToolBox[12];
            b->setProperty("backColour", static_cast<uint>(colour));
            movalo::drawing::styleToolButton(b);
        }
    }));
    connect(c, &tavx::CanvasTavx::ColourPicked, this, guarded([this](int colour) {
        if (colour >= 0)
            ui_->cTavxPick->setSelectedColour(static_cast<raster::OleColour>(colour));
    }));
    connect(c, &tavx::CanvasTavx::OLEDragDrop, this,
            [this](const QMimeData* data, int&, short&, short&, float&, float&) {
                // The wrapper is called on the spot, while the drag data is still valid; the
                // pointer must not be kept for later.
                movalo::editor::guarded([this, data] { picCanvas_Drop(data); })();
            });
}

void frmMain::picCanvas_MenuRequest()
{
    // Both states are set anew at each opening, as the camera flag can change between two
    // openings.
    ui_->mnuFAddSound->setVisible(!IsWindows98());
    ui_->mnuFCapture->setEnabled(!movalo::State.NoCamera);
    // Blocks until the menu closes.
    ui_->mnuFFile->exec(QCursor::pos());
}

void frmMain::mnuFSFX_Click()
{
    tavx::CanvasTavx& c = *ui_->picCanvas;
    const int index = ui_->FilmStrip1->SelectedImage();
    // A transparent document has its foreground and mask combined over white first, so that the
    // effects get a plain picture; otherwise the canvas picture is used as it stands.
    const QImage picture = c.Transparent()
                               ? frmSFX::FrameOverWhite(c.ForegroundPicture().toSurface(), c.MaskingPicture().toSurface())
                               : c.Picture().image();
    frmSFX::ShowFor(this, movalo::GetTempFolder(), index, picture, [this](int frame) {
        // The changed frame need not be the selected one. Only the selected frame is on the
        // canvas, so only that one is reloaded; the thumbnail is refreshed in either case.
        if (frame == ui_->FilmStrip1->SelectedImage())
            loadFrame(frame);
        RefreshThumbnail(frame);
        setDirtyDoc(true);
    });
}

// Takes picture data if there is any, otherwise the first dropped file, and pastes it by way of
// the clipboard. Returns false when nothing was pasted.
bool frmMain::pasteDropped(const QMimeData* data)
{
    QImage picture;
    if (data->hasImage()) {
        picture = qvariant_cast<QImage>(data->imageData());
    } else if (data->hasUrls()) {
        // File managers add text to every file drag: the file list is looked at first.
        const QList<QUrl> urls = data->urls();
        // Only the first file counts: of three dropped together, the other two are ignored. Web
        // addresses are turned away here.
        if (urls.isEmpty() || !urls.front().isLocalFile())
            return false;
        QImageReader reader(urls.front().toLocalFile());
        const QByteArray format = reader.format();
        static const QList<QByteArray> kLoadable = {"bmp", "ico", "jpeg", "jpg", "gif", "png"};
        // A file the reader does not recognise has an empty format, which is not in the list
        // either.
        if (!kLoadable.contains(format))
            return false;
        // A picture larger than a picture may be is refused before it is decoded.
        if (const QSize size = reader.size(); size.isValid() && !tavx::pictureFits(size.width(), size.height()))
            return pasteRefused();
        // A failed read gives a null image, which the check below turns into false.
        picture = reader.read();
    }
    if (picture.isNull())
        return false;
    // The canvas's Paste takes no picture argument, so the picture goes through the clipboard.
    // What the user had there is lost, but only once a usable picture has been loaded.
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setImage(picture);
    try {
        return pasteClipboard();
    } catch (...) {
        // A drop that fails with an exception ends quietly, like the menu's Paste.
        return false;
    }
}

bool frmMain::pasteClipboard()
{
    // The right side runs only when Paste returns false, and itself returns false, so the result
    // is that of Paste.
    return ui_->picCanvas->Paste() || pasteRefused();
}

// Returns false on every call, so that a caller can show the message and report the failure in one
// return statement.
bool frmMain::pasteRefused()
{
    activex::messageBox(document::pasteTooBigText(), activex::vbOKOnly | activex::vbExclamation,
                        QStringLiteral("Movalo"));
    return false;
}

void frmMain::picCanvas_Drop(const QMimeData* data)
{
    if (data)
        pasteDropped(data);
}
