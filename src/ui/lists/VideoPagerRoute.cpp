/*
 * Opens the pager on a chosen row and wires it back to its opener. With a paged list, the pager's
 * callbacks load more, refresh and write changed videos into that list; with a plain list, just
 * the change callback is passed on.
 */
#include "ui/lists/VideoPagerRoute.h"

#include "ui/navigation/Navigator.h"

namespace fenniq {

void openVideoPager(Navigator &navigator, PagedList<HomeVideoModel> &videos, int row)
{
    if (!videos.at(row))
        return;
    // The callbacks hold the list weakly, since the pager may outlive it.
    const QPointer<PagedList<HomeVideoModel>> list = &videos;
    route::VideoPager pager{.videos = videos.items(), .currentIndex = row};
    pager.loadData = [list](const route::VideoPager::Receiver &receive) {
        if (list)
            list->loadMore([list, receive] { receive(list->items()); });
        else
            receive({});
    };
    pager.goVerbOrRefreshActionHandler = [list, &navigator](bool wantsVip) {
        if (wantsVip)
            navigator.push(route::VipCentre{});
        else if (list)
            list->refresh();
    };
    // Matches by id, not by row, since a refresh may have moved the video.
    pager.videoChanged = [list](const HomeVideoModel &changed) {
        if (list) {
            list->update([&](const HomeVideoModel &video) { return video.id == changed.id; },
                         [&](HomeVideoModel &video) { video = changed; });
        }
    };
    // The route is copied on its way in, so the callbacks must be set by now.
    navigator.presentAtOnce(pager);
}

void openVideoPager(Navigator &navigator, const QList<HomeVideoModel> &videos, int row,
                    std::function<void(const HomeVideoModel &)> videoChanged)
{
    if (row >= 0 && row < videos.size()) {
        navigator.presentAtOnce(route::VideoPager{
            .videos = videos, .currentIndex = row, .videoChanged = std::move(videoChanged)});
    }
}

} // namespace fenniq
