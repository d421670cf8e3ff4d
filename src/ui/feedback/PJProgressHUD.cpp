/*
 * Keeps the state of the single HUD. Each show makes a new m_showing object, whose lifetime stands
 * for that HUD: page connections hang on it, holds watch it, and hiid() ends it.
 */
#include "ui/feedback/PJProgressHUD.h"

#include "ui/navigation/QVX_BaseViewController.h"

using namespace std::chrono_literals;

namespace fenniq {

PJProgressHUD::PJProgressHUD()
{
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &PJProgressHUD::hiid);
}

void PJProgressHUD::show(QVX_BaseViewController *page, Mode mode, const QString &text)
{
    // Destroying the previous object drops its page connections and turns the weak pointers of
    // older holds null.
    m_showing = std::make_unique<QObject>();
    m_page = page;
    m_mode = mode;
    m_text = text;
    if (page) {
        connect(page, &QVX_BaseViewController::shownChanged, m_showing.get(), [this] { emit changed(); });
        connect(page, &QObject::destroyed, m_showing.get(), [this] { hiid(); });
    }
    if (mode == Loading)
        hideAfter(18s);
    else
        m_expiry.stop();
    emit changed();
    emit raised();
}

void PJProgressHUD::flash(QVX_BaseViewController *page, Mode mode, const QString &text)
{
    show(page, mode, text);
    // Restarts the timer that show() has just set or stopped, so the delay is 1.5 s in any mode,
    // Loading included.
    hideAfter(1500ms);
}

PJProgressHUD::Hold PJProgressHUD::hold(QVX_BaseViewController *page, Mode mode, const QString &text)
{
    show(page, mode, text);
    // The hold owns nothing: its deleter, run with the last copy, hides the HUD.
    return {this, [showing = QPointer(m_showing.get())](PJProgressHUD *hud) {
                if (showing)
                    hud->hiid();
            }};
}

void PJProgressHUD::hiid()
{
    m_expiry.stop();
    m_showing.reset();
    emit changed();
}

bool PJProgressHUD::isVisible() const
{
    return m_showing && (!m_page || m_page->isShown());
}

} // namespace fenniq
