/*
 * Binds each key of the effect strip to an effect call whose arguments are constants or follow
 * from the picture's size. The lambdas capture nothing, which lets them convert to the plain
 * function pointer in StripEffect. Callers share one table by reference and run an entry with a
 * picture and a progress callback.
 */
#include "platform/effects/EffectTable.h"

namespace effects {

namespace {

// Whole-number arguments divide with truncation, as the button's sizes always have.
int w(const QImage& p) { return p.width(); }
int h(const QImage& p) { return p.height(); }

constexpr int kBlobWidth = 10;
constexpr int kBlobHeight = 6;
constexpr int kTwirlAngle = 50;
constexpr int kMosaicCell = 10;
constexpr int kPinchAmount = 20;
constexpr int kPunchAmount = 10;
// Divides each side separately: 640 by 480 gives 64 and 48, and a side under 10 pixels gives 0.
constexpr int kScrambleParts = 10;
// Divides width plus height: 640 by 480 gives a border of 1120 / 12 = 93 pixels.
constexpr int kFadeParts = 12;
constexpr int kWaveAmplitude = 10;
constexpr float kWaveFrequency = 2.5f;

} // namespace

const std::array<StripEffect, kStripEffects>& stripEffects()
{
    // Keep kStripEffects equal to the number of rows: an extra row does not compile, but a missing
    // one does and leaves a null key and a null function at the end.
    static const std::array<StripEffect, kStripEffects> table = {{
        {"keyGreyScale", [](const QImage& p, const Progress& pr) { return Grayscale(p, 0, pr); }},
        {"blobs", [](const QImage& p, const Progress& pr) { return Blobs(p, kBlobWidth, kBlobHeight, pr); }},
        {"fisheye", [](const QImage& p, const Progress& pr) { return FishEye(p, kWhite, pr); }},
        {"ref_btm", [](const QImage& p, const Progress& pr) { return Reflect(p, ReflectBottom, pr); }},
        {"ref_top", [](const QImage& p, const Progress& pr) { return Reflect(p, ReflectTop, pr); }},
        {"ref_left", [](const QImage& p, const Progress& pr) { return Reflect(p, ReflectLeft, pr); }},
        {"ref_right", [](const QImage& p, const Progress& pr) { return Reflect(p, ReflectRight, pr); }},
        {"flip", [](const QImage& p, const Progress& pr) { return Flip(p, pr); }},
        {"fade_bdrs",
         [](const QImage& p, const Progress& pr) { return FadeBorder(p, (w(p) + h(p)) / kFadeParts, kWhite, pr); }},
        // The key names the border, the call is the twirl: the button has always twirled.
        {"erode_bdrs",
         [](const QImage& p, const Progress& pr) { return Twirl(p, w(p) / 2, h(p) / 2, kTwirlAngle, pr); }},
        {"mosaic", [](const QImage& p, const Progress& pr) { return Mosaic(p, kMosaicCell, kMosaicCell, pr); }},
        {"melt", [](const QImage& p, const Progress& pr) { return Melt(p, pr); }},
        {"pinch",
         [](const QImage& p, const Progress& pr) { return Pinch(p, w(p) / 2, h(p) / 2, kPinchAmount, kWhite, pr); }},
        {"punch", [](const QImage& p, const Progress& pr) { return Punch(p, w(p) / 2, h(p) / 2, kPunchAmount, pr); }},
        {"scramble",
         [](const QImage& p, const Progress& pr) {
             return Scramble(p, w(p) / kScrambleParts, h(p) / kScrambleParts, pr);
         }},
        {"wave",
         [](const QImage& p, const Progress& pr) {
             return SineWave(p, kWaveAmplitude, kWaveAmplitude, kWaveFrequency, kWaveFrequency, kWhite, pr);
         }},
    }};
    // The table is static, so the reference stays valid after the call.
    return table;
}

} // namespace effects
