/*
 * Shows shelves of videos, one list row for each shelf, with the tiles of a shelf prepared as maps
 * for QML. A tap opens a pager on a copy of that shelf's videos. The pager reports back through
 * two callbacks: one opens the VIP page or refreshes the shelves, the other writes a changed video
 * back into the shelves that hold it.
 */
#include "features/account/home/QVX_FlavorVideosContoller.h"

#include "service/api/MinePageApi.h"
#include "ui/lists/VideoTileRoles.h"

namespace fenniq {
namespace {

// A shelf without a list of videos counts as an empty one, so callers can loop and check bounds
// without a test of their own.
QList<HomeVideoModel> videosOf(const KWShowModel &shelf)
{
    return shelf.videos.value_or(QList<HomeVideoModel>());
}

/// The shelf's videos, each as a map of what its tile shows.
QVariantList tilesOf(const KWShowModel &shelf)
{
    const Roles<HomeVideoModel> roles = videoTileRoles();
    QVariantList tiles;
    for (const HomeVideoModel &video : videosOf(shelf)) {
        QVariantMap tile;
        for (const auto &role : roles)
            tile.insert(QString::fromLatin1(role.name), role.read(video));
        tiles.append(tile);
    }
    return tiles;
}

} // namespace

QVX_FlavorVideosContoller::QVX_FlavorVideosContoller(Context &context)
    : AccountList(context, "Account/FlavourShelves")
    , m_shelves(
          context,
          {.request = [](int, int) { return MinePageApi::MyKWVideos(); }, .end = Paging::End::FirstPage},
          {{"title", &KWShowModel::title}, {"tiles", tilesOf}})
{
}

void QVX_FlavorVideosContoller::openPlayer(int row, int index)
{
    const KWShowModel *shelf = m_shelves.at(row);
    // With three videos on the shelf, indexes 0 to 2 pass. A row without a shelf or an index
    // outside it does nothing.
    if (!shelf || index < 0 || index >= videosOf(*shelf).size())
        return;
    route::VideoPager pager{.videos = videosOf(*shelf), .currentIndex = index};
    // The pager keeps these handlers and may outlive this page. The QPointer then turns null and
    // the call does nothing.
    pager.goVerbOrRefreshActionHandler = [list = QPointer(this)](bool wantsVip) {
        if (list && wantsVip)
            list->navigator().push(route::VipCentre{});
        else if (list)
            list->m_shelves.refresh();
    };
    pager.videoChanged = [list = QPointer(this)](const HomeVideoModel &changed) {
        if (list)
            list->replaceVideo(changed);
    };
    skipNextReload();
    navigator().presentAtOnce(pager);
}

void QVX_FlavorVideosContoller::openTag(int row)
{
    if (const KWShowModel *shelf = m_shelves.at(row))
        navigator().push(route::TagDetail{.tagID = QString::number(shelf->tag_id.value_or(0))});
}

void QVX_FlavorVideosContoller::replaceVideo(const HomeVideoModel &changed)
{
    const auto isIt = [&](const HomeVideoModel &video) { return video.id == changed.id; };
    // A match in the first function proves that `videos` is set, which is what allows the second
    // to dereference it. A video that stands on two shelves is replaced on both.
    m_shelves.update([&](const KWShowModel &shelf) { return std::ranges::any_of(videosOf(shelf), isIt); },
                     [&](KWShowModel &shelf) { std::ranges::replace_if(*shelf.videos, isIt, changed); });
}

} // namespace fenniq
