/*
 * Turns chat messages into conversation rows, whether they come as live frames or as records of
 * the history. Both paths end in fromFrame, so the choice between picture and text is made in one
 * place. A row keeps its time as the source wrote it, and timeText tells the two forms apart only
 * when the time is shown.
 */
#include "features/messages/chat/HMW_MsgPayload.h"

#include "core/Formats.h"
#include "service/models/Mapper.h"

namespace fenniq {

HMW_MsgPayload HMW_MsgPayload::fromFrame(const ChatFrame &frame, bool sent)
{
    HMW_MsgPayload row{
        .time = frame.session_id, .fromUid = frame.from_uid, .toUid = frame.receive_uid, .sent = sent};
    // A frame without content still gives a row, with text and imgUrl both empty.
    if (frame.content)
        (frame.content->type == ChatContent::Image ? row.imgUrl : row.text) = frame.content->value;
    return row;
}

std::optional<HMW_MsgPayload> HMW_MsgPayload::fromHistory(const QJsonValue &record)
{
    const auto inner = innerMessage(record);
    if (!inner)
        return std::nullopt;
    // A field that cannot be read becomes an empty string, so it does not cost the whole record.
    const auto text = [&](const char *key) { return fromJson<QString>(record[key]).value_or(QString()); };
    return fromFrame(
        {text("from_uid"), text("receive_uid"), text("updated_at"), chatContent(text("msg_type"), *inner)},
        true);
}

QString HMW_MsgPayload::timeText() const
{
    // A date such as "2024-01-31" has hyphens, while a positive Unix time is digits only.
    return time.contains('-') ? relativeTimeText(time) : formatChatTime(time);
}

QString formatChatTime(const QString &unixTime)
{
    constexpr double kYear10000 = 253'402'272'000;
    // "1700000000" has 10 characters and is divided by 1; "1700000000000" has 13 and is divided by
    // 1000. Both give the second 1700000000.
    const double seconds = unixTime.toDouble() / (unixTime.size() < 11 ? 1 : 1000);
    // A comparison with NaN is false, so it falls back to 0 like a number out of range. Casting
    // either to qint64 would be undefined behaviour.
    const bool isDate = std::abs(seconds) < kYear10000; // A peer may send any number, also "nan".
    return serverTimeText(QDateTime::fromSecsSinceEpoch(isDate ? qint64(seconds) : 0, Qt::UTC));
}

} // namespace fenniq
