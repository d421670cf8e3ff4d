/*
 * Hands a non-null picture to the album; success brings a sound and a HUD, while a null picture or
 * a failed save brings only an error toast.
 */
#include "ui/share/SharePicture.h"

#include "ui/Context.h"

namespace fenniq {

bool saveSharePicture(Context &context, const QImage &picture)
{
    Platform &platform = context.services.platform;
    if (picture.isNull() || !platform.album->save(picture)) {
        context.toasts.showToast(ToastKind::Error, "分享图保存失败");
        return false;
    }
    platform.sound->playConfirmation();
    context.hud.flash(nullptr, PJProgressHUD::Success, "分享图已保存");
    return true;
}

} // namespace fenniq
