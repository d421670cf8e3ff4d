/*
 * Reads the account's code and the share settings anew from the page's services on each call, so
 * no copy here can go stale, and sends the share actions through that page's navigator. With no
 * page, or once it is destroyed, the getters fall back to defaults and the actions do nothing.
 */
#include "ui/share/Invitation.h"

#include "ui/share/QVX_ShareImgAlert.h"
#include "ui/share/ShareSheet.h"

namespace fenniq {

void Invitation::setPage(QVX_BaseViewController *page)
{
    m_page = page;
    if (page) {
        // Setting the same page twice must not make one user update emit `changed` twice.
        connect(&page->services().userModel, &UserModel::userInfoChanged, this, &Invitation::changed,
                Qt::UniqueConnection);
    }
    // Emitted for a null page too, so that bindings read the defaults.
    emit changed();
}

QString Invitation::code() const
{
    return m_page ? m_page->services().userModel.user().code : QString();
}

bool Invitation::hasUserInfo() const
{
    return m_page && m_page->services().userModel.userInfo().has_value();
}

SysModel Invitation::configuration() const
{
    return m_page ? m_page->services().appInfo.sys() : SysModel();
}

void Invitation::copyShareLink()
{
    if (m_page)
        m_page->navigator().popup<ShareSheet>(configuration().share_text.value_or(QString()));
}

void Invitation::saveSharePoster()
{
    if (m_page)
        QVX_ShareImgAlert::show(m_page->context());
}

void Invitation::showTips()
{
    if (m_page)
        m_page->navigator().push(route::ShareTips{});
}

} // namespace fenniq
