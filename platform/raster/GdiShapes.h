#pragma once
// The control kit's drawing primitives: lines that leave out their end pixel, rounded rectangles, circles, edges.
#include "platform/raster/Surface.h"

namespace raster {

// A line from the pen position to p in the pen colour; width 1 leaves out the end pixel. Pen position := p.
void gdiLineTo(Surface& s, Point p);
// Likewise from p to q; pen position := q.
void gdiLine(Surface& s, Point p, Point q);

// The rectangle [left, right) x [top, bottom) with corners rounded by an ellipse of cornerWidth x cornerHeight:
// pen outline, inside by fill style.
void roundRect(Surface& s, Rect r, int cornerWidth, int cornerHeight);

// A circle of the given radius round centre: pen outline of the pen width, inside by fill style.
void circle(Surface& s, Point centre, int radius);

// The four colours of 3-D edges (resolved system colours 0x10, 0x14, 0x15, 0x16).
struct EdgeColours {
    OleColour shadow = rgb(172, 168, 153);     // button shadow
    OleColour highlight = rgb(255, 255, 255);  // button highlight
    OleColour darkShadow = rgb(113, 111, 100); // 3-D dark shadow
    OleColour light = rgb(241, 239, 226);      // 3-D light
};

// Edge kinds as the platform numbers them.
enum EdgeKind : unsigned {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
};
enum EdgeSides : unsigned {
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
};

// Draws the outer ring on the rectangle's edge pixels and the inner ring one pixel inside.
void drawEdge(Surface& s, Rect r, unsigned edge, unsigned sides, const EdgeColours& colours);

} // namespace raster
