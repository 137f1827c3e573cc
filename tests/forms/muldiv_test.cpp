// MulDiv: 64-bit product, rounding to nearest with halves away from zero.
#include <climits>
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "forms/gdi.h"

namespace {

// Runs MulDiv over a table of named rows covering exact results, both rounding directions, halves
// of either sign and the failing inputs.
struct MulDivRow {
    std::string Name;
    int Number, Numerator, Denominator, Result;
};
std::ostream& operator<<(std::ostream& os, const MulDivRow& r)
{
    return os << "MulDiv(" << r.Number << ", " << r.Numerator << ", " << r.Denominator << ")";
}

// -5 / 2 is -2.5 and becomes -3. The 64-bit row multiplies to 2^40 before dividing down to 2^28.
// INT_MAX * 4 / 2 does not fit an int and gives -1, as a zero denominator does, though -1 is also
// the valid result of the -1, 1, 2 row.
const MulDivRow Rows[] = {
    {"Exact", 6, 4, 3, 8},
    {"BelowHalfDown", 1, 1, 3, 0},
    {"AboveHalfUp", 2, 1, 3, 1},
    {"HalfUp", 1, 1, 2, 1},
    {"ThreeHalvesUp", 3, 1, 2, 2},
    {"NegativeHalfAwayFromZero", -1, 1, 2, -1},
    {"NegativeFiveHalves", -5, 1, 2, -3},
    {"NegativeDenominatorHalf", 5, 1, -2, -3},
    {"BothNegative", -5, 1, -2, 3},
    {"ProductNeeds64Bits", 1 << 30, 1 << 10, 1 << 12, 1 << 28},
    {"ZeroDenominator", 5, 7, 0, -1},
    {"ResultTooLarge", INT_MAX, 4, 2, -1},
};

class MulDivTest : public testing::TestWithParam<MulDivRow> {};
TEST_P(MulDivTest, Rounds)
{
    const MulDivRow& r = GetParam();
    EXPECT_EQ(MulDiv(r.Number, r.Numerator, r.Denominator), r.Result);
}
INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<MulDivRow>& info) { return info.param.Name; });

}  // namespace
