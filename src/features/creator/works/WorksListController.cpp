/*
 * One controller serves all three shelves. The shelf is fixed at construction, where it picks the
 * word sent with each request and the texts of the rows, and it decides whether a tap may play a
 * work.
 */
#include "features/creator/works/WorksListController.h"

#include "core/Formats.h"
#include "service/api/UploadPageApi.h"
#include "ui/alerts/QVX_TryOverAlert.h"

namespace fenniq {
namespace {

using Shelf = WorksListController::Shelf;
using Work = CheckVideoModel;

// The same value is the index of "未通过" in `statusText`, so the two must change together.
constexpr qint64 kRejected = 2;

QString statusType(Shelf shelf)
{
    return shelf == Shelf::On ? "up" : shelf == Shelf::Review ? "check" : "down";
}

QString statusText(Shelf shelf, const Work &work)
{
    // `value` gives an empty text for an index outside the list. A work without `check` becomes -1
    // and shows no status.
    if (shelf == Shelf::Review)
        return QStringList{"未审核", "审核中", "未通过"}.value(work.check.value_or(-1));
    return shelf == Shelf::On ? "上架中" : "已下架";
}

// The roles that need the shelf get it bound in, as a role is only handed the work. Missing
// numbers show as 0.
Roles<Work> workRoles(Shelf shelf)
{
    return {
        {"cover", &Work::cover},
        {"title", &Work::title},
        {"priceText", [](const Work &work) { return QString("%1金币").arg(work.coins.value_or(0)); }},
        {"incomeText",
         [](const Work &work) { return QString("总收益：%1元").arg(work.income.value_or("0")); }},
        {"buyersText",
         [](const Work &work) { return QString("购买人数：%1人").arg(work.total_buy.value_or(0)); }},
        {"likeText", [](const Work &work) { return formatCount(work.like.value_or(0)); }},
        {"statusText", std::bind_front(statusText, shelf)},
        {"rejected", [shelf](const Work &work) { return shelf == Shelf::Review && work.check == kRejected; }},
    };
}

} // namespace

// A record that can't be read becomes an empty work and so keeps its row. Having no id, that row
// can't be played.
WorksListController::WorksListController(Context &context, Shelf shelf)
    : QVX_BaseViewController(context, "Creator/WorksList")
    , m_shelf(shelf)
    , m_works(context, {.request = std::bind_front(UploadPageApi::VideoList, statusType(shelf))},
              workRoles(shelf),
              [](const QJsonValue &record) { return fromJson<Work>(record).value_or(Work()); })
{
}

void WorksListController::playWork(int row)
{
    const Work *work = m_works.at(row);
    if (isPlayable() && work && work->id)
        navigator().presentAtOnce(
            route::VideoPager{.videos = {{.id = work->id, .cover = work->cover, .mu = work->mu}}});
}

void WorksListController::showRejectReason(int row)
{
    // A row outside the list gives null. A work without a reason still opens the alert, with an
    // empty text.
    if (const Work *work = m_works.at(row))
        QVX_TryOverAlert::show(context(), work->reject_reason.value_or(QString()));
}

} // namespace fenniq
