#include "tools/frmMakeBG.h"

#include "canvas/CanvasTavx.h"
#include "core/AppState.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"
#include "tools/BackgroundDrawingPage.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

using activex::twipsRect;

const QString kTemplates = QStringLiteral("TemplatesDlg");
const QString kColours = QStringLiteral("ColoursDlg");
constexpr int kClientWidthTwips = 10590;
constexpr int kClientHeightTwips = 8970;
constexpr int kRingOK = 1;
constexpr int kRingCancel = 2;

QString option(const QString& section, int number)
{
    return movalo::Caption(section, QStringLiteral("Option%1").arg(number));
}

} // namespace

frmMakeBG::frmMakeBG(movalo::BackgroundTarget& target, QSize documentSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), target_(target), size_(documentSize)
{
    setObjectName(QStringLiteral("frmMakeBG"));
    setModal(true);
    setFixedSize(activex::twipsToPixels(kClientWidthTwips), activex::twipsToPixels(kClientHeightTwips));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    setFont(f);

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setGeometry(twipsRect(120, 75, 9000, 375));
    QFont titleFont = f;
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));

    XTab1_ = new QTabWidget(this);
    XTab1_->setObjectName(QStringLiteral("XTab1"));
    XTab1_->setGeometry(twipsRect(120, 600, 10335, 7455));
    auto* colours = new QWidget;
    colours->setObjectName(QStringLiteral("pageColours"));
    auto* templates = new QWidget;
    templates->setObjectName(QStringLiteral("pageTemplates"));
    drawingPage_ = new BackgroundDrawingPage;
    XTab1_->addTab(colours, QString());
    XTab1_->addTab(templates, QString());
    XTab1_->addTab(drawingPage_, QString());
    buildColourPage(colours);
    buildTemplatePage(templates);

    lblDesc1_ = new QLabel(this);
    lblDesc1_->setObjectName(QStringLiteral("lblDesc1"));
    lblDesc1_->setGeometry(twipsRect(240, 1020, 10095, 330));
    lblDesc1_->setAttribute(Qt::WA_TranslucentBackground);
    lblDesc1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The drawing page has no description line: its canvas starts at the top.
    connect(XTab1_, &QTabWidget::currentChanged, this, [this](int page) { lblDesc1_->setVisible(page != kDrawingPage); });

    cmdOK_ = movalo::DialogRingButton(this, "cmdOK", twipsRect(6960, 8100, 1695, 735), kRingOK);
    cmdCancel_ = movalo::DialogRingButton(this, "cmdCancel", twipsRect(8760, 8100, 1695, 735), kRingCancel);
    connect(cmdOK_, &QAbstractButton::clicked, this, movalo::Guarded([this] { OKClick(); }));
    connect(cmdCancel_, &QAbstractButton::clicked, this, &frmMakeBG::reject);

    // Load.
    blnChoiceMade_ = false;
    LoadLanguage();
    drawingPage_->startPicture(size_);
    setPage(kColourPage);
    lblDesc1_->raise();
    widgets::CaptionDrag::install(this, {lblTitle_});
    widgets::centreOnScreen(this);
}

void frmMakeBG::buildColourPage(QWidget* page)
{
    cmdColor_[0] = movalo::ChoiceButton(page, QStringLiteral("cmdColor1"), 0, movalo::NoBackgroundButtonPicture());
    connect(cmdColor_[0], &QToolButton::clicked, this, movalo::Guarded([this] { NoBackgroundClick(); }));
    for (int i = 0; i < int(movalo::kColourChoices.size()); ++i) {
        const QImage file(movalo::ColourFile(i));
        const raster::OleColour colour = movalo::kColourChoices[std::size_t(i)].colour;
        // The button shows the picture's own colour when there is one.
        const QPixmap picture = file.isNull() ? movalo::ColourButtonPicture(colour)
                                              : movalo::ColourButtonPicture(activex::qColorToOle(file.pixelColor(0, 0)));
        QToolButton* b = movalo::ChoiceButton(page, QStringLiteral("cmdColor%1").arg(i + 2), i + 1, picture);
        connect(b, &QToolButton::clicked, this, movalo::Guarded([this, i] { ColourClick(i); }));
        cmdColor_[std::size_t(i + 1)] = b;
    }
}

void frmMakeBG::buildTemplatePage(QWidget* page)
{
    cmdBlank_ = movalo::ChoiceButton(page, QStringLiteral("cmdBlank"), 0, movalo::BlankButtonPicture());
    connect(cmdBlank_, &QToolButton::clicked, this, movalo::Guarded([this] { BlankClick(); }));
    for (int i = 0; i < int(movalo::kTemplateFiles.size()); ++i) {
        QToolButton* b = movalo::ChoiceButton(page, QStringLiteral("cmdBkg%1").arg(i + 1), i + 1,
                                              movalo::TemplateButtonPicture(movalo::TemplateFile(i)));
        connect(b, &QToolButton::clicked, this, movalo::Guarded([this, i] { TemplateClick(i); }));
        cmdBkg_[std::size_t(i)] = b;
    }
}

bool frmMakeBG::MakeBackground(QWidget* owner, movalo::BackgroundTarget& target, QSize documentSize)
{
    frmMakeBG dialog(target, documentSize, owner);
    return dialog.exec() == QDialog::Accepted;
}

void frmMakeBG::LoadLanguage()
{
    using movalo::Caption;
    lblTitle_->setText(Caption(kTemplates, QStringLiteral("DlgTitle")));
    lblDesc1_->setText(Caption(kTemplates, QStringLiteral("PresetDescription")));
    for (int i = 0; i < 10; ++i)
        cmdBkg_[std::size_t(i)]->setToolTip(option(kTemplates, i + 1));
    cmdBlank_->setToolTip(option(kTemplates, 11));
    drawingPage_->LoadLanguage();
    for (int i = 0; i < 11; ++i)
        cmdColor_[std::size_t(i)]->setToolTip(option(kColours, i + 1));
    for (int tab = 0; tab < 3; ++tab)
        XTab1_->setTabText(tab, Caption(kColours, QStringLiteral("Tab%1").arg(tab)));
    cmdCancel_->setText(Caption(kColours, QStringLiteral("BtnNo")));
    cmdOK_->setText(Caption(kColours, QStringLiteral("BtnYes")) + QStringLiteral("   "));
}

void frmMakeBG::ImportBKG() { drawingPage_->ImportBKG(); }

int frmMakeBG::page() const { return XTab1_->currentIndex(); }
void frmMakeBG::setPage(int page) { XTab1_->setCurrentIndex(page); }

void frmMakeBG::newPictures()
{
    drawingPage_->startPicture(size_);
    target_.NewPicture(size_.width(), size_.height());
}

void frmMakeBG::finish()
{
    target_.setDirtyDoc(false);
    accept();
}

void frmMakeBG::NoBackgroundClick()
{
    blnChoiceMade_ = true;
    target_.SetBackground(raster::Picture(), true);
    newPictures();
    target_.setTransparent(true);
    movalo::State.SoundPath.clear();
    finish();
}

void frmMakeBG::ColourClick(int index)
{
    blnChoiceMade_ = true;
    const movalo::ColourChoice& choice = movalo::kColourChoices.at(std::size_t(index));
    // A colour picture that is missing or unreadable gives the button's own colour.
    const raster::Picture file = raster::loadPicture(movalo::ColourFile(index));
    const raster::Picture picture = file.isNull() ? movalo::PlainPicture(size_, choice.colour)
                                                  : movalo::StretchedPicture(file, size_);
    newPictures();
    target_.SetBackground(picture, true);
    movalo::State.SoundPath.clear();
    finish();
}

void frmMakeBG::TemplateClick(int index)
{
    const QString file = movalo::TemplateFile(index);
    QString error;
    const raster::Picture picture = raster::loadPicture(file, &error);
    if (picture.isNull()) {
        movalo::ReportUnreadableTemplate(file, error);
        return;
    }
    blnChoiceMade_ = true;
    newPictures();
    tavx::CanvasTavx& canvas = *drawingPage_->canvas();
    canvas.setBackgroundPicture(picture);
    target_.SetBackground(canvas.Picture(), true);
    finish();
}

void frmMakeBG::BlankClick()
{
    blnChoiceMade_ = true;
    newPictures();
    target_.SetBackground(drawingPage_->composedPicture(), true);
    finish();
}

void frmMakeBG::OKClick()
{
    movalo::State.DialogCancelled = false;
    movalo::State.SoundPath.clear();
    switch (page()) {
    case kColourPage:
        if (!blnChoiceMade_)
            NoBackgroundClick();
        break;
    case kTemplatePage:
        if (!blnChoiceMade_)
            BlankClick();
        break;
    default:
        target_.NewPicture(size_.width(), size_.height());
        target_.SetBackground(drawingPage_->composedPicture(), true);
        target_.setDirtyDoc(false);
        break;
    }
    accept();
}

void frmMakeBG::reject()
{
    movalo::State.DialogCancelled = true;
    QDialog::reject();
}

void frmMakeBG::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}
