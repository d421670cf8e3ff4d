/*
 * Three tabs that differ in what they request, how they read a hit and where a tap leads. Each
 * binds the keyword into its request and leaves the paging to its list. The base class starts the
 * loading through `hits()`, so a tab needs no code for that.
 */
#include "features/featured/search/SearchResults.h"

#include "features/feed/pager/FeedItem.h"
#include "service/api/HomePageApi.h"
#include "ui/lists/VideoPagerRoute.h"
#include "ui/lists/VideoTileRoles.h"

namespace fenniq {
namespace {

/// Adverts among the hits are left out: neither the grid nor the pager has a place for them.
std::optional<HomeVideoModel> readVideoHit(const QJsonValue &element)
{
    // Empty both for an element that can't be read and for an item without a video.
    const std::optional<FeedItem> item = FeedItem::read(element);
    return item && item->video() ? std::optional(*item->video()) : std::nullopt;
}

// The tag stays raw JSON, so each role reads its own key. A missing or unreadable `video_count`
// shows as "共0个视频".
Roles<QJsonObject> tagRoles()
{
    return {
        {"title", [](const QJsonObject &tag) { return fromJson<QString>(tag["title"]); }},
        {"cover", [](const QJsonObject &tag) { return fromJson<QString>(tag["cover"]); }},
        {"countText",
         [](const QJsonObject &tag) {
             return QString("共%1个视频").arg(fromJson<QString>(tag["video_count"]).value_or("0"));
         }},
    };
}

Roles<SearchUserModel> userRoles()
{
    using User = SearchUserModel;
    return {
        {"avatar", &User::avatar},
        {"nick", &User::nick},
        {"idText", [](const User &user) { return "ID：" + user.code.value_or("0"); }},
        {"fansText", [](const User &user) { return QString::number(user.fans.value_or(0)); }},
        {"flowText", [](const User &user) { return QString::number(user.flow.value_or(0)); }},
    };
}

} // namespace

// The callback holds `this`, so it must not outlive the tab. The lists that get it are members of
// the tabs and go before the base does. An accepted answer passes without a word, whatever its
// page.
decltype(Paging::onAnswer) SearchResults::toastingRefusals() const
{
    return [this](const Answer &answer, int) {
        if (!answer.accepted())
            showToast(ToastKind::Error, answer.refusalText());
    };
}

// `toastingRefusals` may be called this early because the base is built before the list.
QVX_SearchVideoController::QVX_SearchVideoController(Context &context, const QString &searchKey)
    : SearchResults(context, "Featured/VideoResults")
    , m_videos(context,
               {.request = std::bind_front(HomePageApi::SearchVideos, searchKey),
                .pageSize = 12,
                .shape = Paging::Shape::Member,
                .emptyView = Paging::EmptyView::PageOnly,
                .onAnswer = toastingRefusals()},
               videoTileRoles(), readVideoHit)
{
}

void QVX_SearchVideoController::openHit(int row)
{
    openVideoPager(navigator(), m_videos, row);
}

// Unlike the other two tabs, this one passes no `onAnswer`, so no toast for a refusal is asked for
// here.
QVX_SearchKWController::QVX_SearchKWController(Context &context, const QString &searchKey)
    : SearchResults(context, "Featured/TagResults")
    , m_kws(context,
            {.request = std::bind_front(HomePageApi::SearchTags, searchKey),
             .pageSize = 20,
             .shape = Paging::Shape::Member,
             .emptyView = Paging::EmptyView::PageOnly},
            tagRoles())
{
}

void QVX_SearchKWController::openHit(int row)
{
    // Null for a row outside the list, and the tap then does nothing. Otherwise the whole object
    // is copied into the route, with keys that no role reads.
    if (const QJsonObject *tag = m_kws.at(row))
        navigator().push(route::TagDetail{.kwDic = *tag});
}

QVX_SearchUserController::QVX_SearchUserController(Context &context, const QString &searchKey)
    : SearchResults(context, "Featured/UserResults")
    , m_users(context,
              {.request = std::bind_front(HomePageApi::SearchUsers, searchKey),
               .pageSize = 20,
               .onAnswer = toastingRefusals()},
              userRoles())
{
}

void QVX_SearchUserController::openHit(int row)
{
    // The author's page gets only the code, the nick and the avatar. The counts shown in the row
    // are not handed on.
    if (const SearchUserModel *user = m_users.at(row))
        navigator().push(route::Author{.simuser = {user->code, user->nick, user->avatar}});
}

} // namespace fenniq
