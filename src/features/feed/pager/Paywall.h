#pragma once

#include "service/Sender.h"
#include "service/models/VideoModels.h"

#include <QtQml/qqmlregistration.h>

namespace fenniq {

class FeedPager;

/// Ends the preview of a video that the viewer has no rights to, and sells them: membership for a free
/// video, a coin purchase for a priced one, which members pay for too.
class Paywall : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a pager")

public:
    explicit Paywall(FeedPager &pager);

    /// For each second played. Past the preview it blurs the picture and makes the offer, once for each
    /// start.
    void checkPreviewAllowance(int seconds, bool inLandscape);
    /// Shows the alert that offers the current video.
    Q_INVOKABLE void offer();
    void cancelPurchase() { m_purchase.cancel(); }

private:
    bool isLocked(const HomeVideoModel &video, bool inLandscape) const;
    void offerMembership();
    void offerPurchase(const HomeVideoModel &video);
    void confirmCoinPurchase(const HomeVideoModel &video);
    void buyVideo(qint64 videoId);

    FeedPager &m_pager;
    RequestHandle m_purchase;
};

} // namespace fenniq
