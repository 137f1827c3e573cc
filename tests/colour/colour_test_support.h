#pragma once
// Helpers shared by the tonegrid tests: printing of the value records,
// named rows for parameterised suites, packed HSV/CMYK builders, the colour
// and slider-grid sweeps, and a scope that traps floating-point exceptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "colour/tonegrid.h"

namespace tonegrid {

inline void PrintTo(const TColorRGB& c, std::ostream* os)
{
    *os << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
}

inline void PrintTo(const TColorTriple& t, std::ostream* os)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.17g, %.17g, %.17g)", t.first, t.second, t.third);
    *os << text;
}

inline std::ostream& operator<<(std::ostream& os, const TColorRGB& c)
{
    PrintTo(c, &os);
    return os;
}

inline std::ostream& operator<<(std::ostream& os, const TColorTriple& t)
{
    PrintTo(t, &os);
    return os;
}

}  // namespace tonegrid

namespace tonegrid_test {

using tonegrid::TColorRGB;
using tonegrid::TColorTriple;

// Row names for INSTANTIATE_TEST_SUITE_P: every row type has a `name`.
struct RowName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

constexpr std::uint32_t PackHSV(int h, int s, int v)
{
    return static_cast<std::uint16_t>(h) | static_cast<std::uint32_t>(s) << 16 |
           static_cast<std::uint32_t>(v) << 24;
}
constexpr int HueOf(std::uint32_t hsv) { return static_cast<std::int16_t>(hsv); }
constexpr int SatOf(std::uint32_t hsv) { return (hsv >> 16) & 0xff; }
constexpr int ValOf(std::uint32_t hsv) { return (hsv >> 24) & 0xff; }

constexpr TColorRGB Grey(int level)
{
    const auto l = static_cast<std::uint8_t>(level);
    return {l, l, l};
}

// A slider position p as the window turns it into a double: p * 0.001 in
// extended precision, stored as a double.
inline double SliderValue(int position) { return position * static_cast<long double>(0.001); }

// Slider positions from `first` to `last` in steps of `stride`, with `last`
// and 0 (when in range) always among them, ascending.
inline std::vector<int> Positions(int first, int last, int stride)
{
    std::vector<int> positions;
    for (int p = first; p <= last; p += stride) positions.push_back(p);
    positions.push_back(last);
    if (first <= 0 && 0 <= last) positions.push_back(0);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// Division by zero, overflow and invalid operations trap (SIGFPE) while an
// instance lives; the previous exception masks and flags are restored after.
class TrappingScope {
public:
    static constexpr int kTrapped = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
    TrappingScope()
    {
        std::fegetenv(&saved_);
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(kTrapped);
    }
    ~TrappingScope() { std::fesetenv(&saved_); }
    TrappingScope(const TrappingScope&) = delete;
    TrappingScope& operator=(const TrappingScope&) = delete;

private:
    std::fenv_t saved_;
};

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Runs check(colour) -> AssertionResult for all 2^24 colours with the
// floating-point exceptions trapped (so every sweep also proves that the
// functions it calls never divide by zero, overflow or operate on an invalid
// value), and stops at the first failure, whose message names the colour.
template <typename Check>
AssertionResult ForEveryColour(Check check)
{
    TrappingScope trapping;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) {
                const TColorRGB c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
                AssertionResult result = check(c);
                if (!result) return result << " (rgb " << ::testing::PrintToString(c) << ")";
            }
    return AssertionSuccess();
}

}  // namespace tonegrid_test
