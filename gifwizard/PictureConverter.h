#pragma once
// Loads any picture Qt reads, resizes it and saves it as a 24-bit BMP, transparent areas painted over white.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace smallprogs {

class PictureConverter {
public:
    // False when the file cannot be read; the picture held before stays.
    bool load(const QString& path);
    // The size stored in the file without decoding it; an invalid size when it cannot be told.
    static QSize fileSize(const QString& path);
    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }
    bool isNull() const { return picture_.isNull(); }
    // False when the size is not positive or there is no memory for it.
    bool resize(int width, int height);
    bool saveBmp(const QString& path, QString* error = nullptr) const;
    // The first pixel, row by row, of that colour (its alpha aside); nothing when the picture has none.
    std::optional<QPoint> find(QRgb colour) const;

private:
    QImage picture_; // RGB32, already over white
};

} // namespace smallprogs
