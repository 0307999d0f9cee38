/*
 * Keeps a row of pictures and paints the part that starts at firstShown_, one fixed-width cell
 * each, with the add place in the cell after the last image. images_ and thumbs_ run in parallel
 * and must change size together; an empty thumbnail means it has yet to be scaled. Presses and
 * releases are turned into cell numbers by indexAt, then into a selection, an added image or a
 * copy request. Selection moves go through select, which scrolls and notifies, while inserting,
 * deleting and resizing adjust selected_ directly and emit no SelectionChanged.
 */
#include "platform/widgets/FilmStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace widgets {

namespace {
const QColor kStripBack(64, 64, 64);
const QColor kHole(230, 230, 230);
const QColor kSelected(255, 160, 0);
constexpr int kHoleSize = 6;

QImage whiteImage()
{
    // Already at thumbnail size, so thumbnail() needs no scaling for blank images.
    QImage img(FilmStrip::kThumbWidth, FilmStrip::kThumbHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
} // namespace

FilmStrip::FilmStrip(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

// Five cells of 114 pixels give a width of 570; the height is 64 + 24 + 12 = 100.
QSize FilmStrip::sizeHint() const { return {kCellWidth * 5, kThumbHeight + 4 * kCellMargin + 2 * kHoleSize}; }

void FilmStrip::setImageCount(int count)
{
    count = std::max(0, count);
    images_.resize(static_cast<size_t>(count), whiteImage());
    thumbs_.resize(static_cast<size_t>(count));
    // A count of 0 leaves -1 here, the value for no selection.
    if (selected_ >= count)
        selected_ = count - 1;
    if (selected_ < 0 && count > 0)
        selected_ = 0; // a strip with images always has one selected
    firstShown_ = std::clamp(firstShown_, 0, std::max(0, count - 1));
    update();
}

void FilmStrip::setSelectedImage(int index)
{
    if (index < -1 || index >= ImageCount())
        return;
    select(index, notifyCode_);
}

void FilmStrip::select(int index, bool notify)
{
    if (index == selected_)
        return;
    const int prev = selected_;
    // The new selection and scroll position are in place before the signal goes out, so a slot can
    // read SelectedImage() for the new index and take the old one from prev.
    selected_ = index;
    ensureVisible(index);
    update();
    if (notify)
        emit SelectionChanged(prev);
}

bool FilmStrip::setFirstImageShown(int index)
{
    if (index < 0)
        return false;
    firstShown_ = std::min(index, std::max(0, ImageCount() - 1));
    update();
    return true;
}

int FilmStrip::lastFirstShown() const
{
    // The add place takes a cell after the last image.
    return std::max(0, ImageCount() + 1 - visibleCells());
}

void FilmStrip::ShowEnd()
{
    // A strip narrower than one cell has no whole cells, and lastFirstShown() then lies past the
    // last image; the minimum keeps firstShown_ on an image.
    firstShown_ = std::min(lastFirstShown(), std::max(0, ImageCount() - 1));
    update();
}

void FilmStrip::ensureVisible(int index)
{
    if (index < 0)
        return;
    // Counts at least one cell, so a very narrow strip still scrolls to the index itself. With 5
    // cells from image 0, asking for image 7 moves the start to 3, the smallest scroll that shows
    // it.
    const int cells = std::max(1, visibleCells());
    if (index < firstShown_)
        firstShown_ = index;
    else if (index >= firstShown_ + cells)
        firstShown_ = index - cells + 1;
}

void FilmStrip::InsertImage(int index)
{
    index = std::clamp(index, 0, ImageCount());
    images_.insert(images_.begin() + index, whiteImage());
    thumbs_.insert(thumbs_.begin() + index, QPixmap());
    // An insertion at or before the selected image pushes that image one place up, and the index
    // follows it.
    if (selected_ >= index)
        ++selected_;
    if (selected_ < 0)
        selected_ = 0;
    update();
}

void FilmStrip::DeleteImage(int index)
{
    if (index < 0 || index >= ImageCount())
        return;
    images_.erase(images_.begin() + index);
    thumbs_.erase(thumbs_.begin() + index);
    // With image 3 selected, deleting image 1 makes it number 2. Deleting the selected image keeps
    // the index, so the next image takes over, unless it was the last one, when the selection
    // steps back.
    if (selected_ > index || selected_ >= ImageCount())
        --selected_;
    if (selected_ < 0 && ImageCount() > 0)
        selected_ = 0;
    firstShown_ = std::clamp(firstShown_, 0, std::max(0, ImageCount() - 1));
    update();
}

void FilmStrip::SelectNext()
{
    if (selected_ + 1 < ImageCount())
        select(selected_ + 1, true);
}

void FilmStrip::SelectPrevious()
{
    if (selected_ > 0)
        select(selected_ - 1, true);
}

void FilmStrip::setPicture(int index, const QImage& picture)
{
    if (index < 0 || index >= ImageCount() || picture.isNull())
        return;
    images_[static_cast<size_t>(index)] = picture;
    // Dropping the old thumbnail makes the next paint scale the new picture.
    thumbs_[static_cast<size_t>(index)] = QPixmap();
    update(cellRect(index));
}

QImage FilmStrip::picture(int index) const
{
    if (index < 0 || index >= ImageCount())
        return {};
    return images_[static_cast<size_t>(index)];
}

bool FilmStrip::LoadFile(int index, const QString& path)
{
    if (index < 0 || index >= ImageCount())
        return false;
    const QImage img(path);
    if (img.isNull())
        return false;
    setPicture(index, img);
    return true;
}

void FilmStrip::setAdding(bool allow, bool second)
{
    allowAdd_ = allow;
    allowAddSecond_ = second;
    update();
}

void FilmStrip::setAddPlacePicture(const QPixmap& picture)
{
    addPicture_ = picture;
    update();
}

// Whole cells only; painting adds one more for a cell cut off at the right edge.
int FilmStrip::visibleCells() const { return width() / kCellWidth; }

QRect FilmStrip::cellRect(int index) const
{
    const int top = kHoleSize + kCellMargin;
    const int h = std::max(kThumbHeight, height() - 2 * top);
    // Images scrolled off to the left get a negative x. With the strip 100 high and image 0 shown
    // first, image 2 lies at x = 2 * 114 + 6 = 234 and y = 12 + (76 - 64) / 2 = 18.
    return QRect((index - firstShown_) * kCellWidth + kCellMargin, top + (h - kThumbHeight) / 2, kThumbWidth,
                 kThumbHeight);
}

int FilmStrip::indexAt(QPoint p) const
{
    if (p.x() < 0 || p.x() >= width() || p.y() < 0 || p.y() >= height())
        return -1;
    // At x = 250 with image 3 shown first, 250 / 114 = 2 gives image 5. Cell margins count as part
    // of the cell.
    const int index = firstShown_ + p.x() / kCellWidth;
    return index <= ImageCount() ? index : -1;
}

const QPixmap& FilmStrip::thumbnail(int index)
{
    // The reference points into thumbs_, so it holds only until the vector is resized. A 400 x 300
    // picture scales to 85 x 64, and paintEvent centres it in the 102-pixel box.
    QPixmap& t = thumbs_[static_cast<size_t>(index)];
    if (t.isNull()) {
        const QImage& img = images_[static_cast<size_t>(index)];
        t = QPixmap::fromImage(img.size() == QSize(kThumbWidth, kThumbHeight)
                                   ? img
                                   : img.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation));
    }
    return t;
}

void FilmStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kStripBack);
    // The sprocket holes along both edges.
    for (int x = 4; x < width(); x += 2 * kHoleSize + 4) {
        p.fillRect(x, 2, kHoleSize + 4, kHoleSize - 2, kHole);
        p.fillRect(x, height() - kHoleSize, kHoleSize + 4, kHoleSize - 2, kHole);
    }
    const int last = std::min(ImageCount(), firstShown_ + visibleCells() + 1);
    for (int i = firstShown_; i < last; ++i) {
        const QRect r = cellRect(i);
        if (i == selected_)
            p.fillRect(r.adjusted(-4, -4, 4, 4), kSelected);
        p.fillRect(r, Qt::white);
        const QPixmap& t = thumbnail(i);
        p.drawPixmap(r.x() + (r.width() - t.width()) / 2, r.y() + (r.height() - t.height()) / 2, t);
    }
    // The add place is drawn only when its cell falls within the painted range, the partly visible
    // one included.
    if (ImageCount() < firstShown_ + visibleCells() + 1) {
        const QRect r = cellRect(ImageCount());
        p.setPen(QPen(allowAdd_ ? kHole : kHole.darker(200), 2, Qt::DashLine));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        if (!addPicture_.isNull()) {
            p.drawPixmap(r.center() - QPoint(addPicture_.width() / 2, addPicture_.height() / 2), addPicture_);
        } else if (allowAdd_) {
            p.setPen(QPen(kHole, 4));
            p.drawLine(r.center() - QPoint(12, 0), r.center() + QPoint(12, 0));
            p.drawLine(r.center() - QPoint(0, 12), r.center() + QPoint(0, 12));
        }
    }
}

void FilmStrip::mousePressEvent(QMouseEvent* e)
{
    dragSource_ = -1;
    if (e->button() != Qt::LeftButton)
        return;
    const int index = indexAt(e->position().toPoint());
    if (index < 0)
        return;
    if (index == ImageCount()) {
        if (!allowAdd_)
            return;
        // The image must exist before AddImage is emitted, as slots rely on the count including
        // it. Scrolling to index ImageCount() brings the add place after it into view.
        setImageCount(ImageCount() + 1);
        ensureVisible(ImageCount());
        emit AddImage();
        return;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        dragSource_ = index; // a copy: decided where the button is let go
        setCursor(Qt::DragCopyCursor);
        return;
    }
    select(index, true);
}

void FilmStrip::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragSource_ < 0 || e->button() != Qt::LeftButton)
        return;
    // Cleared before the signal, so the copy is over by the time a slot runs.
    const int source = dragSource_;
    dragSource_ = -1;
    unsetCursor();
    const int target = indexAt(e->position().toPoint());
    // Letting go outside the cells, on the add place or on the source itself copies nothing.
    if (target >= 0 && target < ImageCount() && target != source)
        emit FrameCopy(source, target);
}

void FilmStrip::wheelEvent(QWheelEvent* e)
{
    const int steps = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    if (steps == 0)
        return;
    // One image per wheel event however large the delta; turning down or right moves towards the
    // end.
    firstShown_ = std::clamp(firstShown_ + (steps < 0 ? 1 : -1), 0, lastFirstShown());
    update();
}

} // namespace widgets
