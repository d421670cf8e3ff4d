#include "ui/alerts/SystemAlert.h"

namespace fenniq {
namespace {

constexpr qreal kTurningDistance = 50;

} // namespace

SystemAlert::SystemAlert(Context &context, const QList<SystemDDMsgModel> &notices)
    : QVX_BaseViewController(context, "Ui/SystemNoticesDialog")
{
    for (const SystemDDMsgModel &notice : notices)
        m_messages << notice.message.value_or(QString());
}

QString SystemAlert::title() const
{
    if (!m_hasTurned || m_messages.size() < 2)
        return "系统公告";
    return QString("系统公告(%1/%2)").arg(m_currentIndex + 1).arg(m_messages.size());
}

void SystemAlert::pageAfterDrag(qreal distance)
{
    const int index = m_currentIndex + (distance < 0 ? 1 : -1);
    // Every drag ends by settling on a notice, which writes the counter, even if it is the same notice.
    m_hasTurned = true;
    if (std::abs(distance) > kTurningDistance && index >= 0 && index < m_messages.size())
        m_currentIndex = index;
    emit currentIndexChanged();
}

} // namespace fenniq
