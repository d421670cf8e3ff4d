#include "service/Session.h"

#include "core/Cipher.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "core/Version.h"
#include "platform/Platform.h"
#include "service/AppInfo.h"
#include "service/StoredKeys.h"
#include "service/UserModel.h"
#include "service/api/MinePageApi.h"

#include <QRandomGenerator>
#include <QUuid>

namespace fenniq {
namespace {

QString newDeviceCode()
{
    const QString seed = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return md5String(seed + QString::number(QRandomGenerator::system()->bounded(1'000'000)));
}

std::optional<QString> tokenOf(const RegisterConfigModel &registration)
{
    return registration.auth ? registration.auth->token : std::nullopt;
}

} // namespace

Session::Session(const Settings &settings, Platform &platform, AppInfo &appInfo, UserModel &userModel,
                 Sender &sender)
    : m_settings(settings)
    , m_platform(platform)
    , m_appInfo(appInfo)
    , m_userModel(userModel)
    , m_sender(sender)
{
    connect(&m_userModel, &UserModel::userInfoChanged, this, &Session::userInfoChanged);
}

void Session::open(QObject *owner, const std::function<void(bool)> &done)
{
    const QStringList keys{SecretKey::kDeviceCode, SecretKey::kTokenBlob, SecretKey::kRawToken};
    m_platform.secrets->open(keys, [this, owner = QPointer(owner), done](bool isReadable) {
        const bool isNewDevice = isReadable && deviceCode().isEmpty();
        m_platform.defaults->setValue(DefaultsKey::kIsSatisfyAlertShow, !isNewDevice);
        if (isNewDevice)
            m_platform.secrets->setText(SecretKey::kDeviceCode, newDeviceCode());
        if (owner)
            done(isReadable);
    });
}

QString Session::deviceCode() const
{
    return m_platform.secrets->text(SecretKey::kDeviceCode).value_or(QString());
}

QString Session::currentHandshake() const
{
    const QString stored = m_platform.defaults->text(DefaultsKey::kHandshake).value_or(QString());
    return characterCount(stored) > 3 ? stored : m_settings.defaultHandshake;
}

std::optional<QString> Session::tokenBlob() const
{
    return m_platform.secrets->text(SecretKey::kTokenBlob);
}

std::optional<QString> Session::rawToken() const
{
    return m_platform.secrets->text(SecretKey::kRawToken);
}

std::optional<QString> Session::apiToken() const
{
    return m_userModel.api_token;
}

void Session::applyRegistration(const RegisterConfigModel &registration)
{
    storeRegisteredToken(tokenOf(registration));
    const Config config = registration.config.value_or(Config());
    m_appInfo.app_rule = config.rule;
    m_appInfo.app_sysMsg = config.sys;
    m_appInfo.ads = registration.ads_guide;
}

bool Session::applySignIn(const RegisterConfigModel &registration)
{
    const auto token = tokenOf(registration);
    if (!token || token->isEmpty())
        return false;
    storeRegisteredToken(token);
    const Config config = registration.config.value_or(Config());
    if (config.rule)
        m_appInfo.app_rule = config.rule;
    if (config.sys)
        m_appInfo.app_sysMsg = config.sys;
    return true;
}

void Session::applyRefreshedToken(const QString &token)
{
    storeToken(token);
}

bool Session::applyVersion(const Answer &answer)
{
    const auto info = answer.ok() ? answer.as<AppVersionInfo>() : std::nullopt;
    if (info)
        m_appInfo.copyVersionInfo(*info);
    return info.has_value();
}

void Session::applyHandshake(const Answer &answer)
{
    if (const QJsonValue handshake = parseJson(answer.body)["handshake"]; answer.ok() && handshake.isString())
        m_platform.defaults->setValue(DefaultsKey::kHandshake, handshake);
}

bool Session::handleUserInfo(const Answer &answer)
{
    const auto user = answer.ok() ? answer.as<UserInfoModel>() : std::nullopt;
    if (!user)
        return false;
    m_platform.defaults->setText(DefaultsKey::kChannelCode, user->channel_code);
    if (const auto &previous = m_userModel.userInfo(); previous && previous->is_vip != "y")
        m_isMembershipNew = user->is_vip == "y";
    m_userInfoGeneration = m_generation;
    m_userModel.setUserInfo(*user);
    return true;
}

void Session::refreshUserInfo()
{
    refreshUserInfo(this, {});
}

void Session::refreshUserInfo(QObject *owner, const Completion &done)
{
    m_sender.send(MinePageApi::UserInfo(), this,
                  [this, owner = QPointer(owner), done, generation = m_generation](const Answer &received) {
                      const Answer answer = generation == m_generation ? received : Answer();
                      handleUserInfo(answer);
                      if (owner && done)
                          done(answer);
                  });
}

bool Session::checkCoins(qint64 price)
{
    const bool isEnough = m_userModel.user().coins.value_or(0) >= price;
    if (!isEnough)
        refreshUserInfo();
    return isEnough;
}

void Session::storeRegisteredToken(const std::optional<QString> &token)
{
    ++m_generation;
    storeToken(token);
}

void Session::storeToken(const std::optional<QString> &token)
{
    const QJsonObject blob{{"token", token ? QJsonValue(*token) : QJsonValue(QJsonValue::Null)},
                           {"device_no", deviceCode()},
                           {"device_type", kDeviceType},
                           {"version", kAppVersion}};
    m_platform.secrets->setTexts(
        {{SecretKey::kTokenBlob, aesEncrypt(compactJson(blob), m_settings.payloadKey)},
         {SecretKey::kRawToken, token}});
    m_userModel.api_token = token;
}

} // namespace fenniq
