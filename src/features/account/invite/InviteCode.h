#pragma once

#include "service/StoredKeys.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The code that the invite table's footer shows: the user's own, else a stored one, else dashes.
class InviteCode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenniq::QVX_BaseViewController *page MEMBER m_page NOTIFY changed REQUIRED)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    QString text() const
    {
        if (!m_page)
            return {};
        const Services &services = m_page->services();
        if (const auto &user = services.userModel.userInfo())
            return user->code;
        return services.platform.defaults->text(DefaultsKey::kInviteCode).value_or("--------");
    }

signals:
    void changed();

private:
    QVX_BaseViewController *m_page = nullptr;
};

} // namespace fenniq
