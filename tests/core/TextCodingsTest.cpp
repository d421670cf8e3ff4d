#include "core/TextCodings.h"

#include "core/Text.h"

#include <gtest/gtest.h>

namespace fenniq {
namespace {

TEST(TextCodings, WrapAroundAndLeaveOtherCharactersAlone)
{
    const std::pair<QString, QString> cases[] = {
        {shiftLetters("Zz9一", 1), "Aa9一"},
        {shiftLetters("Aa", -53), "Zz"},
        {rotateHanCharacters("一a", -1), "\u9FFFa"},
        {xorDecoded("ab", 3), "ba"},
        {xorDecoded("a", char(0x80)), ""},
        {decodeHexPairs("0x41 42 4 Ff"), "ABÿ"},
        {pngTrailerText(QByteArray::fromHex("89ae426082") + "hi"), "hi"},
        {pngTrailerText(QByteArray::fromHex("89ae426082")), ""},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Text, APhoneNumberIsTheWholeTextAndAnAddressAnyPart)
{
    EXPECT_TRUE(isMobilePhoneNumber("13800138000"));
    for (const char *text : {"13800138000\n", "1380013800", "23800138000"})
        EXPECT_FALSE(isMobilePhoneNumber(text)) << text;
    EXPECT_TRUE(isURL("见 https://example.org"));
    EXPECT_FALSE(isURL("://example.org"));
}

} // namespace
} // namespace fenniq
