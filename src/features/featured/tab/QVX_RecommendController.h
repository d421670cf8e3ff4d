#pragma once

#include "service/models/VideoModels.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The featured tab's recommendations: a banner, the top list, and a section for each category.
class QVX_RecommendController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the featured tab")
    Q_PROPERTY(QStringList bannerImages READ bannerImages NOTIFY changed)
    Q_PROPERTY(fenniq::ListModelBase *top10 READ top10 CONSTANT)
    /// Rows with a `name`, and `videos` for tiles.
    Q_PROPERTY(fenniq::ListModelBase *cates READ cates CONSTANT)

public:
    explicit QVX_RecommendController(Context &context);

    QStringList bannerImages() const;
    ListModelBase *top10() { return &m_top10; }
    ListModelBase *cates() { return &m_cates; }

    void loadData();
    Q_INVOKABLE void openBannerLink(int index);
    Q_INVOKABLE void playTop(int index) { play(m_top10, index); }
    Q_INVOKABLE void playInCategory(int row, int index);

signals:
    void changed();

private:
    using Videos = ListModel<HomeVideoModel>;
    struct Category {
        std::optional<QString> name;
        std::shared_ptr<Videos> videos;
    };

    void viewDidLoad() override;

    void show(const QVX_JXRecModel &model);
    void play(const Videos &videos, int index);
    /// A video may be in the top list and in several categories at once.
    void replaceVideo(const HomeVideoModel &changed);

    std::optional<QList<VADModel>> m_banners;
    Videos m_top10;
    ListModel<Category> m_cates;
    RequestHandle m_request;
};

} // namespace fenniq
