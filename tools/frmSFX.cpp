/*
 * Runs picture effects on one frame and, on Apply, writes the result to that frame's place in the
 * working folder. ShowFor() hands over the frame index, folder, picture and reload callback before
 * the modal loop starts. From then on picCanvas_ holds the working picture: RunEffect() passes it
 * to an effect and puts the result back, while Undo() and Redo() step through the points recorded
 * there. Apply() saves the picture with the mask made in setPicture(), and Cancel() closes without
 * writing.
 */
#include "tools/frmSFX.h"

#include "canvas/FrameComposition.h"
#include "core/DialogChrome.h"
#include "document/FrameStore.h"
#include "core/LanguageTexts.h"
#include "platform/activex/Units.h"
#include "platform/effects/EffectTable.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/widgets/PictureView.h"
#include "tools/ToolPictures.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>

namespace {

using activex::twipsToPixels;

const QString kSection = QStringLiteral("SFXDlg");
constexpr int kToolbarHeightTwips = 855;
constexpr int kPagerTopTwips = 855;
constexpr int kPagerHeightTwips = 3000;
constexpr int kCanvasLeftTwips = 120;
constexpr int kCanvasTopTwips = 3960;
constexpr int kProgressTopTwips = 8565;
constexpr int kProgressHeightTwips = 375;
constexpr int kExitTopTwips = 60;
constexpr int kExitSizeTwips = 735;
constexpr int kExitFromRightTwips = 790;
constexpr int kCanvasHeightAllowanceTwips = 1900;
constexpr int kCanvasWidthAllowanceTwips = 250;
constexpr int kToolbarIcon = 36;
constexpr int kEffectIconWidth = 184;
constexpr int kEffectIconHeight = 138;
// Toolbar positions that hold buttons (the others are separators), and their pictures.
constexpr int kApply = 1, kCancel = 3, kUndo = 5, kRedo = 6;

// The default for report_. It blocks until the user answers, and the effects window stays open
// behind it.
void messageBox(QWidget* window, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Movalo"), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("msgFrameNotSaved"));
    box.exec();
}

} // namespace

frmSFX::frmSFX(QWidget* parent) : QDialog(parent), report_(messageBox)
{
    setObjectName(QStringLiteral("frmSFX"));
    setModal(true);
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, movalo::kDialogBack);
    setPalette(pal);
    setAutoFillBackground(true);

    buildToolbar();
    buildEffectStrip();
    picCanvas_ = new widgets::PictureView(this);
    picCanvas_->setObjectName(QStringLiteral("picCanvas"));
    picCanvas_->move(twipsToPixels(kCanvasLeftTwips), twipsToPixels(kCanvasTopTwips));
    picCanvas_->setFitMode(1); // the frame fills the grey area, proportions kept
    pbProgress_ = new QProgressBar(this);
    pbProgress_->setObjectName(QStringLiteral("pbProgress"));
    pbProgress_->setRange(0, 100);
    pbProgress_->setValue(0);
    pbProgress_->setTextVisible(false);
    pbProgress_->setGeometry(0, twipsToPixels(kProgressTopTwips), width(), twipsToPixels(kProgressHeightTwips));

    // Both calls use widgets made above: LoadLanguage() the toolbar and exit buttons, ReSizeMe()
    // the exit button and the canvas. They must stay after the build steps.
    LoadLanguage();
    ReSizeMe();
}

void frmSFX::buildToolbar()
{
    Toolbar1_ = new QWidget(this);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setGeometry(0, 0, width(), twipsToPixels(kToolbarHeightTwips));
    auto* row = new QHBoxLayout(Toolbar1_);
    row->setContentsMargins(6, 2, 6, 2);
    const struct {
        int position;
        movalo::ToolPicture picture;
        void (frmSFX::*action)();
    } buttons[] = {{kApply, movalo::ToolPicture::Apply, &frmSFX::Apply},
                   {kCancel, movalo::ToolPicture::Cancel, &frmSFX::Cancel},
                   {kUndo, movalo::ToolPicture::Undo, &frmSFX::Undo},
                   {kRedo, movalo::ToolPicture::Redo, &frmSFX::Redo}};
    // Walks the positions from 1 and adds a gap for each one without a button. After Apply at 1
    // the counter is 2, so Cancel at 3 gets one gap before it. Undo at 5 gets one for position 4,
    // and Redo at 6 follows directly.
    int position = 1;
    for (const auto& b : buttons) {
        for (; position < b.position; ++position)
            row->addSpacing(12); // a separator's place
        QToolButton* button =
            movalo::ToolPictureButton(Toolbar1_, QStringLiteral("Toolbar1_%1").arg(b.position), b.picture, kToolbarIcon);
        connect(button, &QToolButton::clicked, this, b.action);
        row->addWidget(button);
        // Slots are position minus one, so 0, 2, 4 and 5 are filled. The slots of separators get
        // no button and must not be used as one.
        toolbarButtons_[std::size_t(b.position - 1)] = button;
        ++position;
    }
    row->addStretch();

    cmdExit_ = movalo::ExitButton(this, kExitTopTwips, kExitSizeTwips);
    connect(cmdExit_, &QToolButton::clicked, this, &frmSFX::Cancel);
}

// Builds one button per effect, numbered from 1 as RunEffect() expects. Each effect is run once on
// the sample scene while the window is being built, so a slow effect also delays opening.
void frmSFX::buildEffectStrip()
{
    pagerSFX_ = new QScrollArea(this);
    pagerSFX_->setObjectName(QStringLiteral("pagerSFX"));
    pagerSFX_->setGeometry(0, twipsToPixels(kPagerTopTwips), width(), twipsToPixels(kPagerHeightTwips));
    pagerSFX_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pagerSFX_->setFrameShape(QFrame::NoFrame);
    TBSFX_ = new QWidget;
    TBSFX_->setObjectName(QStringLiteral("TBSFX"));
    auto* row = new QHBoxLayout(TBSFX_);
    // Each button shows its own effect on a sample scene.
    const QImage scene = movalo::EffectSampleScene(kEffectIconWidth, kEffectIconHeight);
    const auto& table = effects::stripEffects();
    for (int i = 1; i <= effects::kStripEffects; ++i) {
        const effects::StripEffect& effect = table[std::size_t(i - 1)];
        auto* button = new QToolButton(TBSFX_);
        button->setObjectName(QStringLiteral("TBSFX_%1").arg(i));
        button->setProperty("key", QString::fromLatin1(effect.key));
        // The empty second argument means no progress is reported, so an effect must cope without
        // a callback. If it gives no result, the button shows the untouched scene.
        const effects::Result shown = effect.run(scene, {});
        button->setIcon(QPixmap::fromImage(shown ? *shown : scene));
        button->setIconSize(QSize(kEffectIconWidth, kEffectIconHeight));
        // The number is captured by value, because the loop variable is gone by the time the
        // button is clicked.
        connect(button, &QToolButton::clicked, this, [this, i] { RunEffect(i); });
        row->addWidget(button);
    }
    // The scroll area sizes the strip from its layout at this call and takes ownership of it, so
    // the buttons have to be in place first.
    pagerSFX_->setWidget(TBSFX_);
}

// Returns true only when Apply() has written the frame. The reload callback runs inside Apply(),
// before this function returns, so whatever it refers to must live until then.
bool frmSFX::ShowFor(QWidget* owner, const QString& workingFolder, int frameIndex, const QImage& picture,
                     const FrameReload& reload)
{
    frmSFX window(owner);
    window.setIntFrameIndex(frameIndex);
    window.setWorkingFolder(workingFolder);
    window.setPicture(picture);
    window.setFrameReload(reload);
    window.exec();
    return window.succeeded_;
}

// Flattens a frame's foreground and mask onto white, with an empty base beneath. The result has
// the foreground's size, and is a null image when no surface of that size can be made.
QImage frmSFX::FrameOverWhite(const raster::Surface& foreground, const raster::Surface& mask)
{
    raster::Surface frame(foreground.width(), foreground.height(), raster::kWhite);
    if (frame.isNull())
        return {};
    tavx::composeFrame(frame, QRect(0, 0, frame.width(), frame.height()), tavx::FrameBase{}, mask, foreground);
    return frame.image();
}

// Also makes the mask that Apply() will save: all black and as large as the picture. RunEffect()
// changes the canvas directly and so leaves this mask alone. A null picture gives a null mask, and
// writeFramePair() then refuses to write.
void frmSFX::setPicture(const QImage& picture)
{
    picCanvas_->setPicture(picture);
    mask_ = QImage(picture.size(), QImage::Format_RGB32);
    mask_.fill(qRgb(0, 0, 0));
}

const QImage& frmSFX::picture() const { return picCanvas_->picture(); }

void frmSFX::ReSizeMe()
{
    // The sizes of the design, in twips; a window too small for them keeps the picture's last size.
    const int w = static_cast<int>(activex::pixelsToTwips(width()));
    const int h = static_cast<int>(activex::pixelsToTwips(height()));
    cmdExit_->move(twipsToPixels(w - kExitFromRightTwips), cmdExit_->y());
    // The constants take 4420 twips off the height: minus 3000, plus 855, minus 1900, minus 375. A
    // window 9000 twips high therefore gets a canvas of 4580.
    const int canvasHeight =
        h - kPagerHeightTwips + kToolbarHeightTwips - kCanvasHeightAllowanceTwips - kProgressHeightTwips;
    const int canvasWidth = w - kCanvasWidthAllowanceTwips;
    if (canvasHeight > 0 && canvasWidth > 0)
        picCanvas_->resize(twipsToPixels(canvasWidth), twipsToPixels(canvasHeight));
}

void frmSFX::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize may come before the constructor has made the canvas. The exit button is made
    // earlier, so once the canvas exists ReSizeMe() has both widgets it moves or sizes.
    if (picCanvas_)
        ReSizeMe();
}

void frmSFX::LoadLanguage()
{
    cmdExit_->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnExit")));
    toolbarButtons_[kApply - 1]->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnApply")));
    toolbarButtons_[kCancel - 1]->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnCancel")));
    toolbarButtons_[kUndo - 1]->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnUndo")));
    toolbarButtons_[kRedo - 1]->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnRedo")));
}

// At 100 the bar goes back to empty, so a finished effect does not leave it full. repaint() draws
// at once; a queued update would wait until the effect had ended, because the effect runs inside
// the click handler.
void frmSFX::showProgress(int percent)
{
    pbProgress_->setValue(percent >= 100 ? 0 : percent);
    pbProgress_->repaint();
}

// Works on the picture now on the canvas, so effects add up: a second click processes the result
// of the first. Numbers outside 1 to kStripEffects are ignored and leave no undo point.
void frmSFX::RunEffect(int i)
{
    if (i < 1 || i > effects::kStripEffects)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    effects::Result result;
    try {
        result = effects::stripEffects()[std::size_t(i - 1)].run(picCanvas_->picture(),
                                                                   [this](int p) { showProgress(p); });
    } catch (const std::bad_alloc&) {
        result.reset(); // too big to process: the picture stays as it was
    }
    QApplication::restoreOverrideCursor();
    // The point is kept even for a failed effect, so Undo always steps over one click.
    picCanvas_->recordUndoPoint();
    // This must come after recordUndoPoint(), so that the point belongs to the picture before the
    // effect. Without a result the canvas is not touched.
    if (result)
        picCanvas_->setPicture(*result);
}

void frmSFX::Undo() { picCanvas_->undo(); }

void frmSFX::Redo() { picCanvas_->redo(); }

// Also serves the exit button. succeeded_ is not set on this path, so ShowFor() returns false.
void frmSFX::Cancel() { reject(); }

// Saves the canvas picture and the mask together as frame frameIndex_. error must point to a
// string: it is filled on each failure returned from here and left alone on success. Exceptions
// pass through to Apply().
bool frmSFX::writeFramePair(QString* error) const
{
    if (picCanvas_->picture().isNull()) {
        *error = QStringLiteral("There is no picture to write.");
        return false;
    }
    const movalo::FrameStoreResult written = movalo::FrameStore(workingFolder_).writeFrame(
        frameIndex_, raster::Surface::fromImage(picCanvas_->picture()), raster::Surface::fromImage(mask_));
    if (!written.ok)
        *error = written.error;
    return written.ok;
}

// A failed write, whether returned or thrown as a std::exception, ends in one message and keeps
// the window open with the picture intact, so the user can try again or cancel. With an empty
// report_ the window just stays open.
void frmSFX::Apply()
{
    QString error;
    bool written = false;
    try {
        written = writeFramePair(&error);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    if (!written) {
        if (report_)
            report_(this, movalo::Message(QStringLiteral("FrameNotSaved"),
                                          QStringLiteral("The frame could not be saved.")) +
                              QStringLiteral("\n\n") + error);
        return;
    }
    // Set only after the write has succeeded. The reload follows the write so that it finds the
    // new frame in the folder, and it may be left empty.
    succeeded_ = true;
    if (reload_)
        reload_(frameIndex_);
    accept();
}
