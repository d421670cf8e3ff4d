#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The messages tab: the ways into the lists, a banner, customer service and the latest notice.
class QVX_MessageController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    /// The badges are empty when nothing is unread.
    Q_PROPERTY(QString chatsBadge READ chatsBadge NOTIFY changed)
    Q_PROPERTY(QString noticesBadge READ noticesBadge NOTIFY changed)
    Q_PROPERTY(QString bannerCover READ bannerCover NOTIFY changed)
    Q_PROPERTY(QString serviceText READ serviceText NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    Q_PROPERTY(QString noticeTime READ noticeTime NOTIFY changed)

public:
    explicit QVX_MessageController(Context &context);

    QString chatsBadge() const;
    QString noticesBadge() const;
    QString bannerCover() const { return m_dataDic["ad"]["cover"].toString(); }
    QString serviceText() const;
    QString noticeText() const;
    QString noticeTime() const;

    Q_INVOKABLE void openFans();
    Q_INVOKABLE void openLikes();
    Q_INVOKABLE void openComments();
    Q_INVOKABLE void openChats();
    Q_INVOKABLE void openCustomerService();
    Q_INVOKABLE void openNotices();
    Q_INVOKABLE void goAdAction();

signals:
    void changed();

private:
    void viewWillAppear() override { loadMsgPageInfo(); }
    void loadMsgPageInfo();
    /// Undefined unless it has both a subject and a time.
    QJsonValue latestNotice() const;

    QJsonObject m_dataDic;
    RequestHandle m_request;
};

} // namespace fenniq
