#pragma once

#include "service/models/ConfigModels.h"

namespace fenniq {

struct Context;

/// Turns the "scheme" and "link" of an advert, banner or task into a page, a tab or the system browser.
/// Whatever it does not know, or finds incomplete, does nothing.
///
///     LinkRouter::open(context(), advert, LinkRouter::kFeedAdvert);
namespace LinkRouter {

/// The places that show links don't all read them alike.
struct Rules {
    bool needsLink = false;  ///< Even a scheme that takes no argument wants a link beside it.
    bool exactUrl = false;   ///< "url://" may not go on with more text.
    bool knowsShare = false; ///< "share://" opens the share page.
    bool onlyUrl = false;    ///< Nothing but "url://" is followed.
};

/// The call to action of a feed's advert, and the link buttons of a feed cell.
inline constexpr Rules kFeedAdvert{.needsLink = true, .exactUrl = true};
/// A tap on the picture of a feed's advert.
inline constexpr Rules kAdvertCover{.onlyUrl = true};
inline constexpr Rules kLaunchAdvert{.needsLink = true, .knowsShare = true};
/// The banners of the featured tab, the discover page, the sign-in header and the activities.
inline constexpr Rules kBanner{.knowsShare = true};
/// The task centre's section banner and its rows, and the message centre's banner.
inline constexpr Rules kWithoutShare{};

struct Destination {
    enum Kind {
        Nowhere,
        BindPhone,
        BindInviteCode,
        VipCentre,
        AccountTab,
        Video,
        Browser,
        Activities,
        Share
    };

    Kind kind = Nowhere;
    QString argument; ///< The video's id, or the address.

    bool operator==(const Destination &) const = default;
};

Destination resolve(const std::optional<QString> &scheme, const std::optional<QString> &link, Rules rules);
/// For a task, whose one text holds the scheme and then its argument: "video://123".
Destination resolveTask(const QString &jumpLink);

void open(Context &context, const Destination &destination);

/// Follows any record with a `scheme` and a `link`.
void open(Context &context, const auto &record, Rules rules)
{
    open(context, resolve(record.scheme, record.link, rules));
}

/// Follows one banner of a list. Where the service sent no list, the first banner is a built-in one, which
/// leads to the share page.
void openBanner(Context &context, const std::optional<QList<VADModel>> &banners, int index,
                Rules rules = kBanner);

} // namespace LinkRouter
} // namespace fenniq
