#pragma once
// The picture effects: pure functions from one 32-bit picture to a new one of the same size, with progress.
//
// Each effect returns the processed picture (Format_RGB32), or nothing when the picture is empty or an argument
// makes no sense; it never changes its input. Randomness comes from a fixed seed, so a run repeats exactly.
// Progress reports whole percentages, each once, ending with 100.
#include <QImage>
#include <QRgb>

#include <functional>
#include <optional>

namespace effects {

using Progress = std::function<void(int percent)>;
using Result = std::optional<QImage>;

inline constexpr QRgb kWhite = 0xFFFFFFFFu;

// Which side of the picture receives the mirror image of the other half.
enum ReflectSide { ReflectTop = 0, ReflectRight = 1, ReflectBottom = 2, ReflectLeft = 3 };

// Mode 0: luminance (299 R + 587 G + 114 B) / 1000, rounded, into all three channels. Other modes fail.
Result Grayscale(const QImage& picture, int mode, const Progress& progress = {});
// Filled ellipses of radii (blobWidth, blobHeight) on a jittered grid, each in the colour under its centre.
Result Blobs(const QImage& picture, int blobWidth, int blobHeight, const Progress& progress = {});
// A lens on the inscribed ellipse that magnifies its centre; outside the lens, the fill colour.
Result FishEye(const QImage& picture, QRgb fill, const Progress& progress = {});
// The side named receives the mirror image of the opposite half; the kept half and an odd middle line stay.
Result Reflect(const QImage& picture, int side, const Progress& progress = {});
// Top to bottom.
Result Flip(const QImage& picture, const Progress& progress = {});
// Pixels nearer than size to an edge fade linearly into the fill colour, which the outermost ring reaches.
Result FadeBorder(const QImage& picture, int size, QRgb fill, const Progress& progress = {});
// Turns the disc of radius min(W, H) / 2 about (cx, cy): angle degrees at the centre, none at the rim.
Result Twirl(const QImage& picture, int cx, int cy, int angle, const Progress& progress = {});
// Cells aligned at the top left, the edge ones partial, each filled with the rounded mean of its pixels.
Result Mosaic(const QImage& picture, int cellWidth, int cellHeight, const Progress& progress = {});
// Every column slides down by its own smooth random amount, at most a quarter of the height.
Result Melt(const QImage& picture, const Progress& progress = {});
// Pulls the disc about (cx, cy) towards its centre by amount percent (0..99); samples outside give the fill.
Result Pinch(const QImage& picture, int cx, int cy, int amount, QRgb fill, const Progress& progress = {});
// Bulges the disc about (cx, cy) by amount percent (0 or more).
Result Punch(const QImage& picture, int cx, int cy, int amount, const Progress& progress = {});
// Shuffles the whole tiles of tileWidth x tileHeight; the strips left over at the right and bottom stay.
Result Scramble(const QImage& picture, int tileWidth, int tileHeight, const Progress& progress = {});
// Rows shift across by a sine of their height, columns down by a sine of their position; outside gives the fill.
Result SineWave(const QImage& picture, int amplitudeX, int amplitudeY, float frequencyX, float frequencyY, QRgb fill,
                const Progress& progress = {});

} // namespace effects
