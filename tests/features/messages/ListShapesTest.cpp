/*
 * Checks which answers the lists of the message centre accept. Every list is opened on twelve
 * shapes of answer, first while empty and then with a row already in it, with the faults supplying
 * the answers. An answer of the list's own shape replaces its rows, even with none. Others leave
 * the list as it was, without a toast. The table of cases gives each list its entry, path and
 * record, page() wraps records in the shape it takes, and open() and askAgain() deliver the
 * answers.
 */
#include "features/messages/lists/PeopleListController.h"
#include "features/messages/lists/QVX_SystemMsgController.h"
#include "support/journey/Drawing.h"
#include "support/journey/Journey.h"

namespace fenniq::test {
namespace {

using demo::Fault;

/// A list of the message centre, and the one shape of "data" that brings its rows.
struct MessageListCase {
    const char *name;
    const char *entry; ///< Where the message centre opens it.
    const char *path;
    const char *emptyText;
    /// The conversations come as "data" itself; the other lists in the member "data" of an object.
    bool isBareArray;
    /// A record whose row shows `shown`.
    QJsonObject (*record)(const QString &shown);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the bytes of
// the struct.
void PrintTo(const MessageListCase &list, std::ostream *out)
{
    *out << list.name;
}

QJsonObject person(const QString &nick)
{
    return {{"code", "DEMO01"}, {"nick", nick}, {"date", "2026-01-01 08:00:00"}};
}

// The message is itself JSON, carried as a text inside the record.
QJsonObject conversation(const QString &nick)
{
    return {
        {"msg_type", "text"}, {"from_uid", "DEMO01"}, {"from_nick", nick}, {"message", R"({"text":"你好"})"}};
}

QJsonObject notice(const QString &subject)
{
    return {{"subject", subject},
            {"updated_at", "2026-01-01 08:00:00"},
            {"content", QJsonObject{{"text", "正文"}}}};
}

const MessageListCase kLists[] = {
    {"fans", "粉丝", "/app/api/message/followed/pages", "暂无数据", false, person},
    {"likes", "赞", "/app/api/message/liked/pages", "暂无数据", false, person},
    {"comments", "评论", "/app/api/message/commented/pages", "暂无数据", false, person},
    {"conversations", "互动消息", "/app/api/message/private/chat/lists", "暂无数据", true, conversation},
    {"notices", "系统消息", "/app/api/message/sys/pages", "暂无通知", false, notice},
};

class ListShapes : public Journey, public testing::WithParamInterface<MessageListCase> {
protected:
    ListShapes() { app.start(); }

    // The case in hand; helpers and test read the list's path, entry and shape from it.
    const MessageListCase &list() const { return GetParam(); }

    /// The answer that a list takes, holding these records.
    QJsonValue page(const QJsonArray &records) const
    {
        return list().isBareArray ? QJsonValue(records) : QJsonObject{{"data", records}};
    }

    // Finds the rows of the list on top, whichever of the two kinds of page shows it. It is null
    // while neither is on top, so open() tests the pointer before it asks for the state.
    PagedListBase *rows()
    {
        if (auto *people = app.top<PeopleListController>())
            return people->rows();
        auto *notices = app.top<QVX_SystemMsgController>();
        return notices ? notices->notices() : nullptr;
    }

    /// Opens the list on an answer of `fault`, and waits for it to be handled.
    void open(const Fault &fault)
    {
        app.navigator().showTab(Tab::Messages);
        // The fault has to be in place before the tap, which triggers the request it answers.
        service.faults().once(list().path, fault);
        app.tap(list().entry);
        ASSERT_SOON(rows() && rows()->state() != PagedListBase::Refreshing);
        app.settle();
    }

    /// Asks the open list again, as if it were opened anew with its rows, on an answer of `fault`.
    void askAgain(const Fault &fault)
    {
        service.faults().once(list().path, fault);
        rows()->refresh();
        // The wait counts on refresh() having entered Refreshing by the time it returns.
        ASSERT_SOON(rows()->state() != PagedListBase::Refreshing);
        app.settle();
    }
};

TEST_P(ListShapes, TakeRowsOnlyFromTheirOwnShape)
{
    const QString kept = "旧的一行";
    const QString fresh = "新的一行";
    const QJsonObject record = list().record(fresh);
    const bool bare = list().isBareArray;
    // What each answer should do to the list in hand. The first four depend on its kind: an empty
    // bare array empties the conversations but leaves the fans alone, and an object with empty
    // data does the reverse. In the rest the records, the wrapping or the code is wrong, and one
    // bad element, as in a record and a number, has the whole answer refused.
    const struct {
        const char *what;
        Fault answer;
        bool taken;           ///< Whether the list then holds `fresh` alone.
        bool empties = false; ///< Whether it then holds no rows.
    } shapes[] = {
        {"a bare array of records", Fault::data(QJsonArray{record}), bare},
        {"an object whose data holds the records", Fault::data(QJsonObject{{"data", QJsonArray{record}}}),
         !bare},
        {"an empty bare array", Fault::data(QJsonArray()), false, bare},
        {"an object whose data is empty", Fault::data(QJsonObject{{"data", QJsonArray()}}), false, !bare},
        {"texts in place of records", Fault::data(page({fresh, fresh})), false},
        {"a record and a number", Fault::data(page({record, 7})), false},
        {"null", Fault::data(QJsonValue::Null), false},
        {"a text", Fault::data(fresh), false},
        {"an object without data", Fault::data(QJsonObject{{"list", QJsonArray{record}}}), false},
        {"an object whose data is a record", Fault::data(QJsonObject{{"data", record}}), false},
        {"the record itself", Fault::data(record), false},
        {"the right shape with another code",
         Fault::reply(demo::Reply::json({500, page({record}), "服务繁忙"})), false},
    };

    for (const auto &shape : shapes) {
        SCOPED_TRACE(shape.what);
        for (const bool hadRows : {false, true}) {
            SCOPED_TRACE(hadRows ? "on a list with rows" : "on an empty list");
            QStringList before;
            app.toasts.clear();
            if (hadRows) {
                // The row is brought by a proper answer first, and the texts on the page are noted
                // for comparison. The answer under test then comes by a refresh.
                open(Fault::data(page({list().record(kept)})));
                ASSERT_TRUE(app.shows(kept));
                before = app.texts();
                askAgain(shape.answer);
            } else {
                open(shape.answer);
            }

            if (shape.taken) {
                // The new row replaces the old one and is not added to it, hence a count of 1.
                ASSERT_SOON(app.shows(fresh) && !app.shows(kept));
                EXPECT_EQ(rows()->count(), 1);
            } else if (hadRows && !shape.empties) {
                EXPECT_EQ(rows()->count(), 1);
                EXPECT_EQ(app.texts(), before);
                // The row has to be drawn still, not just held: its area on the screen must not be
                // blank.
                const QQuickItem *row = app.item(kept);
                EXPECT_FALSE(app.drawsNothingIn(row->mapRectToScene(row->boundingRect()).toAlignedRect()));
            } else {
                // Reached in two ways: a refused answer on an empty list, and an empty answer of
                // the right shape on either.
                EXPECT_EQ(rows()->count(), 0);
                ASSERT_SOON(app.shows(list().emptyText));
                EXPECT_TRUE(showsAsItIs(app, list().emptyText));
            }
            // Holds for every shape: the text for an empty list shows exactly when there are no
            // rows, and a refused record does not appear.
            EXPECT_EQ(app.shows(list().emptyText), rows()->count() == 0);
            EXPECT_FALSE(app.shows(fresh) && !shape.taken);
            EXPECT_TRUE(app.toasts.isEmpty());
            // Back to the message centre, where the next round opens the list anew.
            app.tap("back");
        }
    }
}

// Names each run after its list. GoogleTest needs these names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Messages, ListShapes, testing::ValuesIn(kLists),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fenniq::test
