#pragma once
// Colours at the boundary of the controls are OLE colours: 0x00BBGGRR, or a system colour 0x800000nn.
// Pixels inside the raster module are 0xFFRRGGBB (the layout of QImage::Format_RGB32).
#include <cstdint>

namespace raster {

using OleColour = std::uint32_t;
using Pixel = std::uint32_t;

constexpr OleColour kSystemColourFlag = 0x80000000u;

constexpr OleColour rgb(int r, int g, int b)
{
    return static_cast<OleColour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int oleRed(OleColour c) { return static_cast<int>(c & 0xFF); }
constexpr int oleGreen(OleColour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int oleBlue(OleColour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr bool isSystemColour(OleColour c) { return (c & 0xFF000000u) == kSystemColourFlag; }
constexpr int systemColourIndex(OleColour c) { return static_cast<int>(c & 0xFF); }

// An RGB OLE colour as a pixel; the caller resolves system colours first.
constexpr Pixel oleToPixel(OleColour c)
{
    return 0xFF000000u | (static_cast<Pixel>(oleRed(c)) << 16) | (static_cast<Pixel>(oleGreen(c)) << 8)
           | static_cast<Pixel>(oleBlue(c));
}
constexpr OleColour pixelToOle(Pixel p)
{
    return rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
}

// The canvas never draws pure black or pure white as a colour: they become RGB(0, 0, 1) and RGB(254, 254, 255),
// so that white in a foreground layer always means unpainted. Every other colour is kept.
constexpr OleColour kReservedBlack = 0x000000u;
constexpr OleColour kReservedWhite = 0xFFFFFFu;
constexpr OleColour kStandInForBlack = 0x010000u;
constexpr OleColour kStandInForWhite = 0xFFFEFEu;
constexpr OleColour avoidReservedColour(OleColour c)
{
    if (c == kReservedBlack)
        return kStandInForBlack;
    if (c == kReservedWhite)
        return kStandInForWhite;
    return c;
}

} // namespace raster
