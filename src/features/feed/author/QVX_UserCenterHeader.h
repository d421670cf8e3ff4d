#pragma once

#include "service/models/UserModels.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// What the head of the author page shows. It starts from what the opener knew, and each member of the user
/// data that can be read replaces its part.
struct QVX_UserCenterHeader {
    Q_GADGET
    QML_VALUE_TYPE(authorHeader)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString nick MEMBER nick)
    Q_PROPERTY(QString genderIcon MEMBER genderIcon)
    Q_PROPERTY(QString levelIcon MEMBER levelIcon)
    Q_PROPERTY(QString levelText MEMBER levelText)
    Q_PROPERTY(QString intro MEMBER intro)
    Q_PROPERTY(bool following MEMBER following)
    Q_PROPERTY(QString likeText READ likeText)
    Q_PROPERTY(QString flowText READ flowText)
    Q_PROPERTY(QString fansText READ fansText)

public:
    void setUserInfo(const QJsonValue &data, const SimUserModel &user);
    /// Takes the outcome of a tap on the follow button, which also moves a small count of fans.
    void applyFollow(bool nowFollowing);

    QString likeText() const { return counterText(like); }
    QString flowText() const { return counterText(flow); }
    QString fansText() const { return counterText(fans); }

    QString avatar;
    QString nick;
    bool following = false;
    QString genderIcon;
    QString levelIcon;
    QString levelText;
    QString intro;
    qint64 like = 0;
    qint64 flow = 0;
    qint64 fans = 0;

private:
    static QString counterText(qint64 count);
};

} // namespace fenniq
