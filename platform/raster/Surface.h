#pragma once
// A W x H picture of 32-bit pixels (the layout of QImage::Format_RGB32) with the drawing state of a picture box.
#include "platform/raster/Geometry.h"
#include "platform/raster/OleColour.h"

#include <QFont>
#include <QImage>
#include <cstdint>

namespace raster {

enum class FillStyle { Solid, Transparent };

constexpr OleColour kWhite = 0xFFFFFFu;
constexpr OleColour kBlack = 0x000000u;
// What pixel() answers for a point outside the surface.
constexpr std::int32_t kInvalidColour = -1;

class Surface {
public:
    Surface() = default;
    // A surface filled with the background colour; sizes below 1 give a null surface.
    Surface(int width, int height, OleColour background = kWhite);
    // Takes a copy of an image as RGB32; alpha is flattened over white.
    static Surface fromImage(const QImage& image);

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    Rect bounds() const { return {0, 0, width(), height()}; }

    // The pixels, for painting with Qt and for the raster loops.
    const QImage& image() const { return image_; }
    Pixel* scanLine(int y) { return reinterpret_cast<Pixel*>(image_.scanLine(y)); }
    const Pixel* scanLine(int y) const { return reinterpret_cast<const Pixel*>(image_.constScanLine(y)); }
    // For drawing with QPainter (text); callers keep its size and format.
    QImage& paintDevice() { return image_; }

    OleColour backgroundColour() const { return background_; }
    void setBackgroundColour(OleColour colour) { background_ = colour; }
    // Fills the whole surface with the background colour.
    void clear();
    // New size; the contents are undefined until the caller clears. Sizes below 1 are refused (false, unchanged).
    bool resize(int width, int height);

    // The OLE colour at (x, y), or kInvalidColour outside.
    std::int32_t pixel(int x, int y) const;
    // Outside the surface nothing happens.
    void setPixel(int x, int y, OleColour colour);

    OleColour penColour() const { return penColour_; }
    void setPenColour(OleColour colour) { penColour_ = colour; }
    // Pen widths below 1 draw as 1.
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width) { penWidth_ = width; }
    OleColour fillColour() const { return fillColour_; }
    void setFillColour(OleColour colour) { fillColour_ = colour; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    Point penPosition() const { return penPosition_; }
    void setPenPosition(Point p) { penPosition_ = p; }

private:
    QImage image_;
    OleColour background_ = kWhite;
    OleColour penColour_ = kBlack;
    int penWidth_ = 1;
    OleColour fillColour_ = kBlack;
    FillStyle fillStyle_ = FillStyle::Transparent;
    QFont font_;
    Point penPosition_;
};

} // namespace raster
