/*
 * Shows a one-text notice in place of one already open, which is looked up by type and closed
 * first.
 */
#include "ui/alerts/QVX_TryOverAlert.h"

namespace fenniq {

void QVX_TryOverAlert::show(Context &context, const QString &text)
{
    context.navigator.close(context.navigator.find<QVX_TryOverAlert>());
    context.navigator.alert<QVX_TryOverAlert>(text);
}

QVX_TryOverAlert::QVX_TryOverAlert(Context &context, QString text)
    : QVX_BaseViewController(context, "Ui/NoticeDialog")
    , m_summary(std::move(text))
{
}

} // namespace fenniq
