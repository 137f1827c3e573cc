// The classic metrics at 96 pixels per inch, which Qt's high-DPI scaling maps
// to the screen.
#include "forms/sysmetrics.h"
#include <array>

namespace {
constexpr std::array<int, SM_METRICCOUNT> Metrics = {
    3,  // SM_CXDLGFRAME
    3,  // SM_CYDLGFRAME
    4,  // SM_CXFRAME
    4,  // SM_CYFRAME
    19,  // SM_CYCAPTION
    16,  // SM_CYSMCAPTION
    18,  // SM_CXSIZE
    18,  // SM_CYSIZE
    12,  // SM_CXSMSIZE
    15,  // SM_CYSMSIZE
    16,  // SM_CXSMICON
    16,  // SM_CYSMICON
    160,  // SM_CXMINIMIZED
    112,  // SM_CXMINTRACK
    27,  // SM_CYMINTRACK
};
}

int GetSystemMetrics(TSystemMetric metric)
{
    const auto i = static_cast<std::size_t>(metric);
    return i < Metrics.size() ? Metrics[i] : 0;
}
