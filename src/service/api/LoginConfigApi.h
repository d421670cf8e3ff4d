#pragma once

#include "service/Request.h"

/// Start-up, registration, sign-in and picture upload.
namespace fenniq::LoginConfigApi {

/// Tests the server line `website`. The answer is plain.
Request ping(const QString &website, const QString &token);
Request registerDevice(const QString &device_no, const QString &finger_hash,
                       const std::optional<QString> &code, const std::optional<QString> &channel);
/// Uploads any picture, not only an avatar. `paras` are the signed fields.
Request updateUserAvatar(const Fields &paras, const QByteArray &jpeg);
Request BindPhone(const QString &phone, const QString &code);
Request UnbindPhone(const QString &phone, const QString &code);
Request SendSMS(const QString &phone);
Request QrLogin(const QString &qrstr);
Request BindInviteCode(const QString &inviteCode);
/// The answer is plain.
Request updateVersion();
Request tokenRefresh(const QString &device_no, const std::optional<QString> &old_token);

} // namespace fenniq::LoginConfigApi
