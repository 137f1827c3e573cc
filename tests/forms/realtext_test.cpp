// Real text: 15 significant digits, the shortest form, the given decimal
// separator, scientific form for decimal exponents below -4 or above 14.
#include <limits>
#include <QLocale>
#include <gtest/gtest.h>
#include "forms/floattostr.h"

namespace {

// Checks the text made from real numbers in two ways. A table of named cases passes value and
// separator explicitly and compares the whole string, while a separate test leaves the separator
// out and changes the default locale instead. The table concentrates on the limits between fixed
// and scientific form and on values that rounding carries across them.
struct RealCase {
    const char* name;
    // Kept in long double, so a case can hold more digits than a double, while the cases written
    // as double literals bring a double's error along; rounding to 15 digits has to hide it.
    long double value;
    char separator;
    const char* text;
};

void PrintTo(const RealCase& c, std::ostream* os)
{
    *os << c.name << " " << static_cast<double>(c.value) << " '" << c.separator << "'";
}

class FloatToStrTest : public testing::TestWithParam<RealCase> {};

TEST_P(FloatToStrTest, Text)
{
    const RealCase& c = GetParam();
    // The casts to double serve only the failure message; the function gets the value in full
    // precision.
    EXPECT_EQ(FloatToStr(c.value, QLatin1Char(c.separator)).toStdString(), c.text)
        << "value " << static_cast<double>(c.value) << " with separator '" << c.separator << "'";
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// The form is chosen after rounding. 0.00009999999999999999 rounds to 1E-4 and stays fixed as
// 0.0001, while 999999999999999.9 rounds to 1E15 and turns scientific. 99999999999999.99 rounds to
// 1E14, the largest exponent still written in fixed form. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrTest,
    testing::Values(RealCase{"Zero", 0.0L, '.', "0"}, RealCase{"NegativeZero", -0.0L, '.', "0"},
                    RealCase{"Half", 0.5L, '.', "0.5"}, RealCase{"HalfComma", 0.5L, ',', "0,5"},
                    RealCase{"OneAndAHalf", 1.5L, '.', "1.5"}, RealCase{"MinusHalf", -0.5L, '.', "-0.5"},
                    RealCase{"FiveHundredths", 50 * 0.001L, '.', "0.05"},
                    RealCase{"FiveHundredthsDouble", 0.05, '.', "0.05"},
                    RealCase{"One", 1000 * 0.001L, '.', "1"}, RealCase{"Whole", 255.0L, '.', "255"},
                    RealCase{"Lightness", 53.23288L, '.', "53.23288"},
                    RealCase{"LightnessComma", 53.23288L, ',', "53,23288"},
                    RealCase{"ManyDigits", 53.2328817858425L, '.', "53.2328817858425"},
                    RealCase{"RoundedTo15Digits", 53.23288178584245678L, '.', "53.2328817858425"},
                    RealCase{"OneThird", 1.0L / 3, '.', "0.333333333333333"},
                    RealCase{"TwoThirds", 2.0L / 3, '.', "0.666666666666667"},
                    RealCase{"HundredThirds", 100.0L / 3, '.', "33.3333333333333"},
                    RealCase{"OneTenthDouble", 0.1, '.', "0.1"},
                    RealCase{"TenThousandthFixed", 0.0001L, '.', "0.0001"},
                    RealCase{"TenThousandthDouble", 0.0001, '.', "0.0001"},
                    RealCase{"SmallFixed", 0.00012345L, '.', "0.00012345"},
                    RealCase{"FiveHundredThousandths", 0.00005L, '.', "5E-5"},
                    RealCase{"SmallScientific", -1.5e-10L, '.', "-1.5E-10"},
                    RealCase{"SmallScientificComma", 1.5e-7L, ',', "1,5E-7"},
                    RealCase{"RoundsUpIntoFixed", 0.00009999999999999999L, '.', "0.0001"},
                    RealCase{"FifteenIntegerDigits", 123456789012345.0L, '.', "123456789012345"},
                    RealCase{"FifteenIntegerDigitsRoundedUp", 99999999999999.99L, '.', "100000000000000"},
                    RealCase{"SixteenIntegerDigits", 1e15L, '.', "1E15"},
                    RealCase{"RoundsUpIntoScientific", 999999999999999.9L, '.', "1E15"},
                    RealCase{"LargeScientific", 1234567890123456.0L, '.', "1.23456789012346E15"},
                    RealCase{"HugeScientific", 1e100L, '.', "1E100"}, RealCase{"Infinity", kInf, '.', "INF"},
                    RealCase{"MinusInfinity", -kInf, '.', "-INF"},
                    RealCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), '.', "NAN"}),
    [](const testing::TestParamInfo<RealCase>& info) { return info.param.name; });

TEST(FloatToStrLocaleTest, UsesTheLocaleDecimalSeparator)
{
    // A default-constructed QLocale is a copy of the current default, kept so that it can be put
    // back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString comma = FloatToStr(-1.5L);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString point = FloatToStr(-1.5L);
    // The default locale is shared by the whole process. It is restored before the checks, so the
    // tests that follow find it unchanged whatever their outcome.
    QLocale::setDefault(saved);
    EXPECT_EQ(comma, QStringLiteral("-1,5"));
    EXPECT_EQ(point, QStringLiteral("-1.5"));
}

}  // namespace
