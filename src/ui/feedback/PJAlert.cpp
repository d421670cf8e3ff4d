/*
 * Turns a toast's kind into an icon name by position, so the table must keep the order of
 * ToastKind.
 */
#include "ui/feedback/PJAlert.h"

#include <array>

namespace fenniq {

void PJAlert::showToast(ToastKind kind, const QString &text)
{
    static constexpr std::array icons{"Alert_success", "Alert_info", "Alert_error",
                                      "Alert_warning", "Alert_nono", ""};
    emit toastRaised(icons.at(std::size_t(kind)), text);
}

} // namespace fenniq
