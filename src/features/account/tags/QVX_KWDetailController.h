#pragma once

#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// One flavour tag: its description above its videos.
class QVX_KWDetailController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *videos READ videos CONSTANT)
    /// As the detail names it: the opener's record names only the tag to ask for.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Shown once the detail has described the tag: the text before it takes no room.
    Q_PROPERTY(QString description READ description NOTIFY changed)
    /// Empty until a page of videos names their number.
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    /// The picture that lends the page its colours.
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY changed)
    Q_PROPERTY(bool collected MEMBER m_collected NOTIFY collectedChanged)

public:
    QVX_KWDetailController(Context &context, const route::TagDetail &route);

    PagedListBase *videos() { return &m_videos; }
    QString title() const { return m_title; }
    QString countText() const { return m_countText; }
    QString description() const { return m_isDescribed ? m_description : QString(); }
    QString backdrop() const;

    Q_INVOKABLE void openPlayer(int row);
    Q_INVOKABLE void toggleCollect();

signals:
    void changed();
    void collectedChanged(bool collected);

private:
    void viewDidLoad() override;
    void loadDetail();
    void setCollected(bool collected);
    void showCount(const Answer &answer);

    const QString m_tagId;
    QString m_title;
    QString m_description = "这是内容，随便写就可以，符合标签类型";
    bool m_isDescribed = false;
    bool m_collected = false;
    QString m_countText;
    PagedList<HomeVideoModel> m_videos;
    RequestHandle m_detail;
    RequestHandle m_toggle;
};

} // namespace fenniq
