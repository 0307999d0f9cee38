#pragma once
// The public types of the canvas library: the selection rectangle, zoom modes and drawing tool codes.
#include <cstdint>

namespace tavx {

// A rectangle in picture pixels.
struct SelectionRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

enum ZoomMode_Constants : std::int32_t {
    Auto_Zoom = 0,   // "Auto Zoom"
    Custom_Zoom = 1, // "Custom Zoom"
};

// The member names carry blanks ("Tavx_Thick Pen"); here the blank is an underscore.
enum DrawingTool_Constants : std::int32_t {
    Tavx_Thick_Pen = 0,
    Tavx_Thin_Pen = 1,
    Tavx_Line_Tool = 2,
    Tavx_Rectangle_Tool = 4,
    Tavx_Hollow_Rectangle_Tool = 8,
    Tavx_Oval_Tool = 16,
    Tavx_Hollow_Oval_Tool = 32,
    Tavx_Fill_Tool = 64,
    Tavx_Spray_Tool = 128,
    Tavx_Eye_Dropper_Tool = 256,
    Tavx_Magic_Eraser = 512,
    Tavx_Selection_Tool = 1024,
    Tavx_Pencil_Tool = 2048,
    Tavx_Text_Tool = 4096,
};

} // namespace tavx
