/*
 * Runs the settings page: the phone binding, the cache, the version check and the hidden way to
 * the diagnostics. Cache work leaves the calling thread through QtConcurrent and comes back
 * through two watchers, whose handlers are connected in the constructor before any future is set.
 * A clearing ends in a new measurement, so the size shown follows what is really on disk.
 */
#include "features/account/settings/QVX_SettingController.h"

#include "features/account/BoundPhone.h"
#include "features/account/settings/CacheFolder.h"
#include "features/account/settings/Diagnostics.h"
#include "service/api/LoginConfigApi.h"
#include "ui/alerts/QVX_AlertManagerController.h"
#include "ui/alerts/QVX_KMAlert.h"

#include <QtConcurrentRun>

namespace fenniq {
namespace {

constexpr qint64 kMegabyte = 1 << 20;
constexpr int kDiagnosticsTaps = 6;
constexpr std::chrono::seconds kTapWindow{3};

} // namespace

QVX_SettingController::QVX_SettingController(Context &context)
    : QVX_BaseViewController(context, "Account/SettingsPage")
{
    connect(&services().userModel, &UserModel::userInfoChanged, this, &QVX_SettingController::changed);
    connect(&m_measuring, &QFutureWatcherBase::finished, this, [this] {
        // Integer division drops the fraction: 5,767,168 bytes are five and a half megabytes and
        // show as "5MB".
        m_cacheText = QString("%1MB").arg(m_measuring.result() / kMegabyte);
        emit changed();
    });
    connect(&m_clearing, &QFutureWatcherBase::finished, this, [this] {
        // The pictures held in memory go only when the clearing succeeded. The folder is measured
        // either way, since a clearing that stopped halfway may have removed some files.
        if (m_clearing.result())
            services().pictures.clearMemory();
        measureCache();
    });
}

QString QVX_SettingController::phoneText() const
{
    const QString phone = services().userModel.user().bind_mobile.value_or(QString());
    // Anything shorter than four characters counts as no phone, which covers a missing value as
    // well as an empty one.
    return characterCount(phone) < 4 ? "未绑定" : phone;
}

bool QVX_SettingController::canBindPhone() const
{
    // A record that says nothing of a phone is not taken to have none.
    const auto &user = services().userModel.userInfo();
    return user && user->bind_mobile && !hasWholePhoneNumber(*user);
}

void QVX_SettingController::bindPhone()
{
    if (canBindPhone())
        navigator().push(route::BindPhone{});
}

void QVX_SettingController::measureCache()
{
    // A new future replaces the one being watched, so an earlier measurement that is still running
    // no longer reports its result.
    m_measuring.setFuture(QtConcurrent::run(CacheFolder::size, services().platform.folders.cache));
}

void QVX_SettingController::askToClearCache()
{
    const auto clear = [this] {
        // Tested when the button is pressed, not when the alert opens, so two alerts cannot start
        // two clearings at once.
        if (!m_clearing.isRunning())
            m_clearing.setFuture(QtConcurrent::run(CacheFolder::clear, services().platform.folders.cache));
    };
    QVX_KMAlert::showSystemAlert(context(), this,
                                 {.summary = "清除缓存会导致原有缓存文件丢失",
                                  .leftTitle = "清除",
                                  .rightTitle = "放弃",
                                  .leftHandler = clear});
}

void QVX_SettingController::checkVersion()
{
    // One check at a time: further taps do nothing until the answer has come.
    if (m_versionCheck.isPending())
        return;
    m_versionCheck = request(LoginConfigApi::updateVersion(), [this](const Answer &answer) {
        // The handshake is taken from the answer whatever its outcome. Only when the version was
        // applied too is `appInfo` worth comparing.
        services().session.applyHandshake(answer);
        if (services().session.applyVersion(answer))
            checkAppVersionInfo();
    });
}

void QVX_SettingController::checkAppVersionInfo()
{
    // Without a newer version and without a version code nothing is known, so nothing is said.
    if (services().appInfo.hasNewerVersion())
        QVX_AlertManagerController::showUpdateAlert(context());
    else if (services().appInfo.version_code)
        showToast(ToastKind::Success, "您当前已是最新版本" + kAppVersion);
}

void QVX_SettingController::navClick()
{
    // The window starts with its first tap and later taps do not extend it. A default
    // QDeadlineTimer has already expired, so the very first tap opens one. Six taps half a second
    // apart end at 2.5 seconds and count; six taps a second apart do not.
    if (m_tapWindow.hasExpired()) {
        m_tapWindow.setRemainingTime(kTapWindow);
        m_taps = 0;
    }
    if (++m_taps >= kDiagnosticsTaps)
        showDiagnostics(*this);
}

} // namespace fenniq
