#include "features/promotion/activities/QVX_TempActsController.h"

#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

constexpr qint64 kBannerSeconds = 3;

QString progressOf(const LimitTaskModel &task)
{
    return QString("进度 %1/%2人").arg(task.fulfill_number.value_or(0)).arg(task.condition.value_or(0));
}

double shareOf(const LimitTaskModel &task)
{
    const qint64 condition = task.condition.value_or(1);
    return condition > 0 ? std::clamp(double(task.fulfill_number.value_or(0)) / double(condition), 0.0, 1.0)
                         : 0;
}

bool isLocked(const LimitTaskModel &task)
{
    return task.isUnderWay() && task.fulfill_number == 0;
}

} // namespace

QVX_TempActsController::QVX_TempActsController(Context &context)
    : QVX_BaseViewController(context, "Promotion/ActivitiesPage")
    , m_banner(context)
    , m_tasks({
          {"title", &LimitTaskModel::title},
          {"subtitle", &LimitTaskModel::subtitle},
          {"progress", progressOf},
          {"share", shareOf},
          {"underWay", &LimitTaskModel::isUnderWay},
          {"locked", isLocked},
      })
    , m_invites(context, {.end = Paging::End::Never})
{
    // Only an activity that names its end asks for the first page; scrolling to the end asks for the next.
    m_invites.passFirstPage();
}

int QVX_TempActsController::currentTask() const
{
    int row = m_tasks.count() - 1;
    while (row > 0 && !m_tasks.at(row)->isUnderWay())
        --row;
    return row;
}

void QVX_TempActsController::viewDidLoad()
{
    request(FindPageApi::LimitTask(), [this](const Answer &answer) {
        if (!answer.accepted())
            showToast(ToastKind::Error, answer.refusalText());
        else if (answer.data.isObject())
            fillData(answer.data.toObject());
        m_loading = false;
        emit changed();
    });
}

void QVX_TempActsController::fillData(const QJsonObject &activity)
{
    if (const auto days = fromJson<qint64>(activity["last_time"]))
        m_daysLeft = QString("%1天").arg(*days);
    if (activity["end_time"].isString())
        m_invites.refresh();
    m_tasks.setItems(listFromJson<LimitTaskModel>(activity["task_list"]));
    m_showsHeader = activity["ad"].isObject();

    auto adverts = fromJson<QList<VADModel>>(activity["ads1"]);
    if (adverts)
        adverts->removeIf([](const VADModel &advert) { return !advert.cover; });
    m_banner.show(adverts, fromJson<qint64>(activity["ads1_seconds"]).value_or(kBannerSeconds));
}

} // namespace fenniq
