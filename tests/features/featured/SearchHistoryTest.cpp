/*
 * The search history is tested here directly on a defaults file in a temporary folder, without the
 * app.
 */
#include "features/featured/search/SearchHistory.h"

#include "platform/Defaults.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenniq::test {
namespace {

class StoredHistory : public testing::Test {
protected:
    QTemporaryDir folder;
    Defaults defaults{folder.filePath("defaults.json")};
    SearchHistory history{defaults};
};

TEST_F(StoredHistory, HoldsTheNineNewestAndARepeatKeepsItsPlace)
{
    // The first nine letters fill the list and the second "a" changes nothing. "A" counts as a new
    // keyword and pushes out the oldest, "a"; the last "c" stays where it was.
    for (const QChar keyword : QString("abcdefghiaAc"))
        history.add(keyword);
    EXPECT_EQ(history.entries().join(""), "Aihgfedcb");
}

TEST_F(StoredHistory, CountsAsEmptyWhenDamagedAndIsReplacedByTheNextSearch)
{
    // A single entry that isn't a string spoils the whole array, so "a" isn't salvaged from the
    // third value.
    for (const QJsonValue &damaged : QList<QJsonValue>{"a", QJsonObject{{"a", "b"}}, QJsonArray{"a", 7}}) {
        defaults.setValue("SearchHistoryList", damaged);
        EXPECT_TRUE(history.entries().isEmpty());
        history.add("b");
        EXPECT_EQ(defaults.value("SearchHistoryList"), QJsonValue(QJsonArray{"b"}));
    }
}

} // namespace
} // namespace fenniq::test
