/*
 * Runs a six-page wizard that gathers a size, a loop count, a delay, a transparent colour and an
 * ordered list of pictures, and turns them into an animated GIF. The constructor builds the pages
 * together, and showPage reveals one of them with its own pair of buttons. Leaving the picture
 * page hands the gathered values to buildAnimation along with the wizard's private folder; the
 * last page copies the finished file from there to the place the user chooses. Closing asks for
 * confirmation until such a save has succeeded, then cleans the working folder up.
 */
#include "gifwizard/frmMain.h"

#include "controls/cTavxPicker.h"
#include "platform/raster/FileNames.h"
#include "gifwizard/AnimationBuild.h"
#include "gifwizard/PictureConverter.h"
#include "gifwizard/SmallShell.h"
#include "gifwizard/WorkingFolder.h"
#include "gifwizard/frmPreview.h"
#include "platform/activex/Units.h"
#include "platform/raster/ReplaceFile.h"
#include "platform/widgets/ModalShow.h"
#include "platform/win/Folders.h"
#include "platform/win/UserRegistry.h"
#include "platform/words/FailureWords.h"

#include "movalo_config.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace smallprogs {

namespace {
using activex::twipsToPixels;


const QString kPictureFilter = QStringLiteral(
    "All Supported Images|*.bmp;*.emf;*.gif;*.icb;*.ico;*.jpg;*.jpeg;*.pbm;*.pcd;*.pcx;*.pgm;*.png;*.ppm;*.psp;"
    "*.psd;*.rle;*.sgi;*.tga;*.tif;*.vda;*.vst;*.wbmp;*.wmf");
const QString kGifFilter = QStringLiteral("Animated GIF Files (*.gif)|*.gif");
const QString kGifEnding = QStringLiteral(".gif");
constexpr unsigned kSystemMenuColour = 0x80000004u;
// The colour page: the label over the picker, and the least room between it and what lies above and below it.
constexpr int kColourLabelTop = 1440;
constexpr int kPickerTop = 1800;
// In pixels, while the tops above are twips: it is added to positions that are already converted.
constexpr int kColourPageGap = 4;
constexpr int kPictureListTop = 1680; // twips

// The pages' pictures, drawn here: a tall panel on the first and last page, a banner on the others.
class PagePicture : public QWidget {
public:
    PagePicture(bool artwork, QWidget* parent) : QWidget(parent), artwork_(artwork) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (artwork_) {
            p.fillRect(rect(), palette().color(QPalette::Base));
            // The panel ends at 2760 twips; the texts of the first and last page start at 3000 and
            // 2880, just right of it.
            const QRect panel(0, 0, twipsToPixels(2760), height());
            QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
            fill.setColorAt(0, QColor(58, 110, 165));
            fill.setColorAt(1, QColor(120, 180, 230));
            p.fillRect(panel, fill);
            // A film strip of three frames with a bouncing ball.
            p.setPen(Qt::NoPen);
            // The frames are 75 pixels high and start at 40, 130 and 220, which leaves 15 between
            // them. The ball's centre moves by -20, 0 and 20 pixels across its frame and sits 25
            // higher in the middle one, so the three read as one bounce.
            for (int i = 0; i < 3; ++i) {
                const QRect frame(panel.width() / 2 - 45, 40 + i * 90, 90, 75);
                p.setBrush(QColor(255, 255, 255, 220));
                p.drawRoundedRect(frame, 6, 6);
                p.setBrush(QColor(240, 150, 40));
                p.drawEllipse(QPoint(frame.center().x() - 20 + i * 20, frame.bottom() - 18 - (i == 1 ? 25 : 0)), 12, 12);
            }
        } else {
            p.fillRect(rect(), palette().color(QPalette::Window));
            // The header lines, at 200 and 435 twips, lie on this banner; the body text starts
            // below it at 1080.
            const QRect banner(0, 0, width(), twipsToPixels(1000));
            QLinearGradient fill(banner.topLeft(), banner.topRight());
            fill.setColorAt(0, Qt::white);
            fill.setColorAt(1, QColor(200, 220, 240));
            p.fillRect(banner, fill);
            p.setPen(QPen(QColor(160, 160, 160), 1));
            p.drawLine(banner.bottomLeft(), banner.bottomRight());
        }
    }

private:
    bool artwork_;
};

// The one override cursor of a build, restored once.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair
    // to a scope keeps that balance on early returns too.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The small topmost box shown while the animation is built.
class frmProgress : public QDialog {
public:
    explicit frmProgress(QWidget* owner) : QDialog(owner)
    {
        setObjectName(QStringLiteral("frmProgress"));
        // CustomizeWindowHint drops the usual title bar buttons, and only the title is asked for
        // again: the box offers no close button while a build runs.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        setWindowTitle(LangText(QStringLiteral("ProgressDlg"), QStringLiteral("Building Animation...")));
        setFixedSize(twipsToPixels(3660), twipsToPixels(750));
        auto* icon = new QLabel(this);
        icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
        icon->setGeometry(twipsRect(120, 60, 600, 600));
        auto* label = new QLabel(LangText(QStringLiteral("LblProgress"),
                                          QStringLiteral("Building Animation... Please Wait.")), this);
        label->setObjectName(QStringLiteral("lblProgress"));
        label->move(twipsToPixels(960), twipsToPixels(270));
        label->adjustSize();
        // A window's geometry is in screen coordinates, as is the place move() gives a dialog, so
        // the two centres can be subtracted directly. This relies on the owner being a window
        // itself.
        if (owner)
            move(owner->geometry().center() - rect().center());
    }
};

// Where the picture list keeps each picture's whole path; the list shows its name.
constexpr int kPathRole = Qt::UserRole;

} // namespace

// The pattern also matches an empty text, so a box may be left empty and then hands "" to the
// build. The validator restrains what is typed or pasted, not setText: callers in code must pass
// digits themselves.
NumberBox::NumberBox(const QString& text, int maxLength, QWidget* parent) : QLineEdit(text, parent)
{
    setMaxLength(maxLength);
    // [0-9], not \d: other scripts' digits are no numbers here
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Selecting at once would be undone by the mouse press that brought the focus, as it goes on
    // to place the cursor. The zero timer runs after that event has been dealt with.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

// The order of the steps counts. Pages come before the controls placed on them, and the named
// controls before LoadLanguage, which finds them by object name and gives them their texts. The
// page is chosen at the end, when pages and buttons exist.
frmMain::frmMain(const QString& tempBase, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Set before anything can call it, and replaceable from outside; finish() also copes with an
    // empty one.
    showViewer = [](const QString& path) {
        widgets::showModal(new frmPreview(frmPreview::Variant::Wizard, path));
    };

    // The arrays count from 0, while showPage, next, back and the object names of pages and
    // buttons count from 1: pages_[4] is page 5, named F5. Indexes 0 and 5, the first and last
    // page, get the tall panel.
    for (int i = 0; i < 6; ++i)
        pages_[i] = makePage(i, i == 0 || i == 5);

    // Without a width the label is a single line running to 120 twips before the page's right
    // edge: x = 3000 gives 7455 - 3000 - 120 = 4335. With a width it wraps. Labels are made
    // without text; the name is what LoadLanguage finds them by, so it must match the table there.
    auto label = [](QWidget* page, const QString& name, int x, int y, int w = 0, int h = 0, bool bold = false) {
        auto* l = new QLabel(page);
        l->setObjectName(name);
        l->setWordWrap(w > 0);
        if (w > 0)
            l->setGeometry(twipsRect(x, y, w, h));
        else
            l->setGeometry(twipsToPixels(x), twipsToPixels(y), twipsToPixels(7455 - x - 120), twipsToPixels(240));
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    auto rule = [](QWidget* page, int x1, int x2, int y) {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(twipsToPixels(x1), twipsToPixels(y), twipsToPixels(x2 - x1), 2);
    };

    // Welcome.
    label(pages_[0], QStringLiteral("lblWelcome"), 3000, 360, 0, 0, true);
    rule(pages_[0], 3000, 7080, 720);
    label(pages_[0], QStringLiteral("lblWelcomeDesc"), 3000, 960, 4335, 2055)->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label(pages_[0], QStringLiteral("lblClickNext"), 3000, 4320);
    // Headers of the four middle pages.
    for (int i = 1; i <= 4; ++i) {
        label(pages_[i], QStringLiteral("lblHeader%1").arg(i), 240, 200, 0, 0, true);
        label(pages_[i], QStringLiteral("lblSubHeader%1").arg(i), 600, 435);
        label(pages_[i], QStringLiteral("lblBody%1").arg(i), 240, 1080, 6975, 735)
            ->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    // Size.
    optSize1_ = new QRadioButton(pages_[1]);
    // Radio buttons with the same parent exclude one another. The two size options share this page
    // and the two loop options the next, so the choices stay independent.
    optSize1_->setObjectName(QStringLiteral("optSize1"));
    optSize1_->setGeometry(twipsRect(600, 1920, 5000, 300));
    optSize1_->setChecked(true);
    optSize2_ = new QRadioButton(pages_[1]);
    optSize2_->setObjectName(QStringLiteral("optSize2"));
    optSize2_->setGeometry(twipsRect(600, 2280, 5000, 300));
    // Narrowed from the single-line default, which would run on over the height label: 600 + 1000
    // = 1600 twips ends before that label's 1680.
    label(pages_[1], QStringLiteral("lblWidth"), 600, 2640)->resize(twipsToPixels(1000), twipsToPixels(240));
    label(pages_[1], QStringLiteral("lblHeight"), 1680, 2640)->resize(twipsToPixels(1000), twipsToPixels(240));
    txtWidth_ = new NumberBox(QStringLiteral("150"), 4, pages_[1]);
    txtWidth_->setObjectName(QStringLiteral("txtWidth"));
    txtWidth_->setGeometry(twipsRect(600, 2880, 615, 285));
    txtHeight_ = new NumberBox(QStringLiteral("150"), 4, pages_[1]);
    txtHeight_->setObjectName(QStringLiteral("txtHeight"));
    txtHeight_->setGeometry(twipsRect(1680, 2880, 615, 285));
    // Matches the option checked above. The handlers below listen to clicked, which setChecked
    // does not send, so the starting state has to be set by hand here and in customSize_.
    txtWidth_->setEnabled(false);
    txtHeight_->setEnabled(false);
    connect(optSize1_, &QRadioButton::clicked, this, [this] {
        txtWidth_->setEnabled(false);
        txtHeight_->setEnabled(false);
        customSize_ = false;
    });
    connect(optSize2_, &QRadioButton::clicked, this, [this] {
        txtWidth_->setEnabled(true);
        txtHeight_->setEnabled(true);
        customSize_ = true;
    });
    // Loop and speed.
    optPlay1_ = new QRadioButton(pages_[2]);
    optPlay1_->setObjectName(QStringLiteral("optPlay1"));
    optPlay1_->setGeometry(twipsRect(600, 1920, 5000, 300));
    optPlay1_->setChecked(true);
    optPlay2_ = new QRadioButton(pages_[2]);
    optPlay2_->setObjectName(QStringLiteral("optPlay2"));
    optPlay2_->setGeometry(twipsRect(600, 2280, 5000, 300));
    txtLoopTimes_ = new NumberBox(QStringLiteral("0"), 2, pages_[2]);
    txtLoopTimes_->setObjectName(QStringLiteral("txtLoopTimes"));
    txtLoopTimes_->setGeometry(twipsRect(600, 2640, 615, 285));
    // The loop box starts closed with 0 in it, in step with the endless option being checked.
    txtLoopTimes_->setEnabled(false);
    label(pages_[2], QStringLiteral("lblDelay"), 600, 3240);
    txtDelayTime_ = new NumberBox(QStringLiteral("50"), 3, pages_[2]);
    txtDelayTime_->setObjectName(QStringLiteral("txtDelayTime"));
    txtDelayTime_->setGeometry(twipsRect(600, 3480, 615, 285));
    connect(optPlay1_, &QRadioButton::clicked, this, [this] {
        // The build receives this text and not which option is chosen, so 0 is what carries the
        // endless choice. Changing the text here or in the other handler changes the animation,
        // not just the display.
        txtLoopTimes_->setText(QStringLiteral("0"));
        txtLoopTimes_->setEnabled(false);
    });
    connect(optPlay2_, &QRadioButton::clicked, this, [this] {
        txtLoopTimes_->setEnabled(true);
        txtLoopTimes_->setText(QStringLiteral("1"));
    });
    // Colour.
    label(pages_[3], QStringLiteral("lblTColor"), 240, kColourLabelTop);
    cPicker_ = new tavpim::cTavxPicker(pages_[3]);
    cPicker_->setObjectName(QStringLiteral("cPicker"));
    // A starting place; placeColourLabel may move the picker down once the texts are known.
    cPicker_->setGeometry(twipsRect(120, kPickerTop, 3060, 2700));
    cPicker_->setSelectedIndex(47);
    cPicker_->setBackColour(kSystemMenuColour);
    // Pictures.
    lstFiles_ = new QListWidget(pages_[4]);
    lstFiles_->setObjectName(QStringLiteral("lstFiles"));
    lstFiles_->setGeometry(twipsRect(120, kPictureListTop, 5655, 2790));
    auto listButton = [this](const QString& name, int y) {
        auto* b = new QPushButton(pages_[4]);
        b->setObjectName(name);
        b->setGeometry(twipsRect(5955, y, 1335, 355));
        return b;
    };
    cmdAdd_ = listButton(QStringLiteral("cmdAdd"), kPictureListTop);
    cmdRemove_ = listButton(QStringLiteral("cmdRemove"), 2160);
    cmdMoveUp_ = listButton(QStringLiteral("cmdMoveUp"), 2805);
    cmdMoveDown_ = listButton(QStringLiteral("cmdMoveDown"), 3270);
    cmdRemove_->setEnabled(false);
    cmdMoveUp_->setEnabled(false);
    cmdMoveDown_->setEnabled(false);
    connect(cmdAdd_, &QPushButton::clicked, this, &frmMain::addPicture);
    connect(cmdRemove_, &QPushButton::clicked, this, &frmMain::removePicture);
    connect(cmdMoveUp_, &QPushButton::clicked, this, [this] { movePicture(-1); });
    connect(cmdMoveDown_, &QPushButton::clicked, this, [this] { movePicture(1); });
    // The signal comes for changes by mouse, by keyboard and by code, so the move buttons also
    // follow what addPicture, removePicture and movePicture do to the current row.
    connect(lstFiles_, &QListWidget::currentRowChanged, this, &frmMain::listClicked);
    // Finished.
    label(pages_[5], QStringLiteral("lblFinished"), 2880, 480, 0, 0, true);
    rule(pages_[5], 2880, 6960, 840);
    label(pages_[5], QStringLiteral("lblFinishedBody"), 2880, 1080, 4335, 3375)
        ->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // The separator and the button row.
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(0, twipsToPixels(4750), twipsToPixels(7515), 2);
    // The six pairs lie on the same spot, and showPage leaves one pair visible. Back works from
    // page 2 on; Next simply turns the page on pages 1 to 4, while those of pages 5 and 6 build
    // and save instead. The index is captured by value, so each button keeps its own page number.
    for (int i = 0; i < 6; ++i) {
        back_[i] = new QPushButton(this);
        back_[i]->setObjectName(QStringLiteral("cmdBack%1").arg(i + 1));
        back_[i]->setGeometry(twipsRect(3790, 4860, 1125, 355));
        next_[i] = new QPushButton(this);
        next_[i]->setObjectName(QStringLiteral("cmdNext%1").arg(i + 1));
        next_[i]->setGeometry(twipsRect(4920, 4860, 1125, 355));
        if (i > 0)
            connect(back_[i], &QPushButton::clicked, this, [this, i] { back(i + 1); });
        if (i < 4)
            connect(next_[i], &QPushButton::clicked, this, [this, i] { next(i + 1); });
    }
    connect(next_[4], &QPushButton::clicked, this, &frmMain::buildAndShowFinished);
    connect(next_[5], &QPushButton::clicked, this, &frmMain::finish);
    back_[0]->setEnabled(false);
    next_[0]->setDefault(true);
    // Opened by updateNext5 once there are enough pictures.
    next_[4]->setEnabled(false);
    cmdCancel_ = new QPushButton(this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(twipsRect(6120, 4860, 1125, 355));
    cmdExit_ = new QPushButton(this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    // Exactly over Cancel: a save shows this button in its place, and going back from the last
    // page hides it again. Both close the window, and closeEvent decides whether to ask first.
    cmdExit_->setGeometry(twipsRect(6120, 4860, 1125, 355));
    cmdExit_->hide();
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);

    // Start-up.
    LoadLanguage();
    hook_ = new AboutMenuHook(this, kWizardProduct);
    setFixedSize(twipsToPixels(7515), twipsToPixels(5745));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
    customSize_ = false;
    QString problem;
    // An empty tempBase means the user's own temp root. A failure is reported but does not stop
    // the window from opening: folder_ stays null, the pages still work, and BuildAnimation
    // refuses with the same message.
    folder_ = WizardFolder::make(tempBase.isEmpty() ? win::userTempRoot() : tempBase, &problem);
    if (!folder_)
        dialogs().showError(this, QStringLiteral("Error"),
                            QStringLiteral("Unable to create a Temp folder. Please check your user rights and try "
                                           "again."));
    win::UserRegistry registry;
    // Written for each wizard window made, so the values describe the copy that was started last.
    registry.set({{QStringLiteral("Tavlo Software\\Movalo Express"), QStringLiteral("GlobalInstallPath"),
                   win::programFolder()},
                  {QStringLiteral("Tavlo Software\\Movalo Express"), QStringLiteral("Version"),
                   QStringLiteral(MOVALO_VERSION_TEXT)}});
    showPage(1);
}

// Defined here, where WizardFolder is a complete type, as deleting the object held by folder_
// requires.
frmMain::~frmMain() = default;

QWidget* frmMain::makePage(int index, bool artwork)
{
    auto* page = new PagePicture(artwork, this);
    page->setObjectName(QStringLiteral("F%1").arg(index + 1));
    // The page ends at 4710 twips, above the separator at 4750 and the button row at 4860, which
    // belong to the window and stay while pages change.
    page->setGeometry(twipsRect(0, 0, 7455, 4710));
    if (!artwork) {
        page->setAutoFillBackground(true);
    }
    return page;
}

// Each row of the table ties a control's object name to a key of the language file and to the
// English text used when that key is missing. Names must match those given in the constructor, and
// keys those in the language file, letter for letter. The placing at the end has to follow the
// texts, since it measures how many lines they take.
void frmMain::LoadLanguage()
{
    struct Text {
        const char* object;
        const char* key;
        const char* english;
    };
    static const Text texts[] = {
        {"cmdCancel", "BtnCancel", "Cancel"},
        {"cmdNext6", "BtnFinish", "Finish"},
        {"cmdExit", "BtnExit", "Exit"},
        {"lblWelcome", "LblWecome", "Welcome to Movalo Express"},
        {"lblWelcomeDesc", "LblDesc",
         "Welcome to Movalo Express. This program is designed to create animated GIF files using ready made digital "
         "images in easy steps. These files can be used in a web page or a presentation program."},
        {"lblClickNext", "LblCkickNext", "Click on 'Next' to continue..."},
        {"lblHeader1", "LblHeader1", "Animation Size"},
        {"lblSubHeader1", "LblSubHeader1", "What would like the size of your animation to be?"},
        {"lblBody1", "LblBody1",
         "You can make the size of your animation based on the size of the first image you open or specify the "
         "dementions of your animation by entering the size in the boxes provided."},
        {"optSize1", "OptSize1", "Make the same size as the first frame"},
        {"optSize2", "OptSize2", "Make as following:"},
        {"lblHeight", "LblHeight", "Height:"},
        {"lblWidth", "LblWidth", "Width:"},
        {"lblHeader2", "LblHeader2", "Loop Animation"},
        {"lblSubHeader2", "LblSubHeader2", "Would you like to loop your animation?"},
        {"lblBody2", "LblBody2",
         "You can make your animation loop indefinitely or get it to play only once or specifiy the number of loops "
         "by setting the options below. Furthermore you can set the speed of your animation in the box below."},
        {"optPlay1", "OptPlay1", "Loop Infinitely"},
        {"optPlay2", "OptPlay2", "Loop Times:"},
        {"lblDelay", "LblDelay", "Animation Speed (1/100th of a second):"},
        {"lblHeader3", "LblHeader3", "Animation Colour"},
        {"lblSubHeader3", "LblSubHeader3", "How would you like to set the colour for your aniamtion?"},
        {"lblBody3", "LblBody3",
         "Pick the transparent colour below: where your pictures have exactly this colour, the animation is "
         "see-through."},
        {"lblTColor", "LblTColour", "Transparent Colour:"},
        {"lblHeader4", "LblHeader4", "Add Images"},
        {"lblSubHeader4", "LblSubHeader4", "Please specify the images that make up your animation"},
        {"lblBody4", "LblBody4",
         "You can add images from anywhere to build your animation. Movalo Express supports nearly up to 15 "
         "different image formats. To add an image, click on 'Add' button."},
        {"cmdAdd", "BtnAdd", "Add..."},
        {"cmdRemove", "BtnRemove", "Remove"},
        {"cmdMoveUp", "BtnUp", "Move Up"},
        {"cmdMoveDown", "BtnDown", "Move Down"},
        {"lblFinished", "LblComplete", "Animation Complete!"},
        {"lblFinishedBody", "LblBodyFinished",
         "Movalo Express has finished creating your animation. click on 'Finish' to save your animation or click on "
         "'Back' to change your settings."},
    };
    setWindowTitle(LangText(QStringLiteral("AppName"), kWizardProduct));
    const QString nextText = LangText(QStringLiteral("BtnNext"), QStringLiteral("Next") + QStringLiteral(" >"));
    const QString backText = LangText(QStringLiteral("BtnBack"), QStringLiteral("< ") + QStringLiteral("Back"));
    // The sixth Next button is left out, because the table gives it the text for Finish.
    for (int i = 0; i < 6; ++i) {
        if (i < 5)
            next_[i]->setText(nextText);
        back_[i]->setText(backText);
    }
    for (const Text& t : texts) {
        const QString text = LangText(QLatin1String(t.key), QString::fromUtf8(t.english));
        // The search covers the pages as well as the window. A name without a control gives null,
        // both casts then fail, and the row is passed over without a message.
        QWidget* w = findChild<QWidget*>(QLatin1String(t.object));
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(text);
    }
    // The wrapped heights depend on the texts just set, so a longer translation pushes the
    // controls down instead of running into them.
    placeColourLabel();
    placePictureList();
}

void frmMain::placePictureList()
{
    // The list and its buttons start under the text above; the list keeps its bottom.
    const auto* body = findChild<QLabel*>(QStringLiteral("lblBody4"));
    // The height the wrapped text really needs, which may be more or less than the label's fixed
    // height.
    const int textBottom = body->y() + body->heightForWidth(body->width());
    const int top = std::max(twipsToPixels(kPictureListTop), textBottom + kColourPageGap);
    // Measured from where the list stands now, so a second call with the same texts moves nothing.
    // With the list at 112 pixels and the text ending at 120, top becomes 124 and shift 12: the
    // list starts 12 lower and is 12 shorter, and the buttons go down by 12, keeping their
    // distances.
    const int shift = top - lstFiles_->y();
    lstFiles_->setGeometry(lstFiles_->x(), top, lstFiles_->width(), lstFiles_->height() - shift);
    for (QPushButton* b : {cmdAdd_, cmdRemove_, cmdMoveUp_, cmdMoveDown_})
        b->move(b->x(), b->y() + shift);
}

void frmMain::placeColourLabel()
{
    // However many lines the text above takes, the label stands under it and the picker under the label.
    const auto* body = findChild<QLabel*>(QStringLiteral("lblBody3"));
    auto* label = findChild<QLabel*>(QStringLiteral("lblTColor"));
    const int textBottom = body->y() + body->heightForWidth(body->width());
    // Two steps, each taking the lower of the designed place and the needed one. With a designed
    // top of 96 pixels and text ending at 100, the label goes to 104; if it is 16 high it ends at
    // 120, and a picker designed for 120 goes to 124. Short text leaves both at their designed
    // places.
    label->move(label->x(), std::max(twipsToPixels(kColourLabelTop), textBottom + kColourPageGap));
    const int labelBottom = label->y() + label->height();
    cPicker_->move(cPicker_->x(), std::max(twipsToPixels(kPickerTop), labelBottom + kColourPageGap));
}

int frmMain::currentPage() const
{
    // isVisibleTo asks about the page within this window, so the answer is right even before the
    // window itself is shown. The result counts from 1; 0 means that no page is up.
    for (int i = 0; i < 6; ++i)
        if (pages_[i]->isVisibleTo(this))
            return i + 1;
    return 0;
}

QString frmMain::workingFolder() const
{
    // Empty when the folder could not be made, so a caller must not build a path from it
    // unchecked.
    return folder_ ? folder_->path() : QString();
}

void frmMain::showPage(int page)
{
    // The page and its two buttons change together, which keeps the stacked buttons from showing
    // through one another. The number counts from 1; one outside 1 to 6 would hide everything.
    for (int i = 0; i < 6; ++i) {
        pages_[i]->setVisible(i + 1 == page);
        next_[i]->setVisible(i + 1 == page);
        back_[i]->setVisible(i + 1 == page);
    }
}

void frmMain::next(int page)
{
    if (page == 4) {
        // This is page 5, the picture page, shown ahead of showPage because Add can take the
        // keyboard focus at once only while it is visible.
        pages_[4]->setVisible(true);
        cmdAdd_->setFocus();
    }
    showPage(page + 1);
}

void frmMain::back(int page)
{
    showPage(page - 1);
    // Takes back what a save changes in the button row: Cancel is uncovered and Finish can be used
    // again.
    if (page == 6) {
        cmdExit_->hide();
        next_[5]->setEnabled(true);
    }
}

void frmMain::ReSizeMe()
{
    // The first page sets the height for the other five; their widths stay as they are.
    for (int i = 1; i < 6; ++i)
        pages_[i]->resize(pages_[i]->width(), pages_[0]->height());
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ReSizeMe();
}

void frmMain::addPicture()
{
    const QStringList chosen =
        dialogs().chooseFiles(this, {QStringLiteral("Open"), qtFilter(kPictureFilter), {}, false, picturesFolder()});
    if (chosen.isEmpty())
        return;
    for (const QString& path : chosen) {
        // Giving the list as parent appends the item and makes the list its owner. Only the file
        // name is shown, so two pictures of the same name from different folders look alike; the
        // stored path tells them apart.
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), lstFiles_); // whole: a name may hold line breaks
        item->setData(kPathRole, path);
    }
    PictureConverter converter;
    // The first picture of the whole list is measured, not the first one just chosen: adding three
    // to a list of two still measures the old row 0. Its size goes to the build as firstWidth and
    // firstHeight.
    if (!converter.load(lstFiles_->item(0)->data(kPathRole).toString()))
        return; // what was added stays
    firstWidth_ = converter.width();
    firstHeight_ = converter.height();
    cmdRemove_->setEnabled(true);
    updateNext5();
}

void frmMain::Get1stImageSizes()
{
    PictureConverter converter;
    if (lstFiles_->count() > 0 && converter.load(lstFiles_->item(0)->data(kPathRole).toString())) {
        firstWidth_ = converter.width();
        firstHeight_ = converter.height();
    }
}

void frmMain::updateNext5()
{
    // A single picture makes no animation: with 0 or 1 listed the button is off, from 2 on it is
    // open.
    next_[4]->setEnabled(lstFiles_->count() > 1);
}

void frmMain::removePicture()
{
    const int row = lstFiles_->currentRow();
    if (row < 0 || row >= lstFiles_->count())
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete lstFiles_->takeItem(row);
    lstFiles_->setCurrentRow(-1); // no neighbour is chosen for the user
    updateNext5();
    // listClicked does nothing when no row is current, so the move buttons are turned off here.
    if (lstFiles_->currentRow() < 0) {
        cmdMoveUp_->setEnabled(false);
        cmdMoveDown_->setEnabled(false);
    }
}

void frmMain::listClicked()
{
    const int row = lstFiles_->currentRow();
    if (row < 0)
        return;
    // The ends of the list block one direction: of three rows, row 0 can only go down, row 2 only
    // up and row 1 both ways. A lone picture can go neither way.
    cmdMoveUp_->setEnabled(row != 0);
    cmdMoveDown_->setEnabled(row + 1 != lstFiles_->count());
}

void frmMain::movePicture(int step)
{
    const int row = lstFiles_->currentRow();
    const int other = row + step;
    // Step is -1 or 1. With no current row, or at the end of the list in that direction, nothing
    // happens.
    if (row < 0 || other < 0 || other >= lstFiles_->count())
        return;
    // The item itself is taken out and put back, so its stored path travels with it; between the
    // two calls the list does not own it. Making the new row current lets repeated clicks carry
    // the same picture further and brings listClicked, which sets the buttons for the new place.
    QListWidgetItem* moved = lstFiles_->takeItem(row);
    lstFiles_->insertItem(other, moved);
    lstFiles_->setCurrentRow(other);
}

bool frmMain::BuildAnimation()
{
    if (!folder_) {
        dialogs().showError(this, QStringLiteral("Error"),
                            QStringLiteral("Unable to create a Temp folder. Please check your user rights and try "
                                           "again."));
        return false;
    }
    // The progress box is shown without being modal and does not block this window, so the page's
    // own buttons are closed for the length of the build.
    next_[4]->setEnabled(false);
    back_[4]->setEnabled(false);
    BuildSettings settings;
    // The list order is passed on as the order of the pictures, and the whole paths are passed,
    // not the names on show.
    for (int i = 0; i < lstFiles_->count(); ++i)
        settings.pictures << lstFiles_->item(i)->data(kPathRole).toString();
    settings.folder = folder_->path();
    // Both the measured size and the typed one are passed, with this flag telling which the user
    // chose. Numbers go over as typed text, possibly empty.
    settings.customSize = customSize_;
    settings.firstWidth = firstWidth_;
    settings.firstHeight = firstHeight_;
    settings.widthText = txtWidth_->text();
    settings.heightText = txtHeight_->text();
    settings.loopText = txtLoopTimes_->text();
    settings.delayText = txtDelayTime_->text();
    settings.transparentColour = cPicker_->SelectedColour();
    const BuildResult result = buildAnimation(settings);
    // Not simply turned on: the rule of at least two pictures applies again. Both buttons are back
    // before a failure is reported, so the user can correct the list and try once more.
    updateNext5();
    back_[4]->setEnabled(true);
    if (!result.ok)
        dialogs().showError(this, LangText(QStringLiteral("AppName"), kWizardProduct), result.message);
    return result.ok;
}

void frmMain::buildAndShowFinished()
{
    bool built = false;
    {
        frmProgress progress(this);
        progress.show();
        // Lets the box appear and paint itself before the build occupies this thread.
        QApplication::processEvents();
        const WaitCursor wait;
        // The block ends right after this, so the progress box and the wait cursor are gone before
        // the last page is shown.
        built = BuildAnimation();
    }
    if (!built)
        return; // stays on the picture page
    showPage(6);
    activateWindow(); // back from the progress box
    next_[5]->setFocus();
}

// Goes from harmless checks to the actual write: a name, not a folder, consent for an existing
// file, a readable source, then the copy. Each way out before the end leaves the page open and the
// animation marked unsaved, so the user can press Finish again.
void frmMain::finish()
{
    // The program folder of an installed copy cannot be written: the dialog starts in the user's documents, which
    // a fresh account may not have yet.
    const QString documents = win::documentsFolder();
    // Does nothing when the folder already exists.
    if (!documents.isEmpty())
        QDir().mkpath(documents);
    const QString title = QStringLiteral("Save Animation");
    const QString chosen = dialogs().chooseFile(this, {title, qtFilter(kGifFilter), QStringLiteral("Untitled.gif"),
                                                       true, documents});
    if (chosen.isEmpty())
        return;
    // Without its ending the viewer's open dialog would not list the file; an ending alone is no name. The dialog
    // asks nothing itself: the file the save writes is asked about here, whatever name was typed.
    const QString target = raster::WithEnding(chosen, kGifEnding);
    if (target.isEmpty()) {
        dialogs().showError(this, title, LangText(QStringLiteral("MsgNoName"), QStringLiteral("Type a name for your animation.")));
        return;
    }
    if (QFileInfo(target).isDir()) {
        dialogs().showError(this, title, LangText(QStringLiteral("ReplaceFolder"), QStringLiteral("%1 is a folder."))
                                             .arg(QFileInfo(target).fileName()));
        return;
    }
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that
    // case, because the name is taken all the same.
    if ((QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        && !dialogs().askYesNo(this, title,
                               LangText(QStringLiteral("ReplaceExists"), QStringLiteral("%1 already exists."))
                                       .arg(QFileInfo(target).fileName())
                                   + u'\n'
                                   + LangText(QStringLiteral("ReplaceAsk"), QStringLiteral("Do you want to replace it?"))))
        return;
    // A file that was not there to be asked about is never replaced by this save.
    const win::Placing placing = QFileInfo::exists(target) ? win::Placing::Replace : win::Placing::NewOnly;
    QFile source(workingFolder() + u'/' + kWorkingGifName);
    // Opened before the target is touched, so a missing working file cannot cost the user the file
    // that was to be replaced.
    if (!source.open(QIODevice::ReadOnly)) {
        dialogs().showError(this, QStringLiteral("Error"),
                            words::failureText(words::saveErrorText(), target,
                                               words::message(QStringLiteral("FileNotWritten"),
                                                              QStringLiteral("The file could not be written."))));
        return;
    }
    QString reason;
    const bool copied = raster::replaceUserFile(
        target,
        [&source](QIODevice& out) {
            // Copied in pieces of 1 MiB, so a large animation is not held in memory whole: 2.5 MiB
            // takes three rounds. An empty piece before the end is a read error, and a short write
            // counts as a failure as well; either makes the whole save fail.
            while (!source.atEnd()) {
                const QByteArray chunk = source.read(1 << 20);
                if (chunk.isEmpty() || out.write(chunk) != chunk.size())
                    return false;
            }
            return true;
        },
        &reason, placing);
    if (!copied) {
        dialogs().showError(this, QStringLiteral("Error"),
                            words::failureText(words::saveErrorText(), target, words::userFileFailureAt(target, reason)));
        return;
    }
    // Must be set before close() below, or closeEvent would ask whether to cancel an animation
    // that is already saved.
    animationSaved_ = true;
    cmdExit_->show();
    next_[5]->setEnabled(false);
    savedGifPath_ = target;
    if (showViewer)
        showViewer(savedGifPath_);
    close();
}

// Cancel, Exit, the title bar and the end of a save all come through here. A No keeps the window
// open with its folder untouched, so nothing may be taken down before the answer.
void frmMain::closeEvent(QCloseEvent* event)
{
    const QString title = LangText(QStringLiteral("MsgTitle"), QStringLiteral("Confirm"));
    if (!animationSaved_) {
        dialogs().beep();
        if (!dialogs().askYesNo(this, title,
                                LangText(QStringLiteral("CancelMsg"), QStringLiteral("Are you sure you want to cancel?")))) {
            event->ignore();
            return;
        }
    }
    if (hook_)
        hook_->remove();
    // Done at closing, without waiting for the window object to be destroyed. The folder's
    // destructor runs the same clean-up again, which then finds nothing to delete.
    if (folder_)
        folder_->cleanUp();
    event->accept();
}

} // namespace smallprogs
