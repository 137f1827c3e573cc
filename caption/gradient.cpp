/*
 * Computes each gradient band on its own from its index, in integer arithmetic.
 */
#include "caption/gradient.h"
#include "forms/gdi.h"

namespace {
int Channel(std::uint32_t packed, int shift) { return static_cast<int>((packed >> shift) & 0xFFu); }
}  // namespace

TGradientBand GradientBand(int i, int numColors, int left, int width, std::uint32_t begin, std::uint32_t end)
{
    TGradientBand band;
    band.Left = left + MulDiv(i, width, numColors);
    // The next band's Left is this same expression, so bands meet without gaps.
    band.Right = left + MulDiv(i + 1, width, numColors);
    // Avoids dividing by numColors - 1 when that is zero.
    if (numColors < 2) {
        band.Color = begin & 0xFFFFFFu;
        return band;
    }
    std::uint32_t color = 0;
    for (int shift : {0, 8, 16}) {
        const int b = Channel(begin, shift);
        // The last band reaches the end colour exactly.
        const int value = b + MulDiv(i, Channel(end, shift) - b, numColors - 1);
        color |= (static_cast<std::uint32_t>(value) & 0xFFu) << shift;
    }
    band.Color = color;
    return band;
}
