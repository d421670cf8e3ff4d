#include "features/payments/Amounts.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace fenniq {

QString amountText(double amount)
{
    const QString text = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    return text.contains(u'.') ? text : text + ".0";
}

double readAmount(const QString &text)
{
    bool isNumber = false;
    const double amount = text.toDouble(&isNumber);
    return isNumber && text == text.trimmed() && std::isfinite(amount) ? amount : 0;
}

double amountProduct(double amount, double ratio)
{
    // The error of one multiplication lies beyond the digits that a double holds exactly.
    return readAmount(QString::number(amount * ratio, 'g', std::numeric_limits<double>::digits10));
}

} // namespace fenniq
