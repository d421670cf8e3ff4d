/*
 * Turns the raw request into checked values for a handler. The accessors either return a usable
 * value or leave through refuse(), which throws a Refusal; replyOf() in DemoService.cpp catches it
 * and answers with its code and message. Records are built for the account from me(), so building
 * one can end in a refusal too.
 */
#include "demo-service/Call.h"

#include "demo-service/Wire.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

QJsonValue parameter(const Received &request, const QString &name, QJsonValue::Type type)
{
    // A missing parameter yields an Undefined value, whose type matches none of those asked for,
    // so it gets the same 422 as a wrong type.
    const QJsonValue value = request.parameters.value(name);
    if (value.type() != type)
        refuse("参数错误：" + name, 422);
    return value;
}

} // namespace

void refuse(const QString &message, int code)
{
    throw Refusal{code, message};
}

const World::Login &Call::login() const
{
    const QJsonValue blob = wire::decrypt(request.headers.value("x-token"), wire::payloadKey);
    const auto login = world.tokens.constFind(blob["token"].toString());
    // The test against cend() has to come first, as login can be dereferenced only when the token
    // is known. A token sent from another device counts as expired.
    if (login == world.tokens.cend() || login->device != blob["device_no"].toString())
        refuse("登录已过期", 401);
    return *login;
}

QString Call::text(const QString &name) const
{
    return parameter(request, name, QJsonValue::String).toString();
}

qint64 Call::integer(const QString &name) const
{
    return parameter(request, name, QJsonValue::Double).toInteger();
}

double Call::number(const QString &name) const
{
    return parameter(request, name, QJsonValue::Double).toDouble();
}

Video &Call::video(qint64 id) const
{
    if (Video *found = world.video(id))
        return *found;
    refuse("视频不存在或已下架", 404);
}

Account &Call::account(const QString &code) const
{
    if (Account *found = world.account(code))
        return *found;
    refuse("用户不存在", 404);
}

QJsonObject Call::json(const Video &video) const
{
    QJsonObject record = videoRecord(world, video, me());
    if (!world.listsCarryRights)
        record.remove("auth_err");
    return record;
}

QJsonObject Call::feedItem(const Video &video) const
{
    return {{"type", "v"}, {"video", json(video)}};
}

QJsonObject Call::json(const Account &user) const
{
    return shortUserRecord(user, me());
}

} // namespace fenniq::demo
