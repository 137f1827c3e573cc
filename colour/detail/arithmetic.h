#pragma once
// The library's arithmetic model, shared by its sources (not part of the
// public interface):
//  - Real is the x87 extended type (64-bit significand); expressions are
//    written in it, and whatever is kept is assigned to a double;
//  - a division by a constant is a multiplication by the constant's
//    reciprocal held in extended precision (Recip);
//  - reals become integers by truncation toward zero through a 64-bit
//    integer (TruncInt), keeping the low bits (TruncByte, TruncWord).
#include <cstdint>
#include <cstring>
#include <limits>

namespace tonegrid::detail {

using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64, "tonegrid needs the x87 extended type as long double");

// Extended-precision reciprocal of a (double) constant divisor.
constexpr Real Recip(double divisor) { return Real{1} / Real{divisor}; }

// The channel scale: a byte over 255, the most used divisor of the library.
inline constexpr Real kInv255 = Recip(255);

// Integer part of x as a 64-bit integer. Read from the bits of the x87 value,
// so it neither touches the control word nor raises a floating-point
// exception; values beyond the 64-bit range, infinities and NaNs give
// INT64_MIN, the x87's "integer indefinite".
inline std::int64_t TruncInt(Real x)
{
    std::uint64_t significand;  // explicit integer bit at bit 63
    std::uint16_t signExponent;
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &x, sizeof bytes);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signExponent, bytes + sizeof significand, sizeof signExponent);
    const int exponent = (signExponent & 0x7fff) - 16383;  // x = sig * 2^(exponent - 63)
    if (exponent < 0) return 0;  // |x| < 1, zeros, denormals
    if (exponent > 62) return std::numeric_limits<std::int64_t>::min();
    const auto magnitude = static_cast<std::int64_t>(significand >> (63 - exponent));
    return (signExponent & 0x8000) ? -magnitude : magnitude;
}

// Truncated into a byte field: the low 8 bits of the integer part.
inline std::uint8_t TruncByte(Real x) { return static_cast<std::uint8_t>(TruncInt(x)); }

// A channel of a limiting conversion: the value is raised to 0 if below,
// then lowered to 1 if above, and scaled to 255.
inline std::uint8_t LimitedChannel(double value)
{
    if (value < 0) value = 0;
    if (value > 1) value = 1;
    return TruncByte(value * Real{255});
}

}  // namespace tonegrid::detail
