// Life cycle: building the concerns, load, the settings, resize, a new document, the click sound and closing.
#include "simple/frmSimpleModeII.h"

#include "simple/SimpleFolder.h"
#include "simple/frmSimpleModeIIUi.h"

#include "core/AppState.h"
#include "core/FileNames.h"
#include "core/IWBstuff.h"
#include "core/LanguageTexts.h"
#include "core/Launcher.h"
#include "core/Options.h"
#include "document/frmPrintConfirm.h"
#include "help/ConfirmDialogs.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Units.h"
#include "platform/capture/CameraNames.h"
#include "platform/media/SoundPlayer.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/PictureCanvas.h"
#include "platform/win/Folders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
// The design client size in twips.
constexpr int kDesignWidth = 13110;
constexpr int kDesignHeight = 10770;
constexpr int kNewDocumentFrames = movalo::kSimpleNewDocumentFrames;

std::optional<QSize> screenForTesting;

// One load step: whatever fails in it, the next step still runs.
template <class Step>
void isolated(Step step)
{
    activex::guardEvent([&] {
        step();
        return true;
    });
}

} // namespace

frmSimpleModeII::Dialogs frmSimpleModeII::defaultDialogs()
{
    Dialogs d;
    d.exitQuestion = &askQuestion<frmExit>;
    d.saveQuestion = &askSaveChanges;
    d.printQuestion = &askQuestion<frmPrintConfirm>;
    return d;
}

frmSimpleModeII::frmSimpleModeII(QWidget* parent, Dialogs dialogs)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui_(std::make_unique<frmSimpleModeIIUi>()),
      dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("frmSimpleModeII"));
    setWindowTitle(QStringLiteral("Movalo"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(activex::twipsToPixels(kDesignWidth), activex::twipsToPixels(kDesignHeight));

    buildLayout();
    buildToolbar();
    buildFrames();
    buildPens();
    buildPlayback();

    connectLayout();
    connectToolbar();
    connectFrames();
    connectPens();
    connectPlayback();

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding(); });
    movalo::State.OpenAnimation.clear(); // a new window holds a new animation until it opens or saves one
}

frmSimpleModeII::~frmSimpleModeII()
{
    if (loaded_)
        unload();
}

QSize frmSimpleModeII::screenSize()
{
    if (screenForTesting)
        return *screenForTesting;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize();
}

void frmSimpleModeII::setScreenSizeForTesting(std::optional<QSize> size) { screenForTesting = size; }

void frmSimpleModeII::showEvent(QShowEvent* e)
{
    if (!loaded_) {
        loaded_ = true;
        load();
    }
    QWidget::showEvent(e);
}

void frmSimpleModeII::load()
{
    isolated([] {
        QApplication::restoreOverrideCursor();
        movalo::launcher::KillTime();
    });
    isolated([] { movalo::simple::KillTempFiles(); });
    isolated([this] { LoadLanguage(); });
    isolated([this] {
        movalo::State.NoCamera =
            movalo::capture::ChosenCamera(movalo::capture::deviceNames(), movalo::Options.WebcamDriver) < 0;
        TBarBEnabled(QStringLiteral("keyCam"), !movalo::State.NoCamera);
    });
    isolated([this] { SetUpPens(); });
    isolated([this] {
        ui_->FilmStrip1->setSelectedImage(0);
        ui_->FilmStrip1->setPicture(0, ui_->picCanvas->image());
        ui_->FilmStrip1->setImageCount(kNewDocumentFrames);
    });
    // The window was sized before it loaded: the first layout pass, with the settings, comes now.
    laidOutFor_ = QSize();
    resizeEvent(nullptr);
}

void frmSimpleModeII::ApplyOptions(bool applySettings)
{
    movalo::launcher::DecryptLanguage(QString());
    LoadLanguage();
    movalo::launcher::LoadLanguage();
    if (!applySettings)
        return;
    const movalo::AppOptions& o = movalo::Options;
    TBarBVis(QStringLiteral("keyNew"), true);
    TBarBVis(QStringLiteral("keyOpen"), o.SimpleShowOpenSave);
    TBarBVis(QStringLiteral("keySave"), o.SimpleShowOpenSave);
    TBarBVis(QStringLiteral("keyPrint"), o.PrinterMode != 3);
    TBarBVis(QStringLiteral("keyCam"), o.ShowWebcam);
    try {
        SelectSettingsPrinter();
    } catch (...) {
    }
    movalo::State.IWBStringOn = o.IWBEnabled;
    movalo::ApplyIWBString(this);
    // Maximised means the whole work area, also where no window manager maximises a window without a frame.
    if (!movalo::State.IWBStringOn && screen() && geometry() != screen()->availableGeometry())
        setGeometry(screen()->availableGeometry());
    const bool adding = mayAddFrame();
    ui_->FilmStrip1->setAdding(adding, adding);
    ArrangeToolButtons();
}

void frmSimpleModeII::resizeEvent(QResizeEvent* e)
{
    if (e)
        QWidget::resizeEvent(e);
    // The settings can resize the window again (the pull cord's full screen, maximising): the nested resize is
    // left to this pass, and a size already laid out is not laid out again, so the nesting ends.
    if (!loaded_ || inResize_ || size() == laidOutFor_)
        return;
    inResize_ = true;
    activex::guardEvent([this] {
        ReSizeMe();
        return true;
    });
    laidOutFor_ = size();
    inResize_ = false;
}

void frmSimpleModeII::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    // The single-line border of a window without a title bar.
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmSimpleModeII::NewDoc()
{
    if (dirtyDoc_ && !askToSaveChanges())
        return;
    dirtyDoc_ = false;
    movalo::State.OpenAnimation.clear();
    setStripCovered(true);
    widgets::PictureCanvas& c = *ui_->picCanvas;
    c.setPicture(QImage());
    widgets::FilmStrip& s = *ui_->FilmStrip1;
    for (int i = 0; i < s.ImageCount(); ++i)
        s.setPicture(i, c.image());
    ui_->picPlay->setPicture(QImage());
    s.setSelectedImage(0);
    s.setFirstImageShown(0);
    s.setImageCount(kNewDocumentFrames);
}

void frmSimpleModeII::ClickNow()
{
    if (!clickPlayer_)
        clickPlayer_ = movalo::media::makeSoundPlayer();
    clickPlayer_->setFile(win::programFolder() + QStringLiteral("/Movalo.snd"));
    clickPlayer_->playFromStart();
}

QString frmSimpleModeII::StripPath(const QString& path) { return movalo::StripPath(path); }
QString frmSimpleModeII::StripExtension(const QString& path) { return movalo::StripExtension(path); }

bool frmSimpleModeII::askToClose()
{
    if (!dialogs_.exitQuestion || !dialogs_.exitQuestion(this))
        return false;
    // The frames live only in memory: with changes, a save that was cancelled or failed keeps the window open.
    if (dirtyDoc_ && !askToSaveChanges())
        return false;
    movalo::simple::KillTempFiles();
    return true;
}

bool frmSimpleModeII::askToSaveChanges()
{
    switch (dialogs_.saveQuestion ? dialogs_.saveQuestion(this) : SaveAnswer::Discard) {
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Save:
        break;
    }
    return SaveAnimation() == SaveResult::Saved;
}

void frmSimpleModeII::sessionEnding()
{
    // The desktop session ends: nothing is asked and nothing deleted; the settings are still saved.
    sessionEnding_ = true;
    movalo::SaveOptions();
}

void frmSimpleModeII::closeEvent(QCloseEvent* e)
{
    if (!sessionEnding_ && !qApp->isSavingSession()) {
        bool close = false;
        activex::guardEvent([&] {
            close = askToClose();
            return true;
        });
        if (!close) {
            e->ignore();
            return;
        }
    }
    e->accept();
    if (loaded_) {
        unload();
        loaded_ = false;
    }
    movalo::launcher::SetWindowStateNormal();
}

void frmSimpleModeII::unload()
{
    ui_->tmrPlay->stop();
    movalo::SaveOptions();
}
