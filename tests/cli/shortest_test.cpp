// The shortest reals of the JSON output: the same text as std::to_chars for
// every finite double, whichever of the fixed and scientific forms it takes.
#include "cli/shortest.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Library(double value)
{
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::string Fast(double value)
{
    char buffer[64];
    return {buffer, cli::WriteShortestDouble(buffer, value)};
}

TEST(ShortestTest, EdgesOfTheFormsAreStdToChars)
{
    const std::vector<double> values{
        0.0, -0.0, 1, -1, 9, 10, 100, 255, 1e4, 1e5, 123456, 1234567, 1e15, 1e16, 1e17,
        1e21, 1e22, 1e23, 36028797018963968.0, 1e-4, 1e-5, 0.0001234, 0.00001234, 0.1,
        0.30000000000000004, 1.0 / 3, 0.8430313725490196, -0.10621521076333532,
        90.26545000000003, std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::epsilon()};
    for (const double value : values) EXPECT_EQ(Fast(value), Library(value)) << Library(value);
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        ASSERT_EQ(Fast(power), Library(power)) << "2^" << exponent;
        ASSERT_EQ(Fast(std::nextafter(power, 0.0)), Library(std::nextafter(power, 0.0)));
    }
}

// Random bit patterns cover every exponent; values of the output's sizes
// (cut to five decimals, byte fractions) cover its common digit counts.
TEST(ShortestTest, RandomDoublesAreStdToChars)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> outputSized(-300, 300);
    for (int i = 0; i < 200000; ++i) {
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits)) ASSERT_EQ(Fast(bits), Library(bits)) << Library(bits);
        const double real = outputSized(random);
        ASSERT_EQ(Fast(real), Library(real));
        const double cut = std::trunc(real * 1e5) * 1e-5;
        ASSERT_EQ(Fast(cut), Library(cut));
        const double small = real * 1e-7;
        ASSERT_EQ(Fast(small), Library(small));
    }
}

}  // namespace
