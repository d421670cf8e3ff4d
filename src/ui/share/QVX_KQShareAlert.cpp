/*
 * Keeps at most one card pop-up open and carries out its three actions. Saving closes it only on
 * success, while the other two close it first and then open what follows.
 */
#include "ui/share/QVX_KQShareAlert.h"

#include "ui/share/QVX_ShareImgAlert.h"
#include "ui/share/SharePicture.h"
#include "ui/share/ShareSheet.h"

namespace fenniq {

void QVX_KQShareAlert::show(Context &context, std::function<void()> posterAction)
{
    if (!context.navigator.find<QVX_KQShareAlert>())
        context.navigator.alert<QVX_KQShareAlert>(std::move(posterAction));
}

QVX_KQShareAlert::QVX_KQShareAlert(Context &context, std::function<void()> posterAction)
    : QVX_BaseViewController(context, "Ui/ShareCardPopup")
    , m_posterAction(std::move(posterAction))
{
}

void QVX_KQShareAlert::saveToLocal(const QImage &card)
{
    // A card that arrives once the pop-up is no longer shown is not saved.
    if (isShown() && saveSharePicture(context(), card))
        close();
}

void QVX_KQShareAlert::makePoster()
{
    // `m_posterAction` is read after this, so the object has to outlive `close()`.
    close();
    if (m_posterAction)
        m_posterAction();
    else
        QVX_ShareImgAlert::show(context());
}

void QVX_KQShareAlert::copylink()
{
    // Read once, so the clipboard and the sheet get the same text, empty if none is set.
    const QString text = services().appInfo.sys().share_text.value_or(QString());
    services().platform.clipboard->setText(text);
    close();
    navigator().popup<ShareSheet>(text);
}

} // namespace fenniq
