#pragma once
// The sixteen effects of the effect strip, in button order, each with the arguments it takes from the picture size.
#include "platform/effects/Effects.h"

#include <array>

namespace effects {

struct StripEffect {
    const char* key;
    // Runs the effect on the picture with the arguments of its button.
    Result (*run)(const QImage& picture, const Progress& progress);
};

inline constexpr int kStripEffects = 16;
const std::array<StripEffect, kStripEffects>& stripEffects();

} // namespace effects
