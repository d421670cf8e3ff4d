/*
 * Turns a user record into the texts and picture names of the account page's head. Most texts that
 * the record can't supply come from a default-built header, while a missing counter is simply not
 * assigned.
 */
#include "features/account/home/QVX_AcountNewHeaderView.h"

#include "core/Formats.h"
#include "features/account/BoundPhone.h"

namespace fenniq {

void QVX_AcountNewHeaderView::refreshUserInfo(const UserInfoModel &user)
{
    const QVX_AcountNewHeaderView blank;
    const bool isVip = user.is_vip == "y";

    avatar = user.avatar.value_or(QString());
    nick = user.nick.value_or(blank.nick);
    genderIcon = user.gender == 1 ? "male.png" : "female.png";
    // 12345678901 becomes 123*******8901. The number of stars is fixed and says nothing about how
    // many digits they hide.
    phone = hasWholePhoneNumber(user) ? user.bind_mobile->left(3) + "*******" + user.bind_mobile->right(4)
                                      : blank.phone;

    vipTitle = user.vip_title == "" ? blank.vipTitle : user.vip_title.value_or(QString());
    vipLine = isVip ? user.play_num_notice.value_or(QString()) : blank.vipLine;
    vipBadge = isVip ? QString("v%1.png").arg(user.user_vip_level.value_or(0)) : QString();
    // An empty optional compares as less than 1, so a missing balance takes the same path as 0 and
    // `*user.coins` is read only when it is there.
    coinIntro = user.coins >= 1 ? QString("金币余额:%1").arg(*user.coins) : blank.coinIntro;

    viewsLeft = isVip ? "无限" : formatCount(user.video_surplus);
    if (user.flow)
        follows = formatCount(*user.flow);
    if (user.fans)
        fans = formatCount(*user.fans);
    if (user.like || user.invite) {
        // Likes win over invitations, and the word has to change with the figure: 12 invitations
        // and no likes read 12 and 邀请.
        praise = user.like ? formatCount(*user.like) : QString::number(*user.invite);
        praiseWord = user.like ? blank.praiseWord : "邀请";
    }
}

} // namespace fenniq
