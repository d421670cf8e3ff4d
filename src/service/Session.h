#pragma once

#include "service/Sender.h"
#include "service/models/ConfigModels.h"

namespace fenniq {

class UserModel;
struct AppInfo;
struct Platform;
struct Settings;

/// This device's standing with the service: its code, its tokens and the handshake. Answers that change any
/// of them, the configuration or the user record are applied here and nowhere else.
class Session final : public QObject {
    Q_OBJECT

public:
    Session(const Settings &settings, Platform &platform, AppInfo &appInfo, UserModel &userModel,
            Sender &sender);

    /// Reads the secrets and makes the device code if there is none yet; `done` may run before this returns.
    /// When the secrets can't be read nothing is made, as a new device code would lose the account.
    void open(QObject *owner, const std::function<void(bool isOpen)> &done);

    /// 32 hexadecimal characters by which the service knows this device; empty before `open`.
    QString deviceCode() const;
    /// The handshake that the service last named, or the built-in one.
    QString currentHandshake() const;
    /// What requests send as "X-TOKEN".
    std::optional<QString> tokenBlob() const;
    /// The token as last registered or refreshed, which the chat socket sends.
    std::optional<QString> rawToken() const;
    /// The token inside the blob.
    std::optional<QString> apiToken() const;
    /// Grows with each registration: an answer asked for under an earlier one may be another account's.
    int generation() const { return m_generation; }

    /// Takes the tokens, the configuration and the adverts of the registration at launch.
    void applyRegistration(const RegisterConfigModel &registration);
    /// Takes the registration that follows a sign-in or a change of phone. Without a token it
    /// is a failure and changes nothing; without a configuration the old one stays.
    [[nodiscard]] bool applySignIn(const RegisterConfigModel &registration);
    void applyRefreshedToken(const QString &token);

    /// Copies the answer to `updateVersion` into `AppInfo`; false when it holds no version record.
    bool applyVersion(const Answer &answer);
    /// Stores the handshake that stands beside "data" in the answer to `updateVersion`, if one does.
    void applyHandshake(const Answer &answer);

    /// Takes the user record from an answer to `UserInfo`; false when it holds none.
    bool handleUserInfo(const Answer &answer);
    /// False from a registration until its user record has arrived: the stored one may be another account's.
    bool isUserInfoCurrent() const { return m_userInfoGeneration == m_generation; }
    /// Fetches the user record and takes it, whether or not anybody still waits for it. An answer that was
    /// asked for before a sign-in is the previous account's, and is dropped.
    void refreshUserInfo();
    /// The same, and then runs `done`, unless `owner` is gone.
    void refreshUserInfo(QObject *owner, const Completion &done);

    /// Whether the record's coins cover `price`. If not, the record is fetched again for the next attempt: a
    /// payment may have been credited since.
    bool checkCoins(qint64 price);
    /// True once after a fetched record has turned the user into a VIP, whoever fetched it.
    bool takeNewMembership() { return std::exchange(m_isMembershipNew, false); }

signals:
    /// The user record was replaced or edited.
    void userInfoChanged();
    /// Another account is signed in, or this one has become a VIP. Whoever finds that out emits it.
    void kUserLoginSuccessfully();
    /// The service has ended this session. It can come several times in a row.
    void kUserBeenKickedOutNotification();

private:
    void storeRegisteredToken(const std::optional<QString> &token);
    void storeToken(const std::optional<QString> &token);

    const Settings &m_settings;
    Platform &m_platform;
    AppInfo &m_appInfo;
    UserModel &m_userModel;
    Sender &m_sender;
    int m_generation = 0;
    int m_userInfoGeneration = -1;
    bool m_isMembershipNew = false;
};

} // namespace fenniq
