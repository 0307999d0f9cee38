/*
 * Lets the user pick a sound for insertion: one of nine numbered clips, a file from disk, or no
 * sound at all. Each pick goes through choose(), which stores the kind, the path and the sound
 * flag together, and Choose() hands that state back once the window is accepted. Picking from disk
 * opens SoundListening, a second dialog that wraps a file dialog and plays the highlighted file
 * through a player borrowed from the main window. The small helpers at the top draw the button
 * pictures in code.
 */
#include "tools/frmInsertSound.h"

#include "core/DialogChrome.h"
#include "core/FileNames.h"
#include "core/LanguageTexts.h"
#include "help/HelpCatalogue.h"
#include "help/frmVideos.h"
#include "platform/activex/Units.h"
#include "platform/win/Folders.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/FileDialogSize.h"
#include "platform/widgets/PictureButton.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using activex::twipsToPixels;

const QString kSection = QStringLiteral("AddSoundDlg");
const QColor kInk(0x2b, 0x2d, 0x5c);
// At 96 dpi a pixel is 15 twips, so a button is 49 pixels square and leaves a margin around the
// 36-pixel icon.
constexpr int kButtonTwips = 735;
constexpr int kIcon = 36;
constexpr int kSpeakerIcon = 16;
// Clip buttons in the frame, in twips: (left, top) for clips 1 to 9.
constexpr int kClipPlaces[frmInsertSound::kClipCount][2] = {{120, 480},  {975, 480},  {1845, 480},
                                                            {2700, 480}, {120, 1320}, {960, 1320},
                                                            {1815, 1320}, {2685, 1320}, {3480, 480}};
// The clip buttons are children of the window, not of the frame label, so this origin has to be
// added to their places: clip 1 lands at 240 + 120 = 360 and 1080 + 480 = 1560 twips.
constexpr int kFrameLeftTwips = 240;
constexpr int kFrameTopTwips = 1080;

using activex::twipsRect;

// A speaker with sound waves; number > 0 adds the clip's number beside it.
QPixmap speakerPicture(int size, int number, const QColor& colour)
{
    QPixmap pix(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 16 by 16 grid and scaled by u, which is 2.25 for the 36-pixel
    // icon and 1 for the 16-pixel one.
    const qreal u = size / 16.0;
    QPainterPath body;
    body.moveTo(1 * u, 6 * u);
    body.lineTo(4 * u, 6 * u);
    body.lineTo(8 * u, 2 * u);
    body.lineTo(8 * u, 14 * u);
    body.lineTo(4 * u, 10 * u);
    body.lineTo(1 * u, 10 * u);
    body.closeSubpath();
    // The pen never gets thinner than one pixel: at size 16 the computed 0.6 is raised to 1, at
    // size 36 it is 1.35.
    p.setPen(QPen(kInk, qMax<qreal>(1.0, u * 0.6)));
    p.setBrush(colour);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    // Both waves share the centre (9, 8) on the grid, with radius 3 and then 5. Qt counts angles
    // in sixteenths of a degree, so each arc runs from -50 to +50 degrees and opens to the right.
    for (int i = 0; i < 2; ++i)
        p.drawArc(QRectF((6 - 2 * i) * u, (5 - 2 * i) * u, (6 + 4 * i) * u, (6 + 4 * i) * u), -50 * 16, 100 * 16);
    if (number > 0) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(qRound(7 * u));
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(9 * u, 8 * u, 7 * u, 8 * u), Qt::AlignCenter, QString::number(number));
    }
    return pix;
}

QPixmap folderPicture(int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = size / 16.0;
    p.setPen(QPen(kInk, qMax<qreal>(1.0, u * 0.6)));
    p.setBrush(QColor(0xff, 0xc8, 0x40));
    // The body comes first and the tab second, since the tab reaches 1.5 units down over the
    // body's top edge and must cover its outline there.
    p.drawRoundedRect(QRectF(1 * u, 4 * u, 14 * u, 10 * u), u, u);
    p.drawRoundedRect(QRectF(1 * u, 2.5 * u, 6 * u, 3 * u), u, u);
    return pix;
}

QPixmap noSoundPicture(int size)
{
    // Passing 0 leaves out the clip number, so only the grey speaker lies under the red stroke.
    QPixmap pix = speakerPicture(size, 0, QColor(0xd0, 0xd0, 0xd0));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe0, 0x20, 0x20), size / 10.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.15, size * 0.15), QPointF(size * 0.85, size * 0.85));
    return pix;
}

QToolButton* choiceButton(QWidget* parent, const QString& name, QRect place, const QPixmap& picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setIcon(picture);
    button->setIconSize(QSize(kIcon, kIcon));
    button->setAutoRaise(true);
    return button;
}

void defaultReport(QWidget* window, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("msgError"));
    box.exec();
}

} // namespace

// Hosts a QFileDialog as an ordinary child widget above a line naming the sound being played. The
// player is only referenced, so it must outlive this dialog. Rejecting stops it and resets the
// label; accepting does neither, so a sound may play on after a file is chosen.
SoundListening::SoundListening(movalo::media::SoundPlayer& player, const QString& startFolder, QWidget* parent)
    : QDialog(parent), player_(player)
{
    setObjectName(QStringLiteral("SoundListening"));
    setWindowTitle(movalo::LangText(kSection, QStringLiteral("DlgTitle"), QStringLiteral("Add Sound")));
    fileDialog_ = new QFileDialog(this, windowTitle(), startFolder);
    fileDialog_->setObjectName(QStringLiteral("ccrpDlg"));
    // Qt::Widget strips the window type, so the file dialog sits in the layout instead of opening
    // by itself. That also needs Qt's own dialog, because a native one cannot be embedded.
    fileDialog_->setWindowFlags(Qt::Widget);
    fileDialog_->setOption(QFileDialog::DontUseNativeDialog);
    fileDialog_->setFileMode(QFileDialog::ExistingFile);
    fileDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    // Sounds named in capitals are sounds too.
    fileDialog_->setNameFilter(QStringLiteral("Sounds (*.wav *.WAV *.Wav)"));

    auto* speaker = new QLabel(this);
    speaker->setObjectName(QStringLiteral("picSpeaker"));
    speaker->setPixmap(speakerPicture(kSpeakerIcon, 0, QColor(0xff, 0xb4, 0x00)));
    Frame1_ = new QLabel(movalo::LangText(kSection, QStringLiteral("LabelSelectedSound"), kNone), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* panel = new QHBoxLayout;
    panel->addWidget(speaker);
    panel->addWidget(Frame1_, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(fileDialog_);
    column->addLayout(panel);
    widgets::openShowingEveryColumn(*fileDialog_, *this);

    connect(fileDialog_, &QFileDialog::currentChanged, this, &SoundListening::Listen);
    // The path is stored before accept(), so it is in place when the modal call returns to the
    // caller.
    connect(fileDialog_, &QFileDialog::fileSelected, this, [this](const QString& file) {
        chosen_ = file;
        accept();
    });
    // Cancel in the embedded dialog would otherwise only hide that child and leave this window
    // open around it.
    connect(fileDialog_, &QFileDialog::rejected, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] {
        player_.stop();
        Frame1_->setText(kNone);
    });
}

// Runs whenever the highlighted entry changes, folders included. Anything without a known sound
// ending returns early, leaving the label and the sound already playing as they are.
void SoundListening::Listen(const QString& path)
{
    if (!frmInsertSound::IsListenable(path))
        return;
    Frame1_->setText(QStringLiteral("Selected Sound: ") + frmInsertSound::StripPath(path));
    player_.setFile(path);
    player_.playFromStart();
}

// Builds the window with fixed places in twips. The clips and the file dialog each get their own
// player, both owned here. report_ and runner_ hold the message box and the modal call as
// functions, so the click handlers reach both only through them.
frmInsertSound::frmInsertSound(bool hasSound, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), clipPlayer_(movalo::media::makeSoundPlayer()),
      panelPlayer_(movalo::media::makeSoundPlayer()), report_(defaultReport),
      runner_([](SoundListening& dialog) { return dialog.exec(); }), hasSound_(hasSound)
{
    setObjectName(QStringLiteral("frmInsertSound"));
    setModal(true);
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setGeometry(twipsRect(120, 75, 7200, 345));
    lblTitle_->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    cmdHelp_ = new QToolButton(this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp_->setGeometry(twipsRect(7440, 60, 375, 375));
    cmdHelp_->setText(QStringLiteral("?"));
    connect(cmdHelp_, &QToolButton::clicked, this, &frmInsertSound::HelpClick);

    pnlTitle1_ = new QLabel(this);
    pnlTitle1_->setObjectName(QStringLiteral("pnlTitle1"));
    pnlTitle1_->setGeometry(twipsRect(120, 600, 7695, 495));
    pnlTitle1_->setStyleSheet(QStringLiteral("background: rgb(113,142,224); color: white; font-weight: bold; "
                                             "padding-left: 6px;"));
    FrmeSound1_ = new QLabel(this);
    FrmeSound1_->setObjectName(QStringLiteral("FrmeSound1"));
    FrmeSound1_->setGeometry(twipsRect(kFrameLeftTwips, kFrameTopTwips + 60, 7455, 2295));
    FrmeSound1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FrmeSound1_->setStyleSheet(QStringLiteral("border: 1px solid gray; padding: 2px;"));
    for (int i = 0; i < kClipCount; ++i) {
        const QRect place = twipsRect(kFrameLeftTwips + kClipPlaces[i][0], kFrameTopTwips + kClipPlaces[i][1],
                                      kButtonTwips, kButtonTwips);
        QToolButton* button = choiceButton(this, QStringLiteral("cmdSound%1").arg(i + 1), place,
                                           speakerPicture(kIcon, i + 1, QColor(0x3c, 0xc4, 0x5a)));
        // i is captured by value because the loop variable is gone by the time a click arrives;
        // clips are numbered from 1, hence i + 1.
        connect(button, &QToolButton::clicked, this, [this, i] { SoundClick(i + 1); });
        cmdSound_[std::size_t(i)] = button;
    }
    cmdOpenSound_ = choiceButton(this, QStringLiteral("cmdOpenSound"),
                                 twipsRect(kFrameLeftTwips + 6480, kFrameTopTwips + 480, kButtonTwips, kButtonTwips),
                                 folderPicture(kIcon));
    connect(cmdOpenSound_, &QToolButton::clicked, this, &frmInsertSound::OpenSound);
    cmdNoSound_ = choiceButton(this, QStringLiteral("cmdNoSound"),
                               twipsRect(kFrameLeftTwips + 6480, kFrameTopTwips + 1320, kButtonTwips, kButtonTwips),
                               noSoundPicture(kIcon));
    connect(cmdNoSound_, &QToolButton::clicked, this, &frmInsertSound::NoSoundClick);

    lblSelelcted_ = new QLabel(this);
    lblSelelcted_->setObjectName(QStringLiteral("lblSelelcted"));
    lblSelelcted_->setGeometry(twipsRect(kFrameLeftTwips, kFrameTopTwips + 2460, 7410, 330));
    lblSelelcted_->setFont(QFont(QStringLiteral("Arial"), 8));

    cmdOK_ = movalo::DialogRingButton(this, "cmdOK", twipsRect(4320, 4440, 1695, 735), 1);
    cmdCancel_ = movalo::DialogRingButton(this, "cmdCancel", twipsRect(6120, 4440, 1695, 735), 2);
    // OK accepts without asking for a pick first, so the result is whatever the state holds at
    // that moment.
    connect(cmdOK_, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cmdCancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    movalo::DialogKeys(this, cmdOK_, cmdCancel_);

    // Must come after the widgets are created, since it sets texts on them through their pointers.
    LoadLanguage();
    // A frameless window has no system caption to drag, so the title label is given that part.
    widgets::CaptionDrag::install(this, {lblTitle_});
}

frmInsertSound::~frmInsertSound() = default;

// Runs the window modally and gives nullopt on cancel. That differs from choosing no sound, which
// is an accepted result of its own, so callers must tell the two apart.
std::optional<frmInsertSound::Result> frmInsertSound::Choose(QWidget* owner, bool hasSound)
{
    frmInsertSound window(hasSound, owner);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.chosen();
}

// Also puts the starting text back into lblSelelcted_ without touching the stored choice, so
// running it after a pick would leave the label and the state out of step.
void frmInsertSound::LoadLanguage()
{
    using movalo::Caption;
    lblTitle_->setText(Caption(kSection, QStringLiteral("DlgTitle")));
    pnlTitle1_->setText(Caption(kSection, QStringLiteral("PanelStep1")));
    FrmeSound1_->setText(Caption(kSection, QStringLiteral("FrameBox1")));
    lblSelelcted_->setText(Caption(kSection, QStringLiteral("LblSelectedSound")));
    cmdOpenSound_->setToolTip(Caption(kSection, QStringLiteral("OpenSoundToolTip")));
    cmdNoSound_->setToolTip(Caption(kSection, QStringLiteral("NoSoundToolTip")));
    cmdCancel_->setText(Caption(kSection, QStringLiteral("BtnCancel")));
    cmdOK_->setText(Caption(kSection, QStringLiteral("BtnOK")) + QStringLiteral("   "));
}

// Single place where a pick is recorded, which keeps the three fields consistent: a file comes
// with its path and true, no sound with an empty path and false.
void frmInsertSound::choose(Choice choice, const QString& file, bool hasSound)
{
    choice_ = choice;
    chosen_ = file;
    hasSound_ = hasSound;
}

void frmInsertSound::SoundClick(int index)
{
    if (index < 1 || index > kClipCount)
        return;
    // The number is padded to two digits, so clip 3 is looked up as Clipsound/03.wav under the
    // program folder.
    const QString path = QDir(win::programFolder()).filePath(QStringLiteral("Clipsound/%1.wav").arg(index, 2, 10, QChar('0')));
    // Checked here, so a missing clip reports at once instead of failing later in the player.
    if (!QFileInfo(path).isFile()) {
        report_(this, QStringLiteral("Error"), QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(path)));
        // Returning before choose() keeps the earlier pick and its label.
        return;
    }
    clipPlayer_->setFile(path);
    clipPlayer_->playFromStart();
    lblSelelcted_->setText(StripPath(path));
    choose(Choice::File, path, true);
}

void frmInsertSound::NoSoundClick()
{
    choose(Choice::NoSound, QString(), false);
    lblSelelcted_->setText(
        movalo::LangText(kSection, QStringLiteral("LblSelectedSound"), SoundListening::kNone));
}

void frmInsertSound::OpenSound()
{
    // The dialog is local but the player belongs to this window, so the reference stays valid
    // while the dialog lives and the sound can outlast it.
    SoundListening dialog(*panelPlayer_, QDir(win::programFolder()).filePath(QStringLiteral("Clipsound")), this);
    // A cancelled dialog or an empty path changes nothing, so the previous pick still stands.
    if (runner_(dialog) != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return;
    lblSelelcted_->setText(StripPath(dialog.chosenFile()));
    choose(Choice::File, dialog.chosenFile(), true);
}

void frmInsertSound::HelpClick()
{
    const QString page = QDir(win::programFolder()).filePath(help::kSoundPage);
    // The page is checked on disk first, so a missing file gives a message instead of an attempt
    // to open it.
    if (!QFileInfo(page).isFile()) {
        report_(this, QStringLiteral("Error"),
                movalo::Message(QStringLiteral("NoHelpFile"),
                                QStringLiteral("Unable to locate the help file! Please replace the missing file or "
                                               "reinstall the program.")));
        return;
    }
    frmVideos::openHelpPage(this, help::kSoundPage);
}

QString frmInsertSound::StripPath(const QString& path) { return movalo::StripPath(path); }

bool frmInsertSound::IsListenable(const QString& path)
{
    static const QStringList kEndings = {QStringLiteral("WAV"), QStringLiteral("WMV"), QStringLiteral("WMA"),
                                         QStringLiteral("MP3"), QStringLiteral("ASF"), QStringLiteral("MPG")};
    // Compares just the last three characters, ignoring case and not looking for a dot: "a.wav"
    // passes, "a.mpeg" fails as "PEG", and an empty path fails too. The file itself is not looked
    // at.
    return kEndings.contains(path.right(3).toUpper());
}

void frmInsertSound::paintEvent(QPaintEvent*)
{
    // Child widgets are painted after their parent, so the labels and buttons appear on top of
    // this.
    movalo::PaintDialogChrome(*this);
}
