/*
 * Supplies the update card's picture, version and button actions. Both links end in the same back
 * step, which a forced update ignores.
 */
#include "ui/alerts/UpdateAlert.h"

#include "core/Version.h"

namespace fenniq {

UpdateAlert::UpdateAlert(Context &context)
    : QVX_BaseViewController(context, "Ui/UpdateDialog")
    , m_info(context.services.appInfo)
{
}

QString UpdateAlert::topImage() const
{
    // On a first launch the alert comes before the resource package does.
    const QString picture = "updateVersion.png";
    return services().pictures.localSize(picture).isEmpty() ? "appIcon" : picture;
}

QString UpdateAlert::version() const
{
    // A missing version code falls back to the app's own.
    return u'v' + m_info.version_code.value_or(kAppVersion);
}

void UpdateAlert::navigationBarDidTapBack()
{
    if (!isForced())
        close();
}

void UpdateAlert::openAppLink(const std::optional<QString> &link)
{
    services().platform.browser->open(link.value_or(QString()));
    // Goes through the back step instead of close(), so a forced card stays up after its link has
    // opened.
    navigationBarDidTapBack();
}

} // namespace fenniq
