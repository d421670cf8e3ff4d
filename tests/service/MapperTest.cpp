/*
 * Checks how JSON text becomes model records, from the parser through fromJson or exactFromJson to
 * the fields. The read helper chains parser and mapper, so an empty optional can come from text
 * that does not parse as well as from a value of the wrong shape. Lenient mapping lets scalars
 * convert into each other, while exact mapping takes a field in its own JSON type and treats
 * anything else as a misfit, handled as the Misfit argument says. A last test covers the length
 * limit on texts.
 */
#include "core/Text.h"
#include "service/Limits.h"
#include "service/models/PaymentModels.h"
#include "service/models/VideoModels.h"

#include <gtest/gtest.h>

namespace fenniq {
namespace {

template <typename T>
std::optional<T> read(const char *json)
{
    return fromJson<T>(parseJson(json));
}

TEST(Mapper, FillsNestedRecordsAndKeepsAbsentApartFromEmpty)
{
    // Of the four category entries null and 3 are not records and are dropped, which leaves two,
    // the last with type_id 2. The empty auth_err object still gives a record, merely one without
    // a key, and the unknown name extra does not spoil the rest.
    const auto video =
        read<HomeVideoModel>(R"({"id": 7, "title": "", "coins": 0, "like": null, "user": {"nick": "甲"},
        "category": [{"title": "山"}, null, 3, {"type_id": 2}], "auth_err": {}, "screenshots": "none", "extra": 1})");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->id, 7);
    EXPECT_EQ(video->title, "");
    EXPECT_EQ(video->coins, 0);
    EXPECT_FALSE(video->like || video->cover || video->screenshots || video->auth_err.value().key);
    EXPECT_EQ(video->user.value().nick, "甲");
    ASSERT_EQ(video->category.value().size(), 2);
    EXPECT_EQ(video->category->last().type_id, 2);

    for (const char *notARecord : {"", "null", "[]", "1", "\"{}\""})
        EXPECT_FALSE(read<HomeVideoModel>(notARecord)) << notARecord;
}

TEST(Mapper, AFieldThatCannotBeReadKeepsItsDefault)
{
    // Neither null nor an empty array can be read as text, so the member keeps the value that the
    // model was constructed with.
    EXPECT_EQ(read<UserInfoModel>(R"({"intro": null})").value().intro, "登录/绑定");
    EXPECT_EQ(read<VideoCommentModel>(R"({"module": []})").value().module, "video");
}

TEST(Mapper, ScalarsStandInForEachOther)
{
    // This is 2^53 + 1, the first whole number that a double cannot hold; a detour through double
    // would give 9007199254740992.
    EXPECT_EQ(read<qint64>("9007199254740993"), 9007199254740993);
    EXPECT_EQ(read<qint64>(R"("9007199254740993")"), 9007199254740993);
    EXPECT_EQ(read<qint64>(R"("30.00")"), 30);
    for (const char *notAnInteger : {"1e300", R"("nan")", R"("")", R"("3 coins")", "true"})
        EXPECT_EQ(read<qint64>(notAnInteger), std::nullopt) << notAnInteger;

    EXPECT_EQ(read<QString>("13800000000"), "13800000000");
    EXPECT_EQ(read<QString>("0"), "0");
    EXPECT_EQ(read<QString>("0.1"), "0.1");
    EXPECT_EQ(read<bool>("1"), true);
    EXPECT_EQ(read<bool>(R"("0")"), false);
}

TEST(Mapper, AnExactRecordTakesEachFieldOnlyInItsOwnShape)
{
    // Status, trade_no and user_id are misfits here, whereas 30.0 still passes as the number 30.
    // With Misfit::Absent the three are left out and the record survives; with Misfit::Fails one
    // of them is enough to lose the record.
    const QJsonValue order = parseJson(R"({"status": "1", "coins": 30.0, "trade_no": 7, "created_at": null,
        "payment_name": "微信", "user_id": 2.5})");
    const auto lenient = exactFromJson<CoinOrderModel>(order, Misfit::Absent);
    ASSERT_TRUE(lenient);
    EXPECT_FALSE(lenient->status || lenient->trade_no || lenient->created_at || lenient->user_id);
    EXPECT_EQ(lenient->coins, 30);
    EXPECT_EQ(lenient->payment_name, "微信");
    EXPECT_FALSE(exactFromJson<CoinOrderModel>(order, Misfit::Fails));

    // Null is absent, not a misfit; in a list one misfit fails the whole list or only itself.
    const QJsonValue plans = parseJson(R"([{"id": 1, "payment": [{"pay_type": 4, "name": null}]},
        {"id": 2, "payment": [{"pay_type": "4"}]}, 3])");
    EXPECT_FALSE(exactFromJson<QList<VIPItemModel>>(plans, Misfit::Fails));
    // The bare 3 goes, but the second plan stays: its misfit sits deeper, so just the pay_type of
    // its payment is missing.
    const auto kept = exactFromJson<QList<VIPItemModel>>(plans, Misfit::Absent).value();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].payment.value().at(0).pay_type, 4);
    EXPECT_FALSE(kept[1].payment.value().at(0).pay_type);
}

TEST(Mapper, CutsATextNoScreenCouldShowWithoutSplittingACharacter)
{
    const qsizetype limit = limits::kLongestText;
    const auto nick = [](const QString &text) {
        return fromJson<UserInfoModel>(QJsonObject{{"nick", text}}).value().nick.value();
    };
    const QString whole(limit, u'甲');
    EXPECT_EQ(nick(whole), whole);
    EXPECT_EQ(nick(QString(10'000'000, u'a')), QString(limit, u'a'));
    // A character outside the basic plane takes two units: it goes whole or not at all.
    const QString straddling = QString(limit - 1, u'a') + QString::fromUtf8("😀") + "b";
    // The pair would occupy units limit and limit + 1, so a plain cut would keep half of it. The
    // result is therefore one unit shorter than the limit, and the b behind the pair is gone too.
    EXPECT_EQ(nick(straddling), QString(limit - 1, u'a'));
}

} // namespace
} // namespace fenniq
