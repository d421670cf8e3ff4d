#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// Counts, durations and times as the pages show them.
namespace fenniq {

/// "9999", then in units of ten thousand: "1.23W".
QString formatCount(qint64 count);

/// " 12:34", or " 01:01:40" from an hour on. The leading blank sets the text off from the icon before it.
QString durationText(qint64 seconds);

/// Reads the service's "yyyy-MM-dd HH:mm:ss", which is Shanghai time.
std::optional<QDateTime> serverTime(const QString &text);

/// `time` as the clocks in Shanghai show it; by default in the service's own format.
QString serverTimeText(const QDateTime &time, const QString &format = "yyyy-MM-dd HH:mm:ss");

/// How long ago a service time was: "刚刚", "5分钟前", "3小时前", or its date once a day has passed.
QString relativeTimeText(const QString &time, const QDateTime &now = QDateTime::currentDateTimeUtc());

/// The Unix time in milliseconds, as decimal digits.
QString currentTimeMillisString();

} // namespace fenniq
