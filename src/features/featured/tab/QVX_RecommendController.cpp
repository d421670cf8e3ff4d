/*
 * Loads one table of recommendations and spreads it over the banners, the top list and a tile list
 * for each category. Every load runs from loadData() to show(), which replaces all three parts
 * together. A tap on a tile opens the full-screen pager, and the videos changed there come back
 * through replaceVideo(), so that the tiles stay in step.
 */
#include "features/featured/tab/QVX_RecommendController.h"

#include "service/api/HomePageApi.h"
#include "ui/lists/VideoPagerRoute.h"
#include "ui/lists/VideoTileRoles.h"
#include "ui/navigation/LinkRouter.h"

namespace fenniq {

QVX_RecommendController::QVX_RecommendController(Context &context)
    : QVX_BaseViewController(context, "Featured/Recommendations")
    , m_top10(videoTileRoles())
    , m_cates({{"name", &Category::name},
               {"videos", [](const Category &category) -> ListModelBase * { return category.videos.get(); }}})
{
}

// A banner without a cover still gets an empty entry, which keeps positions here equal to those in
// m_banners, where openBannerLink() looks its index up.
QStringList QVX_RecommendController::bannerImages() const
{
    QStringList covers;
    for (const VADModel &banner : m_banners.value_or(QList<VADModel>()))
        covers.append(banner.cover.value_or(QString()));
    return covers;
}

void QVX_RecommendController::loadData()
{
    m_request.cancel();
    // Whatever else comes back, the page stays as it was.
    m_request = requestWithHud(HomePageApi::RecVideoTable(),
                               [this](const Answer &answer) {
                                   if (const auto model = answer.as<QVX_JXRecModel>(); model && answer.ok())
                                       show(*model);
                               },
                               {.mode = PJProgressHUD::Spinner});
}

void QVX_RecommendController::openBannerLink(int index)
{
    LinkRouter::openBanner(context(), m_banners, index);
}

void QVX_RecommendController::playInCategory(int row, int index)
{
    if (const Category *category = m_cates.at(row))
        play(*category->videos, index);
}

void QVX_RecommendController::viewDidLoad()
{
    loadData();
    // The videos carry the rights and likes of the account that asked for them.
    connect(&services().session, &Session::kUserLoginSuccessfully, this, [this] {
        // Empties the page first, so the former account's videos do not stay if the new request
        // fails.
        show({});
        loadData();
    });
}

void QVX_RecommendController::show(const QVX_JXRecModel &model)
{
    m_banners = model.ads1;
    m_top10.setItems(model.top10.value_or(QList<HomeVideoModel>()));
    QList<Category> categories;
    for (const QVX_JXCateModel &cate : model.cates.value_or(QList<QVX_JXCateModel>())) {
        // The list model is held by a shared pointer, so copies of a Category refer to the same
        // tiles. That is why replaceVideo() can change them through const categories.
        categories.append({cate.name, std::make_shared<Videos>(videoTileRoles())});
        categories.last().videos->setItems(cate.items.value_or(QList<HomeVideoModel>()));
    }
    m_cates.setItems(categories);
    emit changed();
}

void QVX_RecommendController::play(const Videos &videos, int index)
{
    openVideoPager(navigator(), videos.items(), index,
                   [self = QPointer(this)](const HomeVideoModel &changed) {
                       // The pager may report a change after this page is gone.
                       if (self)
                           self->replaceVideo(changed);
                   });
}

void QVX_RecommendController::replaceVideo(const HomeVideoModel &changed)
{
    const auto replaceIn = [&](Videos &videos) {
        videos.update([&](const HomeVideoModel &video) { return video.id == changed.id; },
                      [&](HomeVideoModel &video) { video = changed; });
    };
    replaceIn(m_top10);
    for (const Category &category : m_cates.items())
        replaceIn(*category.videos);
}

} // namespace fenniq
