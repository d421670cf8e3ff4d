#pragma once

#include <QString>

/// Sums of money and coins, as the pages write and read them.
namespace fenniq {

/// The shortest decimal form that reads back as `amount`, always with a fraction: "100.0", "25.5".
QString amountText(double amount);

/// The decimal number that the whole of `text` spells. Anything else counts as 0.
double readAmount(const QString &text);

/// The product as decimal arithmetic gives it: 1.1 × 100 is 110, and not a hair more.
double amountProduct(double amount, double ratio);

} // namespace fenniq
