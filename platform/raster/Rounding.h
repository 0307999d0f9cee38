#pragma once
// The one rounding rule of the system: real numbers become whole numbers to the nearest, halves to even.
#include <cmath>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace raster {

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4). NaN gives 0; values beyond int saturate.
inline int nearest(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// nearest() for a value known to be a number well within int range, as the loops over pixels need it: one
// instruction in the processor's default rounding (halves to even), without nearest()'s checks.
inline int nearestInRange(double v)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return static_cast<int>(std::lrint(v));
#endif
}

// nearest() for |v| < 2^22 in a form that vectorises: adding and taking away 1.5 * 2^23 leaves v rounded by
// the processor's default rounding (halves to even).
inline float nearestVectorisable(float v)
{
    constexpr float kShift = 12582912.0f;
    return (v + kShift) - kShift;
}

// "a div b" over real operands: both rounded first, then whole-number division truncating towards zero.
// A zero divisor gives 0 rather than a fault.
inline int intDivRounded(double a, double b)
{
    const int d = nearest(b);
    return d == 0 ? 0 : nearest(a) / d;
}

} // namespace raster
