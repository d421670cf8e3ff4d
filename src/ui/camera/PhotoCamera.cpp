/*
 * Hands the frame on which the feed stopped to a callback, once the user keeps it.
 */
#include "ui/camera/PhotoCamera.h"

namespace fenniq {

PhotoCamera::PhotoCamera(Context &context, Taken taken)
    : QVX_BaseViewController(context, "Ui/PhotoCameraPage")
    , m_feed(*services().platform.camera)
    , m_taken(std::move(taken))
{
}

void PhotoCamera::keep()
{
    // Before the first frame there is no photo to hand over.
    if (!isShown() || m_feed.frame().isNull())
        return;
    close();
    m_taken(m_feed.frame());
}

void presentCamera(QVX_BaseViewController &page, PhotoCamera::Taken taken)
{
    if (!page.services().platform.camera->isPresent())
        return page.showToast(ToastKind::Warning, "没有可用的相机");
    page.navigator().present<PhotoCamera>(
        [opener = QPointer(&page), taken = std::move(taken)](const QImage &photo) {
            // The weak pointer turns null with the page, so a callback that refers to the page
            // doesn't run.
            if (opener)
                taken(photo);
        });
}

} // namespace fenniq
