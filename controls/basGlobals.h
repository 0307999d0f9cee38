#pragma once
// The kit's shared state: the result of the custom colour dialog.
#include <cstdint>

namespace tavpim {

// The colour confirmed in the custom colour dialog (OLE colour), or kNoCustomColour while nothing was confirmed.
constexpr std::int32_t kNoCustomColour = -1;
extern std::int32_t CustomColourResult;

} // namespace tavpim
