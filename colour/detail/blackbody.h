#pragma once
// The black-body colour in its direct form: every sample through the public
// PlanckExitance (fifth power by the standard power function). BlackBodyToRGB
// computes the same results faster; tests and benchmarks compare the two.
#include "colour/tonegrid.h"

namespace tonegrid::detail {

TColorRGB BlackBodyToRGBDirect(double temperature, double gamma);

}  // namespace tonegrid::detail
