#pragma once

#include "core/Version.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QDeadlineTimer>
#include <QFutureWatcher>

namespace fenniq {

/// The settings: phone and invite code, the cache, and the version.
class QVX_SettingController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY changed)
    Q_PROPERTY(bool canBindPhone READ canBindPhone NOTIFY changed)
    Q_PROPERTY(QString inviteText READ inviteText NOTIFY changed)
    /// Empty until the cache has been measured.
    Q_PROPERTY(QString cacheText MEMBER m_cacheText NOTIFY changed)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    explicit QVX_SettingController(Context &context);

    QString phoneText() const;
    bool canBindPhone() const;
    QString inviteText() const { return services().userModel.user().has_parent == "n" ? "未绑定" : "已绑定"; }
    QString versionText() const { return "V" + kAppVersion; }

    Q_INVOKABLE void bindPhone();
    Q_INVOKABLE void bindInviteCode() { navigator().push(route::BindInviteCode{}); }
    Q_INVOKABLE void askToClearCache();
    Q_INVOKABLE void checkVersion();
    /// A tap on the unmarked end of the bar. The sixth within three seconds shows the diagnostics.
    Q_INVOKABLE void navClick();

signals:
    void changed();

private:
    void viewWillAppear() override { measureCache(); }
    void measureCache();
    void checkAppVersionInfo();

    QString m_cacheText;
    QFutureWatcher<qint64> m_measuring;
    QFutureWatcher<bool> m_clearing;
    RequestHandle m_versionCheck;
    int m_taps = 0;
    QDeadlineTimer m_tapWindow;
};

} // namespace fenniq
