#pragma once
// The general float-to-text conversion of the form library: at most 15
// significant digits, trailing zeros dropped, "0" for zero (never "-0"), the
// given decimal separator; scientific form ("5E-5", "1.5E15") when the decimal
// exponent is below -4 or above 14.
#include <QChar>
#include <QString>

QString FloatToStr(long double value, QChar decimalSeparator);
// The same with the user locale's decimal separator.
QString FloatToStr(long double value);
