/*
 * Asks for the size of a new animation and hands it back both as a return value and through
 * movalo::State. The two text boxes hold the working value: presets write into them, and each
 * change of text runs showSizeToMake, which shows the resulting size and ticks the matching
 * preset. validatedText is the one place where a text becomes a number within the limits, used
 * when a box loses the focus, for the size shown and on OK. Only accept fills chosen_, so
 * ChooseSize returns nothing after a cancel.
 */
#include "document/frmNew.h"

#include "core/AppState.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "platform/activex/Units.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

using activex::twipsToPixels;

const QString kSection = QStringLiteral("SizeDlg");
constexpr int kClientWidthTwips = 7200;
constexpr int kClientHeightTwips = 5400;
constexpr int kRingYes = 1;
constexpr int kRingNo = 2;
// More digits than any limit has: such a text is above the limit whatever it says.
constexpr int kMaxDigits = 6;
constexpr int kPictureScale = 8; // size pictures: one pixel per 8 of the animation

using activex::twipsRect;
// Three columns start at 120, 2460 and 4800 twips; the last ends at 7140, inside the 7200 of the
// window.
constexpr int kSizeColumn = 2340;

template <typename W>
W* place(W* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// Pasted text may hold anything; only digits count as a number.
bool holdsNumber(const QString& text)
{
    const QString t = text.trimmed();
    // The plain range test admits only 0 to 9, not the digits of other scripts. A sign or a
    // decimal point also fails, so "-5" is no number here.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString caption(const char* key)
{
    return movalo::Caption(kSection, QString::fromLatin1(key));
}

// A blank page of the preset's proportions on a small easel, drawn here.
QPixmap sizePicture(QSize box, QSize preset)
{
    QPixmap pm(box);
    pm.fill(movalo::kDialogBack);
    QPainter p(&pm);
    // The division rounds each side: 440 x 380 becomes 55 x 48 pixels.
    const QSize page = preset / kPictureScale;
    // Centred across and 4 pixels above the bottom, which leaves room for the shadow drawn 3
    // pixels down and right. In a box of 136 x 72 pixels the medium page starts at 40, 20.
    const QRect r(QPoint((box.width() - page.width()) / 2, box.height() - page.height() - 4), page);
    p.fillRect(r.translated(3, 3), QColor(160, 155, 140));
    p.fillRect(r, Qt::white);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QPen(QColor(230, 120, 40), 2));
    p.drawLine(r.left() + 6, r.bottom() - 8, r.left() + page.width() / 2, r.top() + 8);
    p.drawLine(r.left() + page.width() / 2, r.top() + 8, r.right() - 6, r.bottom() - 8);
    return pm;
}

} // namespace

frmNew::frmNew(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmNew"));
    setModal(true);
    buildFrame();
    LoadLanguage();
    OptMedium_->setChecked(true);
    // setChecked does not emit clicked, so the boxes have to be filled by this call.
    presetChosen(kMedium);
    widgets::centreOnScreen(this);
}

void frmNew::buildFrame()
{
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, movalo::kDialogBack);
    setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    setFont(f);

    lblTitle_ = place(new QLabel(this), "lblTitle", twipsRect(180, 60, 6000, 375));
    QFont titleFont = f;
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));

    lblSelSize_ = place(new QLabel(this), "lblSelSize", twipsRect(240, 660, 6720, 300));
    QFont bold = f;
    bold.setBold(true);
    lblSelSize_->setFont(bold);

    const char* const optionNames[] = {"OptSmall", "OptMedium", "optLarge"};
    const char* const pictureNames[] = {"picSize0", "picSize1", "picSize2"};
    // The three arrays run in the same order, small, medium, large. eventFilter relies on it too
    // when it maps a picture's index to its button.
    const QSize presets[] = {kSmall, kMedium, kLarge};
    std::array<QRadioButton*, 3> options{};
    for (int i = 0; i < 3; ++i) {
        // Each size's caption, "Medium (440 x 380)" the longest, has the whole third of the row.
        const int left = 120 + i * kSizeColumn;
        auto* picture = place(new QLabel(this), pictureNames[i], twipsRect(left, 1020, 2040, 1080));
        picture->setPixmap(sizePicture(picture->size(), presets[i]));
        picture->setCursor(Qt::PointingHandCursor);
        // A label has no clicked signal, so eventFilter watches for the mouse release.
        picture->installEventFilter(this);
        picSize_[static_cast<std::size_t>(i)] = picture;
        options[static_cast<std::size_t>(i)] =
            place(new QRadioButton(this), optionNames[i], twipsRect(left, 2160, kSizeColumn, 330));
        // Each button's handler keeps its own copy of the size, since the presets array is gone
        // when this method returns.
        const QSize preset = presets[i];
        connect(options[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, preset] { presetChosen(preset); });
    }
    OptSmall_ = options[0];
    OptMedium_ = options[1];
    optLarge_ = options[2];

    lblCustomSize_ = place(new QLabel(this), "lblCustomSize", twipsRect(240, 2700, 6720, 300));
    lblCustomSize_->setFont(bold);
    lblWidth_ = place(new QLabel(this), "lblWidth", twipsRect(240, 3120, 1200, 330));
    txtWidth_ = place(new QLineEdit(this), "txtWidth", twipsRect(1440, 3075, 1080, 375));
    lblHeight_ = place(new QLabel(this), "lblHeight", twipsRect(2880, 3120, 1200, 330));
    txtHeight_ = place(new QLineEdit(this), "txtHeight", twipsRect(4080, 3075, 1080, 375));
    for (QLineEdit* box : {txtWidth_, txtHeight_}) {
        box->installEventFilter(this);
        // textChanged is also emitted for texts set by the program, so presets and corrected
        // values refresh the size line as typing does.
        connect(box, &QLineEdit::textChanged, this, &frmNew::showSizeToMake);
    }
    lblWillMake_ = place(new QLabel(this), "lblWillMake", twipsRect(240, 3500, 6720, 330));

    auto* line = place(new QFrame(this), "Line3D1", twipsRect(240, 3840, 6720, 135));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // OK before Cancel, as in every dialog of the suite.
    cmdYes_ = movalo::DialogRingButton(this, "cmdYes", twipsRect(3480, 4200, 1695, 735), kRingYes);
    cmdNo_ = movalo::DialogRingButton(this, "cmdNo", twipsRect(5280, 4200, 1695, 735), kRingNo);
    connect(cmdYes_, &QAbstractButton::clicked, this, &frmNew::accept);
    connect(cmdNo_, &QAbstractButton::clicked, this, &frmNew::reject);

    // The window has no system frame, so the title label takes over as the handle to move it by.
    widgets::CaptionDrag::install(this, {lblTitle_});
}

void frmNew::LoadLanguage()
{
    lblTitle_->setText(caption("DlgTitle"));
    OptSmall_->setText(caption("LabelSmall"));
    OptMedium_->setText(caption("LabelMedium"));
    optLarge_->setText(caption("LabelLarge"));
    // The first arg call fills the lowest numbered marker, so the caption gets the width limit
    // before the height limit.
    lblCustomSize_->setText(caption("LabelCustomSize").arg(kMaxWidth).arg(kMaxHeight));
    lblHeight_->setText(caption("LabelHeight"));
    lblWidth_->setText(caption("LabelWidth"));
    lblSelSize_->setText(caption("LabelSelect"));
    cmdYes_->setText(caption("BtnYes") + QStringLiteral("   "));
    cmdNo_->setText(caption("BtnNo") + QStringLiteral("  "));
    // The size line is built from a caption as well, so it has to be put together again in the new
    // language.
    showSizeToMake();
}

std::optional<QSize> frmNew::ChooseSize(QWidget* parent)
{
    frmNew dialog(parent);
    dialog.exec();
    // chosen_ is read after exec returns, while the dialog still exists as a local object.
    return dialog.chosenSize();
}

QString frmNew::validatedText(const QString& text, int mediumValue, int maxValue)
{
    if (!holdsNumber(text))
        return QString::number(mediumValue);
    const QString t = text.trimmed();
    // A very long number would overflow toInt, which then gives 0 and would end up as the smallest
    // side. The length test sends such a text to the maximum instead.
    const int value = t.size() > kMaxDigits ? maxValue : t.toInt();
    // For a width, "2" becomes 4, "300" stays and "2000" becomes 1024.
    return QString::number(std::clamp(value, kMinSide, maxValue));
}

void frmNew::presetChosen(QSize size)
{
    // Each setText runs showSizeToMake, so for a moment it works with the new width and the old
    // height; the second call settles it.
    txtWidth_->setText(QString::number(size.width()));
    txtHeight_->setText(QString::number(size.height()));
}

void frmNew::validateBox(QLineEdit* box)
{
    const bool width = box == txtWidth_;
    box->setText(validatedText(box->text(), width ? kMedium.width() : kMedium.height(),
                               width ? kMaxWidth : kMaxHeight));
}

QSize frmNew::sizeToMake() const
{
    // An empty box resets both to the medium size, as OK does.
    if (!holdsNumber(txtWidth_->text()) || !holdsNumber(txtHeight_->text()))
        return kMedium;
    // Leaves the boxes as they are, so typing is not corrected midway: 300 and 9000 read as 300 x
    // 768 while the second box still shows 9000.
    return QSize(validatedText(txtWidth_->text(), kMedium.width(), kMaxWidth).toInt(),
                 validatedText(txtHeight_->text(), kMedium.height(), kMaxHeight).toInt());
}

void frmNew::showSizeToMake()
{
    // The boxes are built and connected before this label, so a text change in between has nowhere
    // to be shown.
    if (!lblWillMake_)
        return;
    const QSize size = sizeToMake();
    lblWillMake_->setText(caption("LabelWillMake").arg(size.width()).arg(size.height()));
    const std::pair<QRadioButton*, QSize> presets[] = {{OptSmall_, kSmall}, {OptMedium_, kMedium}, {optLarge_, kLarge}};
    // Exclusive buttons cannot all be off: exclusivity is lifted while they are set.
    for (const auto& [option, preset] : presets) {
        option->setAutoExclusive(false);
        // 440 x 380 ticks the medium preset and 441 x 380 ticks none. setChecked does not emit
        // clicked, so this does not run presetChosen again and overwrite what is being typed.
        option->setChecked(preset == size);
    }
    for (const auto& preset : presets)
        preset.first->setAutoExclusive(true);
}

void frmNew::accept()
{
    movalo::State.DialogCancelled = false;
    // An empty box resets both to the medium size; a box still being edited is held to the limits too.
    if (!holdsNumber(txtWidth_->text()) || !holdsNumber(txtHeight_->text()))
        presetChosen(kMedium);
    // Enter can confirm without the focus leaving the box, so the correction made on FocusOut may
    // not have happened yet.
    validateBox(txtWidth_);
    validateBox(txtHeight_);
    // Both texts are now plain digits within the limits, so toInt cannot fail.
    chosen_ = QSize(txtWidth_->text().toInt(), txtHeight_->text().toInt());
    movalo::State.NewDocWidth = chosen_->width();
    movalo::State.NewDocHeight = chosen_->height();
    QDialog::accept();
}

void frmNew::reject()
{
    movalo::State.DialogCancelled = true;
    // An object used again after an OK must not report the earlier size.
    chosen_.reset();
    QDialog::reject();
}

bool frmNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtWidth_ || watched == txtHeight_) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            // Only digits and Backspace are typed; keys without a printable character (Tab, Escape, arrows,
            // shortcuts) go on as usual.
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // Ctrl+V arrives with a control character as its text and passes, which is why pasted
            // text is checked again by holdsNumber.
            if (text.size() == 1 && text[0].isPrint() && !(text[0] >= u'0' && text[0] <= u'9'))
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            // Selecting at once would be undone by the mouse press that gave the focus; the zero
            // timer waits until the current event has been handled.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            validateBox(box);
        }
        // False lets the box handle the event itself; only the refused keys above are swallowed.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto found = std::find(picSize_.begin(), picSize_.end(), watched);
        if (found != picSize_.end()) {
            QRadioButton* options[] = {OptSmall_, OptMedium_, optLarge_};
            // click() emits clicked even on a button already ticked, so the preset's numbers are
            // written into the boxes in either case.
            options[found - picSize_.begin()]->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmNew::keyPressEvent(QKeyEvent* event)
{
    // Keys that EnterPresses does not take go on to QDialog, where Escape ends in reject.
    if (!movalo::EnterPresses(*event, cmdYes_))
        QDialog::keyPressEvent(event);
}

void frmNew::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}
