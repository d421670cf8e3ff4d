/*
 * Pins how payment amounts are written as text and read back from it.
 */
#include "features/payments/Amounts.h"

#include <gtest/gtest.h>

namespace fenniq::test {
namespace {

TEST(Amounts, AreWrittenShortestWithAFractionAndWithoutDrift)
{
    EXPECT_EQ(amountText(100), "100.0");
    EXPECT_EQ(amountText(350.5), "350.5");
    EXPECT_EQ(amountText(10'000'000), "10000000.0");
    // In plain doubles 1.1 * 100 gives 110.00000000000001 and 4.35 * 100 gives 434.99999999999994,
    // which shortest writing would show.
    EXPECT_EQ(amountText(amountProduct(1.1, 100)), "110.0");
    EXPECT_EQ(amountText(amountProduct(4.35, 100)), "435.0");
}

TEST(Amounts, AnythingButAWholeFiniteNumberReadsAsZero)
{
    EXPECT_EQ(readAmount("25.5"), 25.5);
    for (const char *text : {"", "100元", " 100", "100 ", "1,000", "nan", "inf", "-inf", "1e999"})
        EXPECT_EQ(readAmount(text), 0) << text;
}

} // namespace
} // namespace fenniq::test
