#pragma once
// A picture value (pixels over white, its size in pixels and in himetric units) and its loading by content.
#include "platform/raster/Surface.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace raster {

// Pictures larger than this on a side, or in pixels, are refused as absurd.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
// Whether a picture of that size is too big to accept.
bool absurdPictureSize(long long width, long long height);
// The phrase after a file's name for a picture refused for its size: its size and the limits.
QString tooLargePhrase(long long width, long long height);

// Himetric units (1/100 mm) of a length in pixels at 96 pixels per inch, to the nearest.
int pixelsToHimetric(int pixels);

class Picture {
public:
    Picture() = default;
    // The image as RGB32, alpha flattened over white; a null image gives a null picture.
    explicit Picture(const QImage& image);

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    int himetricWidth() const { return pixelsToHimetric(width()); }
    int himetricHeight() const { return pixelsToHimetric(height()); }
    const QImage& image() const { return image_; }
    Surface toSurface() const { return Surface::fromImage(image_); }

private:
    QImage image_;
};

// Reads any picture format Qt knows, recognised by content. On failure gives a null picture and, when asked, the
// reason: unreadable, not a picture, truncated, or of absurd dimensions. A picture refused for its size gives the
// size its headers declare in tooLarge, when asked, so that callers can word the refusal themselves.
Picture loadPicture(const QString& path, QString* error = nullptr, QSize* tooLarge = nullptr);
// A picture file as a surface at its own size; null when the file is missing or unreadable.
inline Surface loadSurface(const QString& path)
{
    const Picture p = loadPicture(path);
    return p.isNull() ? Surface() : p.toSurface();
}
Picture loadPictureFromData(const QByteArray& data, QString* error = nullptr);
// The size a picture file declares, read from its headers without decoding its pixels, checked as loadPicture
// checks it (a BMP cut short, absurd dimensions). Invalid on failure, with the reason when asked.
QSize declaredPictureSize(const QString& path, QString* error = nullptr, QSize* tooLarge = nullptr);
// The same from the first bytes of a file of fileSize bytes (enough for its headers) that the reason calls name.
QSize declaredPictureSize(const QByteArray& head, qint64 fileSize, const QString& name, QString* error = nullptr,
                          QSize* tooLarge = nullptr);

// Stretches the whole picture over dst (SRCCOPY, default stretch mode). A null picture draws nothing.
void drawPicture(Surface& s, const Picture& picture, Rect dst);
// The picture at its natural size with its top-left at p.
void drawPicture(Surface& s, const Picture& picture, Point p);

} // namespace raster
