/*
 * Following a link takes two steps: its scheme and link are resolved to a Destination without side
 * effects, and then open() acts on that through the navigator or the system browser. A task packs
 * both parts into one text, which is split before the same rules apply. Whatever matches nothing
 * becomes Nowhere, on which open() does nothing.
 */
#include "ui/navigation/LinkRouter.h"

#include "core/Text.h"
#include "ui/Context.h"

namespace fenniq::LinkRouter {
namespace {

constexpr QLatin1StringView kUrl("url://");
constexpr QLatin1StringView kVideo("video://");

} // namespace

Destination resolve(const std::optional<QString> &scheme, const std::optional<QString> &link, Rules rules)
{
    if (!scheme || (rules.needsLink && !link))
        return {};
    if (link && (rules.exactUrl ? *scheme == kUrl : scheme->startsWith(kUrl)))
        return {Destination::Browser, *link};
    if (rules.onlyUrl)
        return {};
    if (*scheme == "phone://")
        return {Destination::BindPhone};
    if (*scheme == "code://")
        return {Destination::BindInviteCode};
    if (*scheme == "buyvip://")
        return {Destination::VipCentre};
    if (*scheme == "user://")
        return {Destination::AccountTab};
    if (link && *scheme == kVideo)
        return {Destination::Video, *link};
    if (scheme->startsWith("task://"))
        return {Destination::Activities};
    if (rules.knowsShare && scheme->startsWith("share://"))
        return {Destination::Share};
    return {};
}

Destination resolveTask(const QString &jumpLink)
{
    for (const QLatin1StringView scheme : {kUrl, kVideo}) {
        if (jumpLink.startsWith(scheme))
            return resolve(scheme, jumpLink.sliced(scheme.size()), kWithoutShare);
    }
    return resolve(jumpLink, {}, kWithoutShare);
}

void open(Context &context, const Destination &destination)
{
    Navigator &navigator = context.navigator;
    switch (destination.kind) {
    case Destination::Nowhere:
        break;
    case Destination::BindPhone:
        navigator.push(route::BindPhone{});
        break;
    case Destination::BindInviteCode:
        navigator.push(route::BindInviteCode{});
        break;
    case Destination::VipCentre:
        navigator.push(route::VipCentre{});
        break;
    case Destination::AccountTab:
        navigator.showTab(Tab::Account);
        break;
    case Destination::Video:
        // The pager fetches the rest, and reports an id that names no video.
        navigator.presentAtOnce(
            route::VideoPager{.videos = {{.id = toInteger(destination.argument).value_or(0)}}});
        break;
    case Destination::Browser:
        context.services.platform.browser->open(destination.argument);
        break;
    case Destination::Activities:
        navigator.push(route::Activities{});
        break;
    case Destination::Share:
        navigator.push(route::ShareProfit{});
        break;
    }
}

void openBanner(Context &context, const std::optional<QList<VADModel>> &banners, int index, Rules rules)
{
    // A missing list gives the share page for index 0, whatever the rules say; an empty list does
    // not.
    if (banners)
        open(context, banners->value(index), rules);
    else if (index == 0)
        open(context, {Destination::Share});
}

} // namespace fenniq::LinkRouter
