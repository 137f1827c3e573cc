#pragma once
// The general float-to-text conversion of the form library, as QString: the
// rule itself (15 significant digits, "5E-5", ...) is base/realtext.h's;
// this layer only supplies the decimal separator, by default the user
// locale's.
#include <QChar>
#include <QString>

QString FloatToStr(long double value, QChar decimalSeparator);
// The same with the user locale's decimal separator.
QString FloatToStr(long double value);
