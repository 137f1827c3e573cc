#include "platform/realtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <QLocale>

// The value is rounded to 15 significant digits by printf's "%.14Le", which
// gives "d.ddddddddddddddde±x"; the digits and the decimal exponent are then
// laid out again: fixed form for exponents -4..14, else "dE[-]x" with the
// further digits after the separator.
QString FloatToStr(long double value, QChar decimalSeparator)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0) return QStringLiteral("0");

    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;

    QString digits;   // significant digits, trailing zeros dropped
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += QLatin1Char(*p);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    const int exponent = std::atoi(p + 1);

    QString text = negative ? QStringLiteral("-") : QString();
    if (exponent < -4 || exponent > 14) {
        text += digits.at(0);
        if (digits.size() > 1) text += decimalSeparator + digits.mid(1);
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        text += QLatin1Char('0') + QString(decimalSeparator) + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const int integerDigits = exponent + 1;
        if (digits.size() <= integerDigits) {
            text += digits + QString(integerDigits - digits.size(), QLatin1Char('0'));
        } else {
            text += digits.left(integerDigits) + decimalSeparator + digits.mid(integerDigits);
        }
    }
    return text;
}

QString FloatToStr(long double value)
{
    const QString point = QLocale().decimalPoint();
    return FloatToStr(value, point.isEmpty() ? QLatin1Char('.') : point.at(0));
}
