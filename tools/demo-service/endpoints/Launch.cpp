// What a client asks for between its start and its tab bar.

#include "demo-service/Site.h"
#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

// Both the package path and the app address lead to `home`, so the update button opens the demo's
// own page.
void configure(World &world, const QString &home)
{
    world.apiLines = {world.urls.api};
    world.handshake = wire::defaultHandshake;
    world.version = {{"id", 1},
                     {"title", "发现新版本"},
                     {"remark", "1. 播放更流畅\n2. 新增多款风景视频\n3. 修复了一些小问题"},
                     {"device_type", "I"},
                     {"status", 1},
                     {"force", 0},
                     {"version_code", "1.0.4"},
                     {"package_path", home + "?download=1"},
                     {"app_url", home}};
    const QJsonObject sys{{"notice", "0"},
                          {"app_url", home},
                          {"share_bg", world.urls.poster(0)},
                          {"version_zip_url", world.urls.api + "/resources/ui.zip"},
                          {"video_preview_seconds", 10},
                          {"chat_coin", 2}};
    // Inserts member by member, so other members already in `world.sys` survive.
    for (auto member = sys.begin(); member != sys.end(); ++member)
        world.sys.insert(member.key(), member.value());
}

QJsonValue registerDevice(Call &call)
{
    World &world = call.world;
    const QString device = call.text("device_no");
    if (device.isEmpty() || call.text("device_type") != "I" || call.text("finger_hash").isEmpty())
        refuse("设备信息不完整", 422);

    // Must be read before `accountOfDevice`, which may make the device known; afterwards a new
    // device could no longer be told from an old one.
    const bool isNew = !world.devices.contains(device);
    Account &account = world.accountOfDevice(device);
    // Channel and inviter count only at the first registration. Later launches may send them again
    // without changing the account.
    if (const QString channel = call.request.parameters["channel"].toString(); isNew && !channel.isEmpty())
        account.channel = channel;
    // An inviter code that belongs to no account is ignored rather than refused, so a bad share
    // link does not stop the launch.
    if (const Account *inviter = world.account(call.request.parameters["code"].toString()); isNew && inviter)
        account.parentCode = inviter->code;

    // A copy, because the share link carries this account's code and must not end up in the
    // settings that all accounts share.
    QJsonObject sys = world.sys;
    const QString shareUrl = sys["app_url"].toString() + "?code=" + account.code;
    sys["share_url"] = shareUrl;
    sys["share_text"] = "我在 Fenniq 看风景，一起来吧：" + shareUrl;
    QJsonObject data{{"auth", QJsonObject{{"token", world.issueToken(device)}}},
                     {"config", QJsonObject{{"rule", world.rule}, {"sys", sys}}},
                     {"ads_guide", world.guideLinks}};
    // Without a launch advert both members are left out, rather than sent empty.
    if (!world.launchAdvert.isEmpty()) {
        data["startup"] = world.launchAdvert;
        data["skip"] = world.launchAdvertSeconds;
    }
    return data;
}

QJsonValue refreshToken(Call &call)
{
    const QString device = call.text("device_no");
    // Unlike `registerDevice`, this creates no account: an unknown device is refused and has to
    // register first.
    if (!call.world.devices.contains(device))
        refuse("设备未注册");
    return QJsonObject{{"token", call.world.issueToken(device)}};
}

} // namespace

void installLaunch(Site &site)
{
    // `site.page` returns the address of the page it adds, which `configure` then puts into the
    // version record and the settings.
    configure(*site.world(),
              site.page("/pages/home", "Fenniq",
                        "<p>随手一刷，都是好风景。</p><section><h2>这是演示服务的主页</h2>"
                        "<p>分享链接和更新按钮都会来到这里。没有可以下载的内容。</p></section>"));
    site.page("/pages/advert", "示例广告",
              "<section><p>你点开了一条示例广告。这里没有任何商品。</p></section>");
    const QString support = site.page(
        "/pages/support", "在线客服",
        "<p>你好，这里是常见问题。</p>"
        "<section><h2>为什么有的视频只能看十秒？</"
        "h2><p>会员视频和金币视频可以试看，开通会员或购买后即可看完。</p></section>"
        "<section><h2>充值会花钱吗？</h2><p>不会。演示服务里的金币、会员和订单都是示例。</p></section>"
        "<section><h2>换了设备怎样找回账号？</h2><p>绑定手机号，或保存身份卡，在登录页扫码即可。</p></"
        "section>");
    site.world()->sys["server_link"] = support + "?from=app"; // Clients append further members with "&".

    // Captures `site` by reference, so `site` must outlive its routes. The lines are read at each
    // request, so changes to `apiLines` show at once.
    const auto ping = [&site](const Received &request) {
        // A request without the expected test value gets 403 instead of the list of lines.
        if (request.parameters["tk"] != wire::lineTestValue)
            return Reply::error(403);
        return Reply::json(
            {200, QJsonObject{{"api_urls", QJsonArray::fromStringList(site.world()->apiLines)}}});
    };
    site.raw(Host::Api, "/ping", ping, wire::lineListKey);
    site.raw(Host::Api, "/app/api/site/version", [&site](const Received &) {
        // Held in a variable so that the version and the handshake are read from the world under
        // one lock.
        const LockedWorld world = site.world();
        return Reply::json({.data = world->version, .extra = {{"handshake", world->handshake}}});
    });
    // Answers with a JavaScript assignment instead of plain JSON, and always with the loopback
    // address.
    site.raw(Host::Api, "/cityjson", [](const Received &) {
        return Reply::bytes("text/javascript", R"(var city = {"cip": "127.0.0.1", "cname": "本机"};)");
    });
    // `configure` announces this path as `version_zip_url`; change both together.
    site.raw(Host::Api, "/resources/ui.zip",
             [](const Received &) { return Reply::file("application/zip", FENNIQ_RESOURCE_PACKAGE); });

    // These two hand out the token itself, so they are registered with `openApi`, unlike the route
    // below.
    site.openApi("/app/api/auth/login/device", registerDevice);
    site.openApi("/app/api/auth/refresh/token", refreshToken);
    site.api("/app/api/user/info", [](Call &call) { return ownRecord(call.world, call.me()); });
}

} // namespace fenniq::demo
