#pragma once

#include "service/api/HomePageApi.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/VideoTileRoles.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq::test {

inline const QString kWorksPath = "/app/api/video/user/list";

/// Pages through the works of the demo author who has the most.
inline Paging works(Paging paging = {})
{
    paging.request = std::bind_front(HomePageApi::otherUserVideos, "DEMO01");
    return paging;
}

/// A page that is nothing but a paged list.
class WorksPage : public QVX_BaseViewController {
    Q_OBJECT
    Q_PROPERTY(fenniq::PagedListBase *videos READ list CONSTANT)

public:
    explicit WorksPage(Context &context, const QString &view = "WorksGrid", Paging paging = works())
        : QVX_BaseViewController(context, "Test/" + view)
        , videos(context, std::move(paging), videoTileRoles())
    {
    }

    PagedListBase *list() { return &videos; }

    PagedList<HomeVideoModel> videos;

private:
    void viewDidLoad() override { videos.refresh(); }
};

} // namespace fenniq::test
