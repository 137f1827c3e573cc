/*
 * Hands RealText() the separator as UTF-8, where one outside ASCII takes several bytes.
 */
#include "forms/floattostr.h"

#include <QLocale>
#include "base/realtext.h"

QString FloatToStr(long double value, QChar decimalSeparator)
{
    const QByteArray separator = QString(decimalSeparator).toUtf8();
    return QString::fromStdString(
        realtext::RealText(value, std::string_view(separator.constData(), separator.size())));
}

QString FloatToStr(long double value)
{
    // Only the separator's first UTF-16 unit is used.
    const QString point = QLocale().decimalPoint();
    return FloatToStr(value, point.isEmpty() ? QLatin1Char('.') : point.at(0));
}
