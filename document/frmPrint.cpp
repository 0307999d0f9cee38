/*
 * Asks how an animation is to be printed and leaves the answer in the shared State. A click on a
 * page picture reaches eventFilter, which turns the picture's number into a layout and passes it
 * to setPrintLayout; that moves the highlight and changes the caption. State.ChosenPrintLayout is
 * written when answer(true) runs, and State.DialogCancelled tells the two endings apart. The pages
 * are filled separately by DrawPagePreviews, which starts from blank pages and so can be called
 * again with other frames.
 */
#include "document/frmPrint.h"

#include "canvas/FrameComposition.h"
#include "core/AppState.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "document/PrintLayouts.h"
#include "platform/activex/Units.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {
using activex::twipsRect;
using activex::twipsToPixels;

const QString kSection = QStringLiteral("PrintDlg");
constexpr int kWidthTwips = 7950;
constexpr int kHeightTwips = 6270;
constexpr int kRingYes = 1;
constexpr int kRingNo = 2;
// The three page pictures stand side by side with room between them; each is 1965 x 2775 twips (the pile of pages
// of "one frame per page" included), and the highlight stands 8 pixels around the one it marks.
constexpr int kPageLeftTwips[3] = {465, 3000, 5535};
constexpr int kPageTopTwips = 1560;
constexpr int kPageWidthTwips = 1965;
constexpr int kPageHeightTwips = 2775;
// Kept in twips because selectionRect adds it to twips positions before they are converted to
// pixels.
constexpr int kSelectionMarginTwips = 8 * activex::kTwipsPerPixel;
// The pile of pages of "one frame per page": each page further right and lower than the one behind it.
constexpr int kPileStepTwips = 120;
// Four pages and three steps fill the space of one full page: 1605 + 3 * 120 = 1965 wide and 2415
// + 3 * 120 = 2775 high. A change to the step or to these sizes has to keep both sums.
constexpr int kPileWidthTwips = 1605;
constexpr int kPileHeightTwips = 2415;
// Frames on the page pictures stand this many pixels apart.
constexpr int kPreviewRowPixels = 50;

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// Box 0 takes the left place, box 5 the right one, and boxes 1 to 4 form the pile between them.
// Box 4 is shifted by 360 twips, so it runs from 3360, 1920 to 4965, 4335 and ends level with a
// full page.
QRect pageBoxRect(int index)
{
    if (index == 0 || index == 5) {
        const int left = kPageLeftTwips[index == 0 ? 0 : 2];
        return twipsRect(left, kPageTopTwips, kPageWidthTwips, kPageHeightTwips);
    }
    const int step = (index - 1) * kPileStepTwips;
    return twipsRect(kPageLeftTwips[1] + step, kPageTopTwips + step, kPileWidthTwips, kPileHeightTwips);
}

// The highlight around the page picture of a layout.
QRect selectionRect(int layout)
{
    // The layout number is itself the index into kPageLeftTwips, so it must be 0 to 2;
    // setPrintLayout checks that before it calls here.
    return twipsRect(kPageLeftTwips[layout] - kSelectionMarginTwips, kPageTopTwips - kSelectionMarginTwips,
                     kPageWidthTwips + 2 * kSelectionMarginTwips, kPageHeightTwips + 2 * kSelectionMarginTwips);
}

// The four boxes of the pile stand for one layout, so a click on whichever of them shows chooses
// the same.
int layoutOfBox(int index)
{
    if (index == 0)
        return document::kRealSize;
    return index == 5 ? document::kAllFrames : document::kOneFramePerPage;
}

// A white page of the box's inner size.
QImage blankPage(const QLabel* box)
{
    // A new QImage holds undefined pixels until it is filled. The box needs its geometry first, as
    // the page takes its size from it.
    QImage page(box->contentsRect().size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

} // namespace

frmPrint::frmPrint(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmPrint"));
    setModal(true);
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(arialBold(14.25));
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));
    lblTitle_->setGeometry(twipsRect(120, 75, 930, 330));
    lblDescribe_ = new QLabel(this);
    lblDescribe_->setObjectName(QStringLiteral("lblDescribe"));
    lblDescribe_->setFont(arialBold(12));
    lblDescribe_->setGeometry(twipsRect(240, 720, 7290, 330));

    // The highlight lies under the pages: only its rim shows around the marked one.
    shpSel_ = new QFrame(this);
    shpSel_->setObjectName(QStringLiteral("shpSel"));
    shpSel_->setFrameShape(QFrame::Box);
    shpSel_->setLineWidth(2);
    shpSel_->setStyleSheet(QStringLiteral("QFrame#shpSel { border: 2px solid #000080; }"));
    shpSel_->setGeometry(selectionRect(document::kOneFramePerPage));

    for (int i = 0; i < kPageBoxes; ++i) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("picPages%1").arg(i));
        // eventFilter reads this number back to learn which page was clicked.
        box->setProperty("index", i);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setAutoFillBackground(true);
        box->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #404040; }"));
        box->setGeometry(pageBoxRect(i));
        box->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches the mouse events of its boxes.
        box->installEventFilter(this);
        picPages_[static_cast<std::size_t>(i)] = box;
    }
    // The pile's front page (4) lies over those behind it.
    for (int i = 1; i < kPageBoxes; ++i)
        picPages_[static_cast<std::size_t>(i)]->raise();

    auto* yes = movalo::DialogRingButton(this, "cmdYes", twipsRect(4440, 4920, 1575, 1095), kRingYes);
    auto* no = movalo::DialogRingButton(this, "cmdNo", twipsRect(6120, 4920, 1575, 1095), kRingNo);
    connect(yes, &QAbstractButton::clicked, this, [this] { answer(true); });
    connect(no, &QAbstractButton::clicked, this, [this] { answer(false); });
    movalo::DialogKeys(this, yes, no);

    widgets::CaptionDrag::install(this, {lblDescribe_});
    widgets::centreOnScreen(this);

    // Load.
    movalo::State.DialogCancelled = false;
    // Moves the highlight from the middle page, where it was created, to the right-hand one.
    setPrintLayout(document::kAllFrames);
    LoadLanguage();
}

void frmPrint::LoadLanguage()
{
    lblTitle_->setText(movalo::Caption(kSection, QStringLiteral("Title")));
    // The length of the title depends on the language, so the label is fitted to its text.
    lblTitle_->adjustSize();
    lblDescribe_->setText(movalo::Caption(kSection, QStringLiteral("Style3")));
    findChild<QAbstractButton*>(QStringLiteral("cmdYes"))->setText(movalo::Caption(kSection, QStringLiteral("BtnYes")));
    findChild<QAbstractButton*>(QStringLiteral("cmdNo"))->setText(movalo::Caption(kSection, QStringLiteral("BtnNo")));
}

// A value outside 0 to 2 is kept, and would be stored by Yes, but the highlight and caption stay
// as they were. The early return also keeps such a value from indexing the arrays below.
void frmPrint::setPrintLayout(int layout)
{
    printLayout_ = layout;
    if (layout < document::kRealSize || layout > document::kAllFrames)
        return;
    static const char* const styles[3] = {"Style1", "Style2", "Style3"};
    static const char* const englishStyles[3] = {"Real Size", "One frame per page", "All frames"};
    shpSel_->setGeometry(selectionRect(layout));
    lblDescribe_->setText(movalo::LangText(kSection, QString::fromLatin1(styles[layout]),
                                           QString::fromLatin1(englishStyles[layout])));
}

void frmPrint::DrawPagePreviews(const QList<QImage>& frames, QSize picture)
{
    // Past the end of the list this gives a null image, so the code below can ask for a frame that
    // does not exist and test isNull.
    auto frame = [&frames](int i) { return i < frames.size() ? frames[i] : QImage(); };
    for (QLabel* box : picPages_)
        box->setPixmap(QPixmap::fromImage(blankPage(box)));

    // Real size: the first two frames at their own size, one under the other.
    QImage real = blankPage(picPages_[0]);
    {
        // The inner block ends the painter before the page is turned into a pixmap. Frame 0 is
        // drawn at y = 0 and frame 1 at y = 50, over whatever part of frame 0 reaches that far
        // down.
        QPainter p(&real);
        for (int i = 0; i < 2; ++i)
            if (!frame(i).isNull())
                p.drawImage(QPoint(0, kPreviewRowPixels * i), frame(i));
    }
    picPages_[0]->setPixmap(QPixmap::fromImage(real));

    // The other two pages show the frames where the printer puts them, each with its outline.
    if (picture.isEmpty() && !frame(0).isNull())
        picture = frame(0).size();
    auto drawPage = [&](QLabel* box, int layout, int count) {
        QImage page = blankPage(box);
        QPainter p(&page);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        // The page's size in pixels serves as the paper size, so the rectangles come back in page
        // pixels and need no scaling.
        const auto placed = document::placeFrames(layout, picture, QSizeF(page.size()), count);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const QRect r = placed[i].rect;
            const QImage strip = frame(static_cast<int>(i));
            if (!strip.isNull()) // the frame's own part of its strip picture
                p.drawImage(r, strip, tavx::thumbnailFit(picture.width(), picture.height(), strip.width(),
                                                         strip.height()));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size; taking
            // one off keeps the outline inside the frame's place.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.end();
        box->setPixmap(QPixmap::fromImage(page));
    };
    // The front page of the pile shows the first frame, or none when the list is empty; boxes 1 to
    // 3 behind it stay blank.
    drawPage(picPages_[4], document::kOneFramePerPage, std::min<int>(1, static_cast<int>(frames.size())));
    drawPage(picPages_[5], document::kAllFrames, static_cast<int>(frames.size()));
}

void frmPrint::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}

bool frmPrint::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        const QVariant index = watched->property("index");
        // The event still goes on to the base class afterwards, so the label handles its own
        // release as usual.
        if (index.isValid())
            setPrintLayout(layoutOfBox(index.toInt()));
    }
    return QDialog::eventFilter(watched, e);
}

// On No the layout chosen earlier stays in State. Both values are set before done() closes the
// dialog, so they are ready when the caller goes on.
void frmPrint::answer(bool yes)
{
    if (yes)
        movalo::State.ChosenPrintLayout = printLayout_;
    movalo::State.DialogCancelled = !yes;
    done(yes ? Accepted : Rejected);
}

// Goes through answer so that DialogCancelled is set on this way out too. answer ends in done(),
// not in reject(), so the two do not call each other in a circle.
void frmPrint::reject()
{
    answer(false);
}
