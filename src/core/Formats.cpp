#include "core/Formats.h"

#include <cmath>

namespace fenniq {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Shanghai has kept this offset since 1991, so no time-zone database is needed.
constexpr int kShanghaiOffset = 8 * kHour;

} // namespace

QString formatCount(qint64 count)
{
    if (count < 10'000)
        return QString::number(count);
    // Single precision, and halves rounded to even: 11250 is "1.12W". QString::number() would round it up.
    const double hundredths = std::nearbyint(double(float(count) / 10'000.0f) * 100);
    return QString::number(hundredths / 100, 'f', 2) + u'W';
}

QString durationText(qint64 seconds)
{
    const auto field = [](qint64 value) { return QString::number(value).rightJustified(2, u'0'); };
    seconds = std::max<qint64>(seconds, 0);
    const QString hours = seconds >= kHour ? field(seconds / kHour) + u':' : QString();
    return u' ' + hours + field(seconds / kMinute % 60) + u':' + field(seconds % kMinute);
}

std::optional<QDateTime> serverTime(const QString &text)
{
    // Date and time are read apart: read together they would pass through this machine's zone.
    const QDate date = QDate::fromString(text.section(u' ', 0, 0), u"yyyy-MM-dd");
    const QTime time = QTime::fromString(text.section(u' ', 1), u"HH:mm:ss");
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::OffsetFromUTC, kShanghaiOffset);
}

QString serverTimeText(const QDateTime &time, const QString &format)
{
    return time.toOffsetFromUtc(kShanghaiOffset).toString(format);
}

QString relativeTimeText(const QString &time, const QDateTime &now)
{
    const qint64 seconds = now.toSecsSinceEpoch() - serverTime(time).value_or(now).toSecsSinceEpoch();
    if (seconds >= kDay)
        return time.section(u' ', 0, 0);
    if (seconds > kHour)
        return QString::number(seconds / kHour) + "小时前";
    if (seconds >= kMinute)
        return QString::number(seconds / kMinute) + "分钟前";
    return "刚刚";
}

QString currentTimeMillisString()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

} // namespace fenniq
