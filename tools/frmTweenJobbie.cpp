/*
 * Shows ten number boxes, two rectangles and two frame numbers, and hands their values to a
 * callback when the button is clicked. fillBoxes presets them; the click parses all ten and calls
 * run_ only if every one is valid. Otherwise nothing happens and no message appears. The box order
 * is shared by kLabels, fillBoxes and cmdTween_Click, so a change to one needs the same change in
 * the others.
 */
#include "tools/frmTweenJobbie.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
#include <optional>

namespace {

const char* const kLabels[10] = {"Start Left:", "Start Right:", "Start Top:", "Start Bottom:", "Stop Left:",
                                 "Stop Right:",  "Stop Top:",    "Stop Bottom:", "Start Frame:", "Stop Frame:"};

// Both limits are inclusive. Empty text, non-digits and numbers too big for long long clear ok.
// Parsing wide lets 3000000000 be read and then refused by the range test, so the cast to int
// loses nothing.
std::optional<int> wholeNumber(const QLineEdit* box, long long low, long long high)
{
    bool ok = false;
    const long long v = box->text().trimmed().toLongLong(&ok);
    if (!ok || v < low || v > high)
        return std::nullopt;
    return static_cast<int>(v);
}

} // namespace

frmTweenJobbie::frmTweenJobbie(int frameCount, Transition run, QWidget* parent)
    : QDialog(parent), frameCount_(frameCount), run_(std::move(run))
{
    setObjectName(QStringLiteral("frmTweenJobbie"));
    setWindowTitle(QStringLiteral("In-Betweening"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 10; ++i) {
        lblDoey_[std::size_t(i)] = new QLabel(QString::fromLatin1(kLabels[i]), this);
        lblDoey_[std::size_t(i)]->setObjectName(QStringLiteral("lblDoey_%1").arg(i));
        txtDoey_[std::size_t(i)] = new QLineEdit(this);
        txtDoey_[std::size_t(i)]->setObjectName(QStringLiteral("txtDoey_%1").arg(i));
        grid->addWidget(lblDoey_[std::size_t(i)], i, 0);
        grid->addWidget(txtDoey_[std::size_t(i)], i, 1);
    }
    cmdTween_ = new QPushButton(QStringLiteral("TWEEN!"), this);
    cmdTween_->setObjectName(QStringLiteral("cmdTween"));
    // Push buttons in a QDialog are auto-default, so Enter in a text box would otherwise start the
    // run.
    cmdTween_->setAutoDefault(false);
    grid->addWidget(cmdTween_, 10, 0, 1, 2);
    // An exception from the callback stops here, as it must not pass through Qt's event loop.
    connect(cmdTween_, &QPushButton::clicked, this, [this] {
        try {
            cmdTween_Click();
        } catch (...) {
        }
    });
    // Comes last because the size hint is computed from the widgets already in the grid.
    setFixedSize(sizeHint());
}

// Start and stop get the same rectangle, so until the user edits a box there is no movement
// between them.
void frmTweenJobbie::fillBoxes(const tavx::SelectionRect& s, int startFrame, int endFrame)
{
    const int values[10] = {s.Left, s.Right, s.Top, s.Bottom, s.Left, s.Right, s.Top, s.Bottom, startFrame, endFrame};
    for (int i = 0; i < 10; ++i)
        txtDoey_[std::size_t(i)]->setText(QString::number(values[i]));
}

void frmTweenJobbie::cmdTween_Click()
{
    std::optional<int> v[10];
    for (int i = 0; i < 8; ++i)
        v[i] = wholeNumber(txtDoey_[std::size_t(i)], std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    // Frames count from 0: with 5 frames 0 to 4 are accepted, and with none every entry is
    // refused.
    for (int i = 8; i < 10; ++i)
        v[i] = wholeNumber(txtDoey_[std::size_t(i)], 0, frameCount_ - 1);
    for (const auto& x : v)
        if (!x)
            return;
    if (!run_)
        return;
    // The boxes run left, right, top, bottom but the rectangle is filled left, top, right, bottom,
    // hence the crossed indices: 10, 110, 20, 70 becomes {10, 20, 110, 70}.
    run_(static_cast<short>(*v[8]), static_cast<short>(*v[9]), tavx::SelectionRect{*v[0], *v[2], *v[1], *v[3]},
         tavx::SelectionRect{*v[4], *v[6], *v[5], *v[7]});
}
