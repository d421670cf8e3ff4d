#pragma once

#include "service/models/UserModels.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace fenniq {

/// What the head of the account page shows.
struct QVX_AcountNewHeaderView {
    Q_GADGET
    QML_VALUE_TYPE(accountHeader)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString nick MEMBER nick)
    Q_PROPERTY(QString genderIcon MEMBER genderIcon)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString vipTitle MEMBER vipTitle)
    Q_PROPERTY(QString vipLine MEMBER vipLine)
    Q_PROPERTY(QString vipBadge MEMBER vipBadge)
    Q_PROPERTY(QString coinIntro MEMBER coinIntro)
    Q_PROPERTY(QString viewsLeft MEMBER viewsLeft)
    Q_PROPERTY(QString follows MEMBER follows)
    Q_PROPERTY(QString fans MEMBER fans)
    Q_PROPERTY(QString praise MEMBER praise)
    Q_PROPERTY(QString praiseWord MEMBER praiseWord)

public:
    /// A counter that the record lacks keeps its figure.
    void refreshUserInfo(const UserInfoModel &user);

    QString avatar;
    QString nick = "老湿";
    QString genderIcon;
    QString phone = "登录/注册";
    QString vipTitle = "会员中心";
    QString vipLine = "快去开通会员吧";
    QString vipBadge;
    QString coinIntro = "充值享好礼";
    QString viewsLeft = "0";
    QString follows = "0";
    QString fans = "0";
    /// The likes received, or the invitations of a record that has no count of likes.
    QString praise = "0";
    QString praiseWord = "获赞";
};

} // namespace fenniq
