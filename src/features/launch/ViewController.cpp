/*
 * Holds what the launch screen shows, with a stored advertisement as its child, and announces new
 * progress or a failure through `changed`.
 */
#include "features/launch/ViewController.h"

namespace fenniq {

ViewController::ViewController(Context &context, bool hasResources)
    : QVX_BaseViewController(context, "Launch/LaunchPage")
    , m_screenImage(hasResources ? "screenCan.png" : "2")
{
    if (const auto ad = LaunchAd::stored(*services().platform.defaults)) {
        m_presentAdVC = new QVX_AdvertiseController(context, *ad, this);
        setCurrentChild(m_presentAdVC);
    }
}

void ViewController::showProgress(qreal share)
{
    m_progress = share;
    emit changed();
}

void ViewController::showFailure(const QString &text, bool toasts)
{
    context().hud.hiid();
    if (toasts)
        showToast(ToastKind::Error, text);
    // Cleared before the signal, so that a view reading both values finds the failure without a
    // leftover share.
    m_progress.reset();
    m_failure = text;
    emit changed();
}

} // namespace fenniq
