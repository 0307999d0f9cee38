/*
 * Turns rows of characters into a Surface and back, so a raster test can state its input and
 * expected result as text. Both directions use the same legend unless told otherwise, so a picture
 * made of legend colours comes back unchanged from fromArt followed by toArt. The other two
 * helpers scan a whole surface for what such a text cannot show: a count of one colour, and the
 * top byte of the stored pixels.
 */
#pragma once
// Small pictures written as text for the raster tests: one character per pixel, a legend maps characters to colours.
#include "platform/raster/Surface.h"

#include <map>
#include <string>
#include <vector>

namespace rastertest {

using Art = std::vector<std::string>;
using Legend = std::map<char, raster::OleColour>;

inline const Legend& defaultLegend()
{
    // Red is the lowest byte: 'r' is 0x0000FF, and 'y', red plus green, is 0x00FFFF.
    static const Legend legend{{'.', raster::kWhite}, {'#', raster::kBlack}, {'r', 0x0000FFu}, {'g', 0x00FF00u},
                               {'b', 0xFF0000u},      {'y', 0x00FFFFu},     {'o', 0x0080FFu}};
    return legend;
}

inline raster::Surface fromArt(const Art& art, const Legend& legend = defaultLegend())
{
    // The first row sets the width, so the art needs at least one row and no later row may be
    // shorter. A character missing from the legend makes at() throw.
    raster::Surface s(static_cast<int>(art.front().size()), static_cast<int>(art.size()));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixel(x, y, legend.at(art[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    return s;
}

// Unknown colours show as '?'.
inline Art toArt(const raster::Surface& s, const Legend& legend = defaultLegend())
{
    Art art;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) {
            char c = '?';
            // The search runs on after a match, so if two characters share a colour, the later one
            // in map order is shown.
            for (const auto& [key, colour] : legend)
                if (static_cast<raster::OleColour>(s.pixel(x, y)) == colour)
                    c = key;
            row += c;
        }
        art.push_back(row);
    }
    return art;
}

inline int countColour(const raster::Surface& s, raster::OleColour colour)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += static_cast<raster::OleColour>(s.pixel(x, y)) == colour ? 1 : 0;
    return n;
}

inline bool allOpaque(const raster::Surface& s)
{
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if ((s.scanLine(y)[x] >> 24) != 0xFFu)
                return false;
    return true;
}

} // namespace rastertest
