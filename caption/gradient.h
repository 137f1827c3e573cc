#pragma once
// The gradient of the title bar: NumColors solid bands tiling the strip from
// left to right. Band i spans [Left + MulDiv(i, W, N), Left + MulDiv(i+1, W, N))
// and has, per channel, begin + MulDiv(i, end - begin, N - 1) (the begin
// colour alone when N is 1). No band exists when N < 1.
#include <cstdint>

struct TGradientBand {
    int Left = 0;
    int Right = 0;  // exclusive
    std::uint32_t Color = 0;  // packed 0x00BBGGRR
    friend bool operator==(const TGradientBand&, const TGradientBand&) = default;
};

// Band i (0 <= i < numColors) of a strip of `width` pixels starting at `left`.
TGradientBand GradientBand(int i, int numColors, int left, int width, std::uint32_t begin, std::uint32_t end);
