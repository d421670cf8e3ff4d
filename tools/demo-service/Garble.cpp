/*
 * Turns a reply into the body that is sent, damaged if asked. garbled() changes the data by
 * walking its JSON, after which sealed() encrypts it and builds the body around it. The kinds of
 * damage that garbled() passes through unchanged are dealt with in sealed(): a wrong key at
 * encryption, or a spoilt body at the end. Replies without an envelope skip the first part but can
 * still have their body spoilt.
 */
#include "demo-service/Garble.h"

#include "demo-service/Wire.h"

#include <QJsonArray>

namespace fenniq::demo {
namespace {

using Change = QJsonValue (*)(const QJsonValue &);

// The value must be a list or an object, which both callers check first: toObject() would turn
// anything else into an empty object.
QJsonValue withMembers(const QJsonValue &value, const std::function<QJsonValue(const QJsonValue &)> &change)
{
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue item : value.toArray())
            list.append(change(item));
        return list;
    }
    QJsonObject object = value.toObject();
    for (QJsonValueRef member : object)
        member = change(member);
    return object;
}

QJsonValue withLeaves(const QJsonValue &value, Change change)
{
    if (!value.isArray() && !value.isObject())
        return change(value);
    return withMembers(value, [&](const QJsonValue &member) { return withLeaves(member, change); });
}

QJsonValue ofAnotherType(const QJsonValue &leaf)
{
    if (leaf.isString()) // One-letter texts name the kind of an item; kept, they let the damage reach
                         // further.
        return leaf.toString().size() == 1 ? leaf : QJsonArray{-1.5};
    return leaf.isDouble() ? QJsonValue("many") : QJsonObject{{"value", leaf}};
}

QJsonValue inflated(const QJsonValue &leaf)
{
    if (leaf.isDouble())
        return std::numeric_limits<qint64>::max();
    const QString text = leaf.toString();
    // A text of 10 letters is repeated 201 times, to 2010. The size test also avoids a division by
    // zero for empty texts and for leaves that are no text, whose toString() is empty.
    return text.size() < 2 || text.contains("://") ? leaf : text.repeated(2000 / text.size() + 1);
}

/// Inflates every leaf, and pads the outermost lists with their items as they were.
QJsonValue huge(const QJsonValue &value)
{
    if (value.isObject())
        return withMembers(value, huge);
    if (!value.isArray())
        return inflated(value);
    const QJsonArray items = value.toArray();
    QJsonArray list = withLeaves(items, inflated).toArray();
    // A list of three goes on with its original items 0, 1, 2, 0 and so on up to 1000 entries.
    // Lists inside it are not padded, as withLeaves() does not come back here, which keeps the
    // size from multiplying.
    while (!items.isEmpty() && list.size() < 1000)
        list.append(items[list.size() % items.size()]);
    return list;
}

QJsonValue garbled(const QJsonValue &data, Garble how)
{
    switch (how) {
    case Garble::WrongTypes:
        return withLeaves(data, ofAnotherType);
    case Garble::WrongShape:
        return data.isObject() ? QJsonValue(QJsonArray{data, 7}) : QJsonObject{{"list", data}};
    case Garble::Null:
        return {};
    case Garble::NullMembers:
        return withLeaves(data, [](const QJsonValue &) { return QJsonValue(); });
    case Garble::Huge:
        return huge(data);
    default:
        return data;
    }
}

} // namespace

Reply sealed(Reply reply, const QString &key, std::optional<Garble> garble)
{
    if (const std::optional<Envelope> envelope = std::exchange(reply.envelope, {})) {
        QJsonValue data = garble ? garbled(envelope->data, *garble) : envelope->data;
        if (garble == Garble::Undecryptable)
            data = wire::encrypt(data, "not the real key");
        else if (!key.isEmpty() && !data.isNull())
            data = wire::encrypt(data, key);
        // The extra members go in first, so code, data and message win over any of the same name.
        QJsonObject body = envelope->extra;
        body.insert("code", envelope->code);
        body.insert("data", data);
        body.insert("message", envelope->message);
        reply.contentType = "application/json";
        reply.body = wire::toJson(body);
    }
    if (garble == Garble::CutShort)
        reply.body.truncate(reply.body.size() / 2);
    else if (garble == Garble::Empty)
        reply.body.clear();
    else if (garble == Garble::NotJson)
        reply.body = "<html><head></head><body>\xff\xfe Bad gateway</body></html>";
    return reply;
}

} // namespace fenniq::demo
