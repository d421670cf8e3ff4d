/*
 * Holds a spinner from before the poster appears until it has disappeared; the drawn picture, once
 * handed in, closes the page and is then saved.
 */
#include "ui/share/QVX_ShareImgAlert.h"

#include "ui/share/SharePicture.h"

namespace fenniq {

void QVX_ShareImgAlert::show(Context &context)
{
    if (!context.navigator.find<QVX_ShareImgAlert>())
        context.navigator.alert<QVX_ShareImgAlert>();
}

QVX_ShareImgAlert::QVX_ShareImgAlert(Context &context)
    : QVX_BaseViewController(context, "Ui/SharePoster")
{
}

void QVX_ShareImgAlert::viewWillAppear()
{
    m_hud = context().hud.hold(this, PJProgressHUD::Spinner, "构造图片中");
}

void QVX_ShareImgAlert::saveToLocal(const QImage &poster)
{
    if (!isShown())
        return;
    // Closes whether or not the save succeeds, as its result is not looked at.
    close();
    saveSharePicture(context(), poster);
}

} // namespace fenniq
