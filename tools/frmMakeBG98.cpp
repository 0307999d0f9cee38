#include "tools/frmMakeBG98.h"

#include "core/AppState.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "platform/activex/Units.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

using activex::twipsRect;

const QString kTemplates = QStringLiteral("TemplatesDlg");
const QString kColours = QStringLiteral("ColoursDlg");
constexpr int kClientWidthTwips = 10590;
constexpr int kClientHeightTwips = 8910;
constexpr raster::OleColour kWhite = 0xFFFFFF;

QString option(const QString& section, int number)
{
    return movalo::Caption(section, QStringLiteral("Option%1").arg(number));
}

} // namespace

frmMakeBG98::frmMakeBG98(movalo::BackgroundTarget& target, QSize documentSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), target_(target), size_(documentSize)
{
    setObjectName(QStringLiteral("frmMakeBG98"));
    setModal(true);
    setFixedSize(activex::twipsToPixels(kClientWidthTwips), activex::twipsToPixels(kClientHeightTwips));

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setGeometry(twipsRect(120, 75, 9000, 375));
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(14.25);
    lblTitle_->setFont(titleFont);
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));

    XTab1_ = new QTabWidget(this);
    XTab1_->setObjectName(QStringLiteral("XTab1"));
    XTab1_->setGeometry(twipsRect(120, 600, 10335, 7455));
    auto* colours = new QWidget;
    colours->setObjectName(QStringLiteral("pageColours"));
    auto* templates = new QWidget;
    templates->setObjectName(QStringLiteral("pageTemplates"));
    XTab1_->addTab(colours, QString());
    XTab1_->addTab(templates, QString());

    cmdColor_[0] = movalo::ChoiceButton(colours, QStringLiteral("cmdColor1"), 0, movalo::NoBackgroundButtonPicture());
    connect(cmdColor_[0], &QToolButton::clicked, this, movalo::Guarded([this] { NoneClick(); }));
    for (int i = 0; i < int(movalo::kColourChoices.size()); ++i) {
        QToolButton* b = movalo::ChoiceButton(colours, QStringLiteral("cmdColor%1").arg(i + 2), i + 1,
                                              movalo::ColourButtonPicture(movalo::kColourChoices[std::size_t(i)].colour));
        connect(b, &QToolButton::clicked, this, movalo::Guarded([this, i] { ColourClick(i); }));
        cmdColor_[std::size_t(i + 1)] = b;
    }
    cmdBlank_ = movalo::ChoiceButton(templates, QStringLiteral("cmdBlank"), 0, movalo::BlankButtonPicture());
    connect(cmdBlank_, &QToolButton::clicked, this, movalo::Guarded([this] { BlankClick(); }));
    for (int i = 0; i < int(movalo::kTemplateFiles.size()); ++i) {
        QToolButton* b = movalo::ChoiceButton(templates, QStringLiteral("cmdBkg%1").arg(i + 1), i + 1,
                                              movalo::TemplateButtonPicture(movalo::TemplateFile(i)));
        connect(b, &QToolButton::clicked, this, movalo::Guarded([this, i] { TemplateClick(i); }));
        cmdBkg_[std::size_t(i)] = b;
    }

    lblDesc1_ = new QLabel(this);
    lblDesc1_->setObjectName(QStringLiteral("lblDesc1"));
    lblDesc1_->setGeometry(twipsRect(240, 1020, 10095, 330));
    lblDesc1_->setAttribute(Qt::WA_TranslucentBackground);
    lblDesc1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Fixed captions: this window's buttons are not translated.
    cmdOK_ = movalo::DialogRingButton(this, "cmdOK", twipsRect(6960, 8100, 1695, 735), 1);
    cmdOK_->setText(QStringLiteral("OK    "));
    cmdCancel_ = movalo::DialogRingButton(this, "cmdCancel", twipsRect(8760, 8100, 1695, 735), 2);
    cmdCancel_->setText(QStringLiteral("Cancel  "));
    connect(cmdOK_, &QAbstractButton::clicked, this, movalo::Guarded([this] { OKClick(); }));
    connect(cmdCancel_, &QAbstractButton::clicked, this, &frmMakeBG98::reject);

    LoadLanguage();
    setTab(kColourTab);
    lblDesc1_->raise();
    widgets::CaptionDrag::install(this, {lblTitle_});
    widgets::centreOnScreen(this);
}

bool frmMakeBG98::MakeBackground(QWidget* owner, movalo::BackgroundTarget& target, QSize documentSize)
{
    frmMakeBG98 window(target, documentSize, owner);
    return window.exec() == QDialog::Accepted;
}

void frmMakeBG98::LoadLanguage()
{
    using movalo::Caption;
    lblTitle_->setText(Caption(kTemplates, QStringLiteral("DlgTitle")));
    lblDesc1_->setText(Caption(kTemplates, QStringLiteral("PresetDescription")));
    for (int i = 0; i < 10; ++i)
        cmdBkg_[std::size_t(i)]->setToolTip(option(kTemplates, i + 1));
    cmdBlank_->setToolTip(option(kTemplates, 11));
    for (int i = 0; i < 11; ++i)
        cmdColor_[std::size_t(i)]->setToolTip(option(kColours, i + 1));
    for (int t = 0; t < 2; ++t)
        XTab1_->setTabText(t, Caption(kColours, QStringLiteral("Tab%1").arg(t)));
}

int frmMakeBG98::tab() const { return XTab1_->currentIndex(); }
void frmMakeBG98::setTab(int tab) { XTab1_->setCurrentIndex(tab); }

void frmMakeBG98::clearPicture(raster::OleColour colour)
{
    picBG_ = raster::Surface(size_.width(), size_.height(), colour);
}

void frmMakeBG98::plainBackground(raster::OleColour colour)
{
    clearPicture(colour);
    target_.NewPicture(size_.width(), size_.height());
    target_.setTransparent(false);
    target_.SetBackground(raster::Picture(picBG_.image()), true);
    target_.setDirtyDoc(false);
    accept();
}

void frmMakeBG98::NoneClick()
{
    target_.SetBackground(raster::Picture(), true);
    target_.NewPicture(size_.width(), size_.height());
    target_.setTransparent(true);
    movalo::State.SoundPath.clear();
    target_.setDirtyDoc(false);
    accept();
}

void frmMakeBG98::ColourClick(int index)
{
    plainBackground(movalo::kColourChoices.at(std::size_t(index)).colour);
}

void frmMakeBG98::BlankClick() { plainBackground(kWhite); }

void frmMakeBG98::TemplateClick(int index)
{
    const QString file = movalo::TemplateFile(index);
    QString error;
    const raster::Picture picture = raster::loadPicture(file, &error);
    if (picture.isNull()) {
        movalo::ReportUnreadableTemplate(file, error);
        return;
    }
    clearPicture(kWhite);
    raster::drawPicture(picBG_, picture, picBG_.bounds());
    target_.NewPicture(size_.width(), size_.height());
    target_.SetBackground(raster::Picture(picBG_.image()), true);
    target_.setDirtyDoc(false);
    accept();
}

void frmMakeBG98::OKClick()
{
    movalo::State.DialogCancelled = false;
    movalo::State.SoundPath.clear();
    if (tab() == kColourTab)
        NoneClick();
    else
        BlankClick();
}

void frmMakeBG98::reject()
{
    movalo::State.DialogCancelled = true;
    QDialog::reject();
}

void frmMakeBG98::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}
