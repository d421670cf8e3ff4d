#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// What a view needs to invite others to the app: the current account's code and share address, and the
/// share actions. Any view can make one from its controller.
///
///     Invitation { id: invitation; page: controller }
///     QrCode { text: invitation.shareUrl }
class Invitation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenniq::QVX_BaseViewController *page READ page WRITE setPage NOTIFY changed REQUIRED)
    /// Empty without a user record.
    Q_PROPERTY(QString code READ code NOTIFY changed)
    /// Whether there is a user record, whose code may still be empty.
    Q_PROPERTY(bool hasUserInfo READ hasUserInfo NOTIFY changed)
    Q_PROPERTY(QString shareUrl READ shareUrl NOTIFY changed)
    /// The address of the poster's background.
    Q_PROPERTY(QString background READ background NOTIFY changed)

public:
    QVX_BaseViewController *page() const { return m_page; }
    void setPage(QVX_BaseViewController *page);

    QString code() const;
    bool hasUserInfo() const;
    QString shareUrl() const { return configuration().share_url.value_or(QString()); }
    QString background() const { return configuration().share_bg; }

    Q_INVOKABLE void copyShareLink();
    Q_INVOKABLE void saveSharePoster();
    Q_INVOKABLE void showTips();

signals:
    void changed();

private:
    SysModel configuration() const;

    QPointer<QVX_BaseViewController> m_page;
};

} // namespace fenniq
