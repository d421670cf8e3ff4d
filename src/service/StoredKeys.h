#pragma once

#include <QString>

/// The keys of `Platform::defaults`.
namespace fenniq::DefaultsKey {

inline const QString kHandshake = QStringLiteral("HANDSHAKE");

/// This installation's fingerprint, stored under both keys.
inline const QString kUserWebPrint = QStringLiteral("UserWebPrint");
inline const QString kWebPrint = QStringLiteral("QVXWEBPRINT");

/// Who invited this installation, and through which channel it came.
inline const QString kParentCode = QStringLiteral("UserParentCode");
inline const QString kChannelCode = QStringLiteral("UserChannelCode");
inline const QString kInviteCode = QStringLiteral("UserInviteCode");

inline const QString kSearchHistory = QStringLiteral("SearchHistoryList");

/// False on the launch that made the device code, true on every later one.
inline const QString kIsSatisfyAlertShow = QStringLiteral("IsSatisfyAlertShow");
/// "1" from the first launch on.
inline const QString kLaunched = QStringLiteral("QVX_XQA");
/// Holds for one run at most.
inline const QString kVipActivity = QStringLiteral("VIPACTIVITY");

} // namespace fenniq::DefaultsKey

/// The keys of `Platform::secrets`.
namespace fenniq::SecretKey {

inline const QString kDeviceCode = QStringLiteral("CustomKeychainKey");
inline const QString kTokenBlob = QStringLiteral("UserLastToken");
inline const QString kRawToken = QStringLiteral("UserKWTToken");

} // namespace fenniq::SecretKey
