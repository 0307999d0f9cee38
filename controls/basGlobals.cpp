/*
 * Defines the shared dialog result, which starts as nothing confirmed.
 */
#include "controls/basGlobals.h"

namespace tavpim {

std::int32_t CustomColourResult = kNoCustomColour;

} // namespace tavpim
