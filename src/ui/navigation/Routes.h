#pragma once

#include "service/models/UserModels.h"
#include "service/models/VideoModels.h"

#include <QJsonObject>
#include <QUrl>

#include <functional>

namespace fenniq {

enum class Tab { Home, Featured, Messages, Account };

/// The pages that one feature may open in another, each with its arguments. src/app/routes binds them.
///
/// A callback may run after its opener has closed, so it must hold the opener weakly.
namespace route {

// Shell

/// The tab bar, which replaces the launch screen.
struct MainTabs {};
struct Web {
    QUrl url;
    QString title; ///< Shown until the document has one.
    bool displaysWebViewTitle = true;
};

// Feed

struct HomeTab {};
struct VideoPager {
    using Receiver = std::function<void(const QList<HomeVideoModel> &)>;

    QList<HomeVideoModel> videos;
    int currentIndex = 0;
    /// Asks the opener for more, if it can have more. It must call the receiver with its whole list, also
    /// when the page failed or the list has ended: see `PagedListBase::loadMore(done)`.
    std::function<void(const Receiver &)> loadData;
    /// Called with false when the user wants a failed video fetched again; the pager then closes.
    std::function<void(bool)> goVerbOrRefreshActionHandler;
    /// Reports a video whose like, follow or rights changed in the pager.
    std::function<void(const HomeVideoModel &)> videoChanged;
};
struct Comments {
    using FollowChanged = std::function<void(const QString &userCode, bool following)>;

    HomeVideoModel video;
    /// The user followed or left a commenter, on the page that the sheet opened.
    FollowChanged followChanged;
};
struct Author {
    SimUserModel simuser;
    std::function<void(bool following)> followChanged;
};

// Featured and search

struct FeaturedTab {};
struct Search {};

// Account

struct AccountTab {};
struct TagDetail {
    QString tagID;
    QJsonObject kwDic; ///< The tag as the service sent it; its "id" counts when `tagID` is empty.
};
struct MyTags {};
struct LevelCentre {};

// Login

struct Login {};
struct BindPhone {};
struct BindInviteCode {};
/// Opened as an alert or a pop-up.
struct IdentityCard {};
struct Scanner {
    std::function<void(const QString &text)> scanned;
};

// Payments

struct VipCentre {};
struct Wallet {};
struct Withdrawal {};
struct ExchangeCode {};

// Promotion

struct Discover {};
struct TaskCentre {};
struct Activities {};
struct ShareProfit {};
struct ShareTips {};

// Messages

struct MessagesTab {};
struct Chat {
    QString tagetId; ///< The peer's code.
    QString nickName;
    QString avatar;
};

// Creator

struct CreatorCentre {};
struct MyWorks {};
struct UploadSelection {};

} // namespace route
} // namespace fenniq
