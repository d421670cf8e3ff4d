#include "features/launch/StartUp.h"

#include "core/Cipher.h"
#include "features/launch/Attribution.h"
#include "features/launch/FingerprintPage.h"
#include "features/launch/ViewController.h"
#include "service/StoredKeys.h"
#include "service/api/LoginConfigApi.h"
#include "service/api/PublicAddressApi.h"
#include "ui/alerts/QVX_AlertManagerController.h"
#include "ui/alerts/QVX_KMAlert.h"

namespace fenniq {

StartUp::StartUp(Context &context)
    : m_context(context)
    , m_lineTest(context.services)
    , m_package(context.services.platform.folders)
{
    connect(&m_lineTest, &LineTest::found, this, &StartUp::useLine);
    connect(&m_lineTest, &LineTest::exhausted, this,
            [this] { fail("没有可靠的线路，请到主页重新下载APP."); });
    connect(&m_package, &ResourcePackage::installed, this, &StartUp::switchToMainInterface);
    connect(&m_package, &ResourcePackage::failed, this, &StartUp::fail);
    connect(&context.services.session, &Session::kUserBeenKickedOutNotification, this,
            &StartUp::didUserBeenKickedOut);
}

void StartUp::start()
{
    Services &services = m_context.services;
    readInstallAttribution(services.platform);
    services.platform.defaults->setTexts(
        {{DefaultsKey::kLaunched, "1"}, {DefaultsKey::kVipActivity, std::nullopt}});
    m_package.discardIfOutdated();
    showLaunchScreen();
    lookUpPublicIP();
    services.session.open(this, [this](bool isOpen) { startLineTest(isOpen); });
    m_zrprint = FingerprintPage::run(*services.platform.defaults, this);
}

// The script is done long before the line test, but when it is not, registration waits for it.
QString StartUp::fingerprint()
{
    return m_zrprint.result();
}

void StartUp::showLaunchScreen()
{
    m_screen = m_context.navigator.setRoot<ViewController>(m_package.isComplete());
    connect(&m_package, &ResourcePackage::progressed, m_screen, &ViewController::showProgress);
    if (const auto *advertisement = m_screen->presentAdVC())
        connect(advertisement, &QVX_AdvertiseController::ended, this, &StartUp::goToMain);
}

void StartUp::lookUpPublicIP()
{
    Services &services = m_context.services;
    services.sender.send(PublicAddressApi::lookUp(services.settings.publicAddressHost), this,
                         [this](const Answer &answer) {
                             if (const auto address = PublicAddressApi::read(answer))
                                 m_ipstr = address->cip.value_or(QString());
                         });
}

void StartUp::startLineTest(bool hasSecrets)
{
    if (!hasSecrets) {
        // Queued, as the window that shows toasts may not be there yet.
        QMetaObject::invokeMethod(
            this, [this] { fail("无法读取账号信息，请解锁密钥环后重新打开APP."); }, Qt::QueuedConnection);
        return;
    }
    m_context.hud.show(m_screen, PJProgressHUD::Badge, "       正在检测线路...");
    m_lineTest.start();
}

void StartUp::useLine(const QString &line)
{
    m_context.services.prodValue.kProdUrlBase = line;
    requestVersionInfo();
    sendDeviceRegistration();
}

void StartUp::requestVersionInfo()
{
    m_context.services.sender.send(LoginConfigApi::updateVersion(), this, [this](const Answer &answer) {
        Services &services = m_context.services;
        if (!services.session.applyVersion(answer))
            return;
        services.session.applyHandshake(answer);
        if (services.appInfo.hasNewerVersion() && services.appInfo.versionStatus > 0)
            QVX_AlertManagerController::showUpdateAlert(m_context);
    });
}

void StartUp::sendDeviceRegistration()
{
    Services &services = m_context.services;
    const Defaults &defaults = *services.platform.defaults;
    const Request request = LoginConfigApi::registerDevice(
        services.session.deviceCode(), md5String(fingerprint() + u'_' + m_ipstr),
        defaults.text(DefaultsKey::kParentCode), defaults.text(DefaultsKey::kChannelCode));
    services.sender.send(request, this, [this](const Answer &answer) { handleRegistration(answer); });
}

void StartUp::handleRegistration(const Answer &answer)
{
    const auto registration = answer.ok() ? answer.as<RegisterConfigModel>() : std::nullopt;
    if (!registration)
        return fail("设备注册失败，请重新打开APP.");

    Services &services = m_context.services;
    m_context.hud.hiid();
    services.session.applyRegistration(*registration);
    services.session.refreshUserInfo();
    LaunchAd::store(*services.platform.defaults, *registration);
    m_isRegistered = true;
    goToMain();
}

// Registration and the advertisement each end once, and only the later of the two gets past the test.
void StartUp::goToMain()
{
    const QVX_AdvertiseController *advertisement = m_screen ? m_screen->presentAdVC() : nullptr;
    if (!m_screen || !m_isRegistered
        || (advertisement && advertisement->phase() != QVX_AdvertiseController::Ended))
        return;
    if (m_package.isComplete())
        return switchToMainInterface();
    m_screen->showProgress(0);
    m_package.downloadLaunchPackage(m_context.services.appInfo.sys().version_zip_url.value_or(QString()));
}

void StartUp::switchToMainInterface()
{
    m_screen.clear();
    // The pages are made now and their views on the next turn of the event loop, after the requests that the
    // pages have just queued, the feed's above all, have left: building the views first would hold those
    // back.
    QVX_BaseViewController *tabs = m_context.navigator.make(route::MainTabs{});
    tabs->setParent(this);
    QMetaObject::invokeMethod(
        this,
        [this, tabs] {
            tabs->setParent(nullptr);
            m_context.navigator.stack()->add(tabs, QVX_NavigationController::Root);
        },
        Qt::QueuedConnection);
}

// Once the tabs are up, the home page takes the user through the sign-out.
void StartUp::didUserBeenKickedOut()
{
    if (!m_screen || std::exchange(m_hasToldOfSignOut, true))
        return;
    QVX_KMAlert::showSystemAlert(m_context, nullptr,
                                 {.title = "被挤掉提示,请重新登录",
                                  .summary = PJAlertMessages::kickedOutMessage,
                                  .leftTitle = "取消",
                                  .rightTitle = "确认"});
}

void StartUp::fail(const QString &text)
{
    if (!m_screen)
        return;
    // The sign-out alert already says what happened: a toast would lie over its message.
    const bool alertSays = m_hasToldOfSignOut && m_context.navigator.find<QVX_KMAlert>();
    m_screen->showFailure(text, !alertSays);
}

} // namespace fenniq
