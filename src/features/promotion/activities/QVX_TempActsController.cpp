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
    , m_banner(context, PromotionBanner::WithoutItems::ShowNone)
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
    // The loading animation covers the page while any page of invitees is on its way.
    connect(&m_invites, &PagedListBase::stateChanged, this, [this] {
        if (!m_invites.isLoading())
            m_inviteHud.reset();
        else if (!m_inviteHud)
            m_inviteHud = this->context().hud.hold(this, PJProgressHUD::Loading);
    });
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
    if (const auto days = wholeNumber(activity["last_time"]))
        m_daysLeft = QString("%1天").arg(*days);
    if (activity["end_time"].isString())
        m_invites.refresh();
    if (const QJsonValue tasks = activity["task_list"]; tasks.isArray()) {
        // An entry that is no task keeps its place, so that the task under way is still the one counted.
        QList<LimitTaskModel> read;
        for (const QJsonValue task : tasks.toArray())
            read.append(fromJson<LimitTaskModel>(task).value_or(LimitTaskModel()));
        m_tasks.setItems(read);
    }
    m_showsHeader = activity["ad"].isObject();

    // Each picture leads where its own entry says: an entry without a picture is left out, not its link.
    std::optional<QList<VADModel>> adverts;
    if (const QJsonValue entries = activity["ads1"]; entries.isArray()) {
        adverts.emplace();
        for (const QJsonValue entry : entries.toArray()) {
            if (const VADModel advert = linkRecordOf(entry); entry.isObject() && advert.cover)
                adverts->append(advert);
        }
    }
    m_banner.show(adverts, wholeNumber(activity["ads1_seconds"]).value_or(kBannerSeconds));
}

} // namespace fenniq
