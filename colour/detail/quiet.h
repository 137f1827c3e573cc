#pragma once
// Any double in, no floating-point exception out (not part of the public
// interface). Each function that takes reals first classifies its arguments
// by their bits (integer work only, so a signalling NaN raises nothing here):
// arguments in its everyday range run the formula directly, exactly as
// before; any other arguments run the same formula with every exception
// masked and the caller's environment (flags included) restored afterwards,
// so the result is IEEE arithmetic's own answer (not a number where the
// formula is undefined, an infinity where it overflows) and nothing traps.
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tonegrid::detail {

// The unbiased binary exponent of x from its bits: |x| < 2^(e+1) for the
// returned e. Zeros and subnormals give -1023, infinities and NaNs 1024.
constexpr int BinaryExponent(double x)
{
    return static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;
}

constexpr bool IsNaNBits(double x)
{
    return (std::bit_cast<std::uint64_t>(x) & 0x7fffffffffffffffu) > 0x7ff0000000000000u;
}

// |x| < 2^(limit + 1), which no NaN or infinity is.
constexpr bool MagnitudeBelow(double x, int limit) { return BinaryExponent(x) <= limit; }

// 0 < x and x finite (+0.0 and -0.0 are not positive).
constexpr bool PositiveFinite(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return bits != 0 && bits < 0x7ff0000000000000u;
}

// 0 <= low <= high with low not -0.0, both finite: non-negative doubles
// order as their bit patterns do.
constexpr bool OrderedNonNegative(double low, double high)
{
    const auto l = std::bit_cast<std::uint64_t>(low), h = std::bit_cast<std::uint64_t>(high);
    return l <= h && h < 0x7ff0000000000000u;
}

// Runs `formula(args...)` in a call of its own (so that none of its
// arithmetic moves across the environment calls) with every exception
// masked, and restores the environment the caller had.
template <auto formula, typename... Args>
[[gnu::noinline]] auto CallFormula(Args... args)
{
    return formula(args...);
}

template <auto formula, typename... Args>
auto Quietly(Args... args)
{
    std::fenv_t saved;
    feholdexcept(&saved);
    const auto result = CallFormula<formula>(args...);
    fesetenv(&saved);
    return result;
}

// num / den with IEEE's answer for a zero divisor written out, so that no
// division by zero is carried out (the sanitized build rejects one): not a
// number for 0 / 0 and NaN / 0, else the infinity of the quotient's sign.
inline long double Quotient(long double num, long double den)
{
    if (den != 0) return num / den;
    if (num != num || num == 0) return NAN;
    return std::signbit(num) != std::signbit(den) ? -HUGE_VALL : HUGE_VALL;
}

// A real result for callers that keep it as a double: beyond the double
// range it is the infinity of its sign, so that storing it raises nothing.
inline long double WithinDoubles(long double x)
{
    constexpr long double largest = std::numeric_limits<double>::max();
    if (std::isgreater(x, largest)) return HUGE_VALL;
    if (std::isless(x, -largest)) return -HUGE_VALL;
    return x;
}

}  // namespace tonegrid::detail
