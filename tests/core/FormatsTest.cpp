#include "core/Formats.h"

#include "core/Text.h"
#include "core/Version.h"

#include <gtest/gtest.h>

namespace fenniq {
namespace {

using Cases = std::initializer_list<std::pair<qint64, QString>>;

TEST(Formats, CountsInTenThousands)
{
    for (const auto &[count, text] : Cases{{-5, "-5"},
                                           {9999, "9999"},
                                           {10000, "1.00W"},
                                           {10050, "1.00W"},
                                           {10051, "1.01W"},
                                           {11250, "1.12W"},
                                           {123456789, "12345.68W"}})
        EXPECT_EQ(formatCount(count), text) << count;
}

TEST(Formats, ShowsHoursOnlyFromAnHourOn)
{
    for (const auto &[seconds, text] :
         Cases{{-1, " 00:00"}, {754, " 12:34"}, {3599, " 59:59"}, {3700, " 01:01:40"}})
        EXPECT_EQ(durationText(seconds), text) << seconds;
}

TEST(Formats, TellsHowLongAgoAShanghaiTimeWas)
{
    const QString time = "2024-03-31 02:30:00";
    const QDateTime then = QDateTime::fromString("2024-03-30T18:30:00Z", Qt::ISODate);
    EXPECT_EQ(serverTimeText(then), time);
    for (const auto &[seconds, text] : Cases{{-500, "刚刚"},
                                             {59, "刚刚"},
                                             {60, "1分钟前"},
                                             {3600, "60分钟前"},
                                             {3601, "1小时前"},
                                             {86399, "23小时前"},
                                             {86400, "2024-03-31"}})
        EXPECT_EQ(relativeTimeText(time, then.addSecs(seconds)), text) << seconds;
    EXPECT_EQ(relativeTimeText("yesterday", then), "刚刚");
}

TEST(Version, ComparesByNumericComponent)
{
    for (const char *later : {"1.0.5", "1.0.10", "1.1", "2.0", "1.0.4.1", "105"})
        EXPECT_TRUE(isNewerVersion(later, "1.0.4")) << later;
    for (const char *other :
         {"1.0.4", "1.0.4.0", "1.0.3", "0.9.99", "104", "2", "", ".", "1..5", "1.0.5b", "v2.0"})
        EXPECT_FALSE(isNewerVersion(other, "1.0.4")) << other;
}

TEST(Text, ReadsStrictly)
{
    EXPECT_EQ(toInteger(u"+12"), 12);
    for (const QString &text : QStringList{"", " 1", "1 ", "1.0", "0x1", "1,000", "9223372036854775808"})
        EXPECT_EQ(toInteger(text), std::nullopt) << text.toStdString();

    EXPECT_EQ(parseJson("1"), QJsonValue(1));
    EXPECT_TRUE(parseJson("null").isNull());
    for (const char *json : {"", "1,2", "1],[2", "{", "text"})
        EXPECT_TRUE(parseJson(json).isUndefined()) << json;
    EXPECT_EQ(toDictionary("[1]"), std::nullopt);

    EXPECT_EQ(utf8Text("\xE4\xBD"), std::nullopt);
    EXPECT_EQ(characterCount("北京👍🏽"), 3);
}

} // namespace
} // namespace fenniq
