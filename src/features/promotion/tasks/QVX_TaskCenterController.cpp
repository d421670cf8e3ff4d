/*
 * Shows the sign-in run and the task list from one record, and sends the daily sign-in. fillData
 * replaces the model, derives the reward and refills the rows, whose "action" and "done" are
 * computed from each task.
 */
#include "features/promotion/tasks/QVX_TaskCenterController.h"

#include "core/Text.h"
#include "service/api/FindPageApi.h"
#include "ui/navigation/LinkRouter.h"

namespace fenniq {

QVX_TaskCenterController::QVX_TaskCenterController(Context &context)
    : PromotionController(context, "Promotion/TaskCentrePage", FindPageApi::FindConfig())
    , m_banner(context)
    , m_tasks({
          {"title", &FindTaskModel::title},
          {"summary", &FindTaskModel::subtitle},
          {"action", [this](const FindTaskModel &task) { return actionOf(task); }},
          {"done", [](const FindTaskModel &task) { return task.is_ok != FindTaskModel::ToDo; }},
      })
{
}

void QVX_TaskCenterController::qiandao()
{
    // The exchange sets the flag while testing it, so a second tap during the request does
    // nothing. isSignedIn() comes first, so that the flag isn't set when no request follows.
    if (isSignedIn() || std::exchange(m_signingIn, true))
        return;
    const auto completion = [this](const Answer &answer) {
        m_signingIn = false;
        if (!confirm(answer))
            return;
        // m_signingIn is already cleared, so this is what blocks another sign-in until load()
        // brings the new record.
        m_model.is_sign = true;
        emit changed();
        showToast(ToastKind::Success, "签到成功");
        load();
    };
    requestWithHud(FindPageApi::FindSignUp(), completion, {"签到中"});
}

QStringList QVX_TaskCenterController::adCovers() const
{
    const auto cover = m_model.ad ? jsonText((*m_model.ad)["cover"]) : std::nullopt;
    return cover ? QStringList{*cover} : QStringList();
}

void QVX_TaskCenterController::openTaskLink()
{
    if (m_model.ad)
        LinkRouter::open(context(), linkRecordOf(*m_model.ad), LinkRouter::kWithoutShare);
}

void QVX_TaskCenterController::renwuAction(int row)
{
    if (const FindTaskModel *task = m_tasks.at(row); task && task->jump_link)
        LinkRouter::open(context(), LinkRouter::resolveTask(*task->jump_link));
}

void QVX_TaskCenterController::fillData(const QJsonObject &record)
{
    m_model = fromJson<FindPageModel>(record).value();
    // The rewards are a dictionary in text form, keyed by day: a last_count of 3 takes the text
    // under "3", or "1" when there is none. Text that gives no dictionary leaves the former
    // reward.
    if (const auto rewards = toDictionary(m_model.sign_in_reward.value_or(QString())))
        m_reward = rewards->value(QString::number(m_model.last_count.value_or(1))).toString("1");
    m_banner.show(m_model.ads2, m_model.ads2_seconds.value_or(0));
    m_tasks.setItems(m_model.task.value_or(QList<FindTaskModel>()));
    emit changed();
}

QString QVX_TaskCenterController::actionOf(const FindTaskModel &task) const
{
    if (task.is_ok == FindTaskModel::Done)
        return {};
    if (task.is_ok != FindTaskModel::ToDo)
        return "已完成";
    // The service marks this task by its title alone.
    return task.title == "连续签到第六天" ? amountText(m_model.last_count, "/6") : QString("去完成");
}

} // namespace fenniq
