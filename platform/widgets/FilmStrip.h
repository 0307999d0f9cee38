#pragma once
// A row of frame thumbnails with one selected image, a scroll position and an add place at the end. It keeps the
// pictures it is given at full size and only reports what the user asked for; it never touches files.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace widgets {

class FilmStrip : public QWidget {
    Q_OBJECT
public:
    // The box a thumbnail is drawn in, in pixels.
    static constexpr int kThumbWidth = 102;
    static constexpr int kThumbHeight = 64;
    static constexpr int kCellMargin = 6;
    static constexpr int kCellWidth = kThumbWidth + 2 * kCellMargin;

    explicit FilmStrip(QWidget* parent = nullptr);

    int ImageCount() const { return static_cast<int>(images_.size()); }
    // Keeps the first images; new ones are plain white pictures. The first image is selected when none was.
    void setImageCount(int count);
    // -1 when there is no image.
    int SelectedImage() const { return selected_; }
    // From code: notifies only when notifyCodeSelection is on. Out-of-range indices are ignored.
    void setSelectedImage(int index);
    int FirstImageShown() const { return firstShown_; }
    // Negative values are refused (false, nothing changes); values past the end show the last image.
    bool setFirstImageShown(int index);
    // Scrolls to the end: the last images, as many as fit, and the add place after them; a strip that holds them all
    // shows them from the first.
    void ShowEnd();
    // A white image at index (0..count); the selection stays on the image it was on.
    void InsertImage(int index);
    // Later images move down; the selection stays valid.
    void DeleteImage(int index);
    void SelectNext();
    void SelectPrevious();
    void setPicture(int index, const QImage& picture);
    QImage picture(int index) const;
    // Reads a picture file into image index; a missing or unreadable file keeps the old picture (false).
    bool LoadFile(int index, const QString& path);

    // The two adding switches are written together; the first says whether the add place accepts a click.
    void setAdding(bool allow, bool second);
    bool adding() const { return allowAdd_; }
    void setAddPlacePicture(const QPixmap& picture);

    // Whether a selection set from code raises SelectionChanged (user moves always do).
    void setNotifyCodeSelection(bool on) { notifyCode_ = on; }
    bool notifyCodeSelection() const { return notifyCode_; }

    // Geometry of the cells, for painting and for tests: image index (or ImageCount() for the add place).
    QRect cellRect(int index) const;
    // The image under a point, ImageCount() for the add place, -1 for nothing.
    int indexAt(QPoint p) const;
    int visibleCells() const;

signals:
    // The user added an image at the end; the count already includes it.
    void AddImage();
    // The selection moved; prev is the image selected just before, whoever set it.
    void SelectionChanged(int prev);
    // The user copied image source onto image target.
    void FrameCopy(int source, int target);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    QSize sizeHint() const override;

private:
    void select(int index, bool notify);
    void ensureVisible(int index);
    int lastFirstShown() const; // the first image shown when the strip is scrolled to its end
    const QPixmap& thumbnail(int index);

    std::vector<QImage> images_;
    std::vector<QPixmap> thumbs_; // scaled images, made when first painted
    int selected_ = -1;
    int firstShown_ = 0;
    bool allowAdd_ = true;
    bool allowAddSecond_ = true;
    bool notifyCode_ = false;
    QPixmap addPicture_;
    int dragSource_ = -1; // the image a Ctrl-press started a copy from
};

} // namespace widgets
