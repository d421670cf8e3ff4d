/*
 * Keeps the figures and texts of an author's head, merging the service's data into them and
 * formatting the counters.
 */
#include "features/feed/author/QVX_UserCenterHeader.h"

namespace fenniq {
namespace {

constexpr qint64 kLargestExactCount = 10000;

} // namespace

void QVX_UserCenterHeader::setUserInfo(const QJsonValue &data, const SimUserModel &user)
{
    avatar = fromJson<QString>(data["avatar"]).value_or(avatar);
    nick = fromJson<QString>(data["nick"]).value_or(nick);
    following = fromJson<bool>(data["is_attention"]).value_or(following);
    like = fromJson<qint64>(data["like"]).value_or(like);
    flow = fromJson<qint64>(data["flow"]).value_or(flow);
    fans = fromJson<qint64>(data["fans"]).value_or(fans);

    const auto gender = fromJson<qint64>(data["gender"]);
    const auto level = fromJson<qint64>(data["creator_level"]);
    // Icon and level change only if both values can be read. A level below 1 sets the gender icon
    // alone.
    if (gender && level) {
        genderIcon = *gender == 1 ? "male.png" : "female.png";
        if (*level >= 1) {
            levelIcon = QString("creator_level%1.png").arg(*level);
            levelText = QString("LV%1").arg(*level);
        }
    }
    if (const auto text = fromJson<QString>(data["intro"]))
        intro = text->isEmpty() ? "ID:" + user.code.value_or(QString()) : *text;
}

void QVX_UserCenterHeader::applyFollow(bool nowFollowing)
{
    following = nowFollowing;
    // Taking the larger of the count and 1 before subtracting keeps zero fans at zero instead of
    // -1.
    if (fans < kLargestExactCount)
        fans = following ? fans + 1 : std::max<qint64>(fans, 1) - 1;
}

QString QVX_UserCenterHeader::counterText(qint64 count)
{
    // Exactly 10000 is still written in full, while 12345 becomes 1.2345 and reads "1.23万".
    if (count <= kLargestExactCount)
        return QString::number(count);
    return QString::number(float(count) / 10000, 'f', 2) + "万";
}

} // namespace fenniq
