#pragma once

#include "service/Sender.h"
#include "ui/navigation/Routes.h"

#include <QtQml/qqmlregistration.h>

namespace fenniq {

class FeedPager;

/// What the buttons of a cell do. Each acts on the pager's current item, and does nothing on the wrong kind.
class FeedActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a pager")
    /// The configured links that lie over every video: at most two of {index, title, cover}.
    Q_PROPERTY(QVariantList advertLinks READ advertLinks NOTIFY advertLinksChanged)

public:
    explicit FeedActions(FeedPager &pager);

    QVariantList advertLinks() const;

    /// Toggles the like at once, and takes it back if the service doesn't confirm it.
    Q_INVOKABLE void favorCurrentVideo();
    Q_INVOKABLE void addFollow();
    Q_INVOKABLE void commentItemClick();
    Q_INVOKABLE void shareItemClick();
    /// The author's page for a video, the link for an advert.
    Q_INVOKABLE void showCurrentItemDetails();
    /// A tap anywhere on an advert, which follows only links to the browser.
    Q_INVOKABLE void tapAdvert();
    Q_INVOKABLE void openAdvertLink(int index);
    Q_INVOKABLE void openTag(int index);
    Q_INVOKABLE void timeAct();

    void cancelRequests();

signals:
    void advertLinksChanged();

private:
    const HomeVideoModel *currentVideo() const;
    const AdVideoModel *currentAdvert() const;
    QList<VADModel> configuredLinks() const;
    void setLike(qint64 videoId, bool liked, qint64 count);
    /// For the pages on which the user may follow or leave somebody.
    route::Comments::FollowChanged followListener();
    /// Marks the videos by the user with that code, and those with the uploader id `uid`.
    void applyFollowState(const QString &code, const std::optional<QString> &uid, bool following);

    FeedPager &m_pager;
    /// The service toggles, so a second request for the same thing would undo the first.
    QHash<qint64, RequestHandle> m_likes;
    QHash<QString, RequestHandle> m_follows;
};

} // namespace fenniq
