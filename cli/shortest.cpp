#include "cli/shortest.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>

namespace cli {

namespace {

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of `n` (> 0) ending at `end`; returns where they start.
char* DigitsBefore(char* end, std::uint64_t n)
{
    while (n >= 100) {
        end -= 2;
        std::memcpy(end, DigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, DigitPairs + 2 * n, 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// The number of decimal digits of `n` (> 0): from its bit length, one
// comparison with a power of ten settles it.
int DigitCount(std::uint64_t n)
{
    static constexpr std::uint64_t Powers[] = {
        1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
        100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
        10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
        100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};
    const int bits = 64 - std::countl_zero(n);
    const int guess = (bits * 1233) >> 12;  // 1233 / 4096 just above log10(2)
    return guess + 1 - (n < Powers[guess] ? 1 : 0);
}

}  // namespace

char* WriteShortestDouble(char* p, double value)
{
    if (value == 0) {
        if (std::signbit(value)) *p++ = '-';
        *p = '0';
        return p + 1;
    }
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    // value = significand * 10^exponent, significand with the fewest digits.
    const auto decimal = fmt::detail::dragonbox::to_decimal(value);
    const std::uint64_t significand = decimal.significand;
    const int exponent = decimal.exponent;
    const int count = DigitCount(significand);

    const int scientificExponent = exponent + count - 1;
    const int magnitude = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    const int fixedLength = exponent >= 0           ? count + exponent
                            : count + exponent > 0  ? count + 1
                                                    : 2 - exponent;
    if (fixedLength <= scientificLength) {
        if (exponent > 0)  // std::to_chars writes the exact integer here, not zeros
            return std::to_chars(p, p + 32, value).ptr;
        if (exponent == 0) return DigitsBefore(p + count, significand), p + count;
        const int whole = count + exponent;  // digits before the point
        if (whole > 0) {
            // The digits one place on, then the whole part moved back over
            // the place of the point.
            DigitsBefore(p + count + 1, significand);
            for (int i = 0; i < whole; ++i) p[i] = p[i + 1];
            p[whole] = '.';
            return p + count + 1;
        }
        p[0] = '0';
        p[1] = '.';
        for (int i = 0; i < -whole; ++i) p[2 + i] = '0';
        DigitsBefore(p + 2 - exponent, significand);
        return p + 2 - exponent;
    }
    DigitsBefore(p + count + 1, significand);
    p[0] = p[1];
    p[1] = '.';
    p += count > 1 ? count + 1 : 1;
    *p++ = 'e';
    *p++ = scientificExponent < 0 ? '-' : '+';
    if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
    std::memcpy(p, DigitPairs + 2 * (magnitude % 100), 2);
    return p + 2;
}

}  // namespace cli
