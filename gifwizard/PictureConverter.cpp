/*
 * Keeps one picture in memory, already flattened on white, and lets the caller change and save it.
 * A load comes first; resize then replaces the held picture, so find and saveBmp see the resized
 * pixels.
 */
#include "gifwizard/PictureConverter.h"

#include "platform/raster/BmpFile.h"

#include <QImageReader>
#include <QPainter>

namespace smallprogs {

bool PictureConverter::load(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false); // the stored size, as every other program reports it
    QImage image = reader.read();
    if (image.isNull())
        return false;
    QImage over(image.size(), QImage::Format_RGB32);
    if (over.isNull())
        return false;
    // The white must be laid down first: see-through parts of the image let it show, and RGB32
    // keeps no alpha.
    over.fill(Qt::white);
    {
        QPainter painter(&over);
        painter.drawImage(0, 0, image);
    }
    // Replaced only here, so a failed load leaves the earlier picture whole.
    picture_ = std::move(over);
    return true;
}

QSize PictureConverter::fileSize(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.size();
}

bool PictureConverter::resize(int width, int height)
{
    if (picture_.isNull() || width <= 0 || height <= 0)
        return false;
    // Skipping the scaling keeps every pixel's exact colour, which find depends on.
    if (picture_.width() == width && picture_.height() == height)
        return true;
    QImage scaled = picture_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return false;
    // Smooth scaling may return another format, while find reads the rows as 32-bit pixels.
    picture_ = scaled.convertToFormat(QImage::Format_RGB32);
    return !picture_.isNull();
}

bool PictureConverter::saveBmp(const QString& path, QString* error) const
{
    if (picture_.isNull())
        return false;
    return raster::saveBmp(raster::Surface::fromImage(picture_), path, error);
}

std::optional<QPoint> PictureConverter::find(QRgb colour) const
{
    for (int y = 0; y < picture_.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
        for (int x = 0; x < picture_.width(); ++x)
            if (qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) == qRgb(qRed(colour), qGreen(colour), qBlue(colour)))
                return QPoint(x, y);
    }
    return std::nullopt;
}

} // namespace smallprogs
