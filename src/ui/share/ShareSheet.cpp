/*
 * Copying puts the held text on the clipboard, confirms that with a toast and then closes the
 * sheet.
 */
#include "ui/share/ShareSheet.h"

namespace fenniq {

ShareSheet::ShareSheet(Context &context, QString text)
    : QVX_BaseViewController(context, "Ui/ShareDialog")
    , m_text(std::move(text))
{
}

void ShareSheet::copy()
{
    services().platform.clipboard->setText(m_text);
    showToast(ToastKind::Success, "已复制，快去粘贴给好友吧");
    close();
}

} // namespace fenniq
