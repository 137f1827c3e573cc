#pragma once
// Shared by the perception functions: sRGB components clipped to what a
// screen shows.
#include <cmath>

#include "colour/spaces.h"

namespace perception::detail {

// A component clipped to 0..1; not a number counts as 0 (tested first, so
// no comparison meets a NaN).
inline double UnitClip(double v)
{
    if (std::isnan(v)) return 0;
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline tonegrid::spaces::Coords UnitClip(const tonegrid::spaces::Coords& c)
{
    return {UnitClip(c[0]), UnitClip(c[1]), UnitClip(c[2])};
}

}  // namespace perception::detail
