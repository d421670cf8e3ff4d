#include "features/login/QVX_IDCardAlert.h"

#include "features/login/QVX_BindPhoneContoller.h"
#include "service/pictures/QrCodes.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace fenniq {
namespace {

const QString kAskSupport = QStringLiteral("联系客服");
/// How long the card stays under the HUD after a save, so that the user sees what was saved.
constexpr auto kLingerAfterSave = 300ms;

} // namespace

QVX_IDCardAlert::QVX_IDCardAlert(Context &context)
    : QVX_BaseViewController(context, "Login/IdentityCardDialog")
{
    // Two pages remind the user of the card; they must not pile up two of it.
    navigator().close(navigator().find<QVX_IDCardAlert>());
    connect(&services().session, &Session::userInfoChanged, this, &QVX_IDCardAlert::changed);
}

void QVX_IDCardAlert::viewDidLoad()
{
    if (!holder())
        services().session.refreshUserInfo();
}

std::optional<UserInfoModel> QVX_IDCardAlert::holder() const
{
    return services().session.isUserInfoCurrent() ? services().userModel.userInfo() : std::nullopt;
}

QString QVX_IDCardAlert::inviteCode() const
{
    const auto user = holder();
    return "邀请码：" + (user ? user->code : kAskSupport);
}

QString QVX_IDCardAlert::website() const
{
    return "请在登录页面使用本APP扫码\n官方网址：" + services().appInfo.sys().app_url.value_or(kAskSupport);
}

QString QVX_IDCardAlert::credential() const
{
    return holder().value_or(UserInfoModel()).account_qrcode_content.value_or(QString());
}

void QVX_IDCardAlert::saveToalbum(const QImage &card)
{
    if (!isShown())
        return;
    // The user will rely on this picture when the device is lost, so it is read back first.
    const bool signsIn = detectQRCode(card) == credential();
    if (!signsIn || !services().platform.album->save(card, FileAccess::OwnerOnly)) {
        showToast(ToastKind::Error, "身份卡保存失败");
        return;
    }
    context().hud.flash(nullptr, PJProgressHUD::Success, "身份卡已保存");
    services().platform.sound->playConfirmation();
    // A precise timer: a coarse one may end up to 5 % early.
    QTimer::singleShot(kLingerAfterSave, Qt::PreciseTimer, this, &QVX_IDCardAlert::close);
}

void QVX_IDCardAlert::skipToBindPhoneNum()
{
    close();
    navigator().push<QVX_BindPhoneContoller>();
}

} // namespace fenniq
