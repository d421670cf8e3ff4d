// Signing in by phone or identity card, and binding a phone or an inviter.

#include "demo-service/endpoints/Login.h"

#include "demo-service/Site.h"

#include <QRandomGenerator>

#include <iostream>

namespace fenniq::demo {
namespace {

QJsonValue sendSms(Call &call)
{
    // The upper bound is exclusive, so the code always has six digits and no leading zero.
    const QString code = QString::number(QRandomGenerator::global()->bounded(100'000, 1'000'000));
    call.world.state<SmsCodes>().byPhone.insert(call.text("phone"), code);
    // No message is sent: the code appears only in the console, flushed so that it shows at once
    // even through a pipe. A new request replaces the phone's earlier code.
    std::cout << "SMS code: " << code.toStdString() << '\n' << std::flush;
    return QJsonObject();
}

/// The request's phone number as accounts hold it, once its code is checked and used up.
QString verifiedPhone(Call &call)
{
    auto &codes = call.world.state<SmsCodes>().byPhone;
    const QString phone = call.text("phone");
    // Checking `contains` first keeps `codes[phone]` from adding an empty code for an unknown
    // phone. A wrong code leaves the stored one valid for another try.
    if (!codes.contains(phone) || codes[phone] != call.text("code"))
        refuse("验证码不正确");
    codes.remove(phone);
    return "+86" + phone;
}

Account *accountWith(World &world, QString Account::*member, const QString &value)
{
    const auto found = std::ranges::find(world.accounts, value, member);
    // An empty value finds nobody; otherwise it would match the first account that has no phone or
    // card.
    return value.isEmpty() || found == world.accounts.end() ? nullptr : &*found;
}

/// From its next registration on, the calling device belongs to `account`.
void moveDevice(Call &call, const Account &account)
{
    call.world.devices.insert(call.login().device, account.code);
}

QJsonValue bindPhone(Call &call)
{
    const QString phone = verifiedPhone(call);
    // A phone that already has an account signs the device in to that account and leaves the
    // caller's own phone as it was. Otherwise the phone replaces any the caller had.
    if (const Account *holder = accountWith(call.world, &Account::phone, phone))
        moveDevice(call, *holder);
    else
        call.me().phone = phone;
    return QJsonObject();
}

QJsonValue unbindPhone(Call &call)
{
    // The code is used up even if the phone turns out not to be the caller's.
    if (verifiedPhone(call) != call.me().phone)
        refuse("这个手机号没有绑定当前账号");
    call.me().phone.clear();
    return QJsonObject();
}

QJsonValue findByCard(Call &call)
{
    const Account *holder = accountWith(call.world, &Account::identityCard, call.text("qrcode"));
    // `holder` is dereferenced below, which relies on `refuse` not returning.
    if (!holder)
        refuse("身份卡无效");
    moveDevice(call, *holder);
    return QJsonObject();
}

QJsonValue bindInviter(Call &call)
{
    const Account *inviter = call.world.account(call.text("code"));
    if (!inviter || inviter == &call.me())
        refuse("邀请码不存在");
    // An inviter is set once and then kept, whether here or by `registerDevice` at the first
    // launch.
    if (!call.me().parentCode.isEmpty())
        refuse("已经绑定过邀请码");
    call.me().parentCode = inviter->code;
    return QJsonObject();
}

} // namespace

void installLogin(Site &site)
{
    site.api("/app/api/sms/send", sendSms);
    site.api("/app/api/user/bindphone", bindPhone);
    site.api("/app/api/user/unbindphone", unbindPhone);
    site.api("/app/api/user/findbyqr", findByCard);
    site.api("/app/api/user/bindcode", bindInviter);
}

} // namespace fenniq::demo
