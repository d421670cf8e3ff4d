/*
 * Fills the creator centre from a single request made when the page loads, and leads on to the
 * works and the tip pages. An accepted answer is stored whole in `m_info`, from which the texts
 * and counts are worked out on each read, while the two rankings are copied into list models of
 * their own. Until then those texts and lists are empty.
 */
#include "features/creator/centre/QVX_AuthorCenterController.h"

#include "features/creator/centre/QVX_ShitAlert.h"
#include "features/creator/works/QVX_MyWorkController.h"
#include "service/api/UploadPageApi.h"

namespace fenniq {
namespace {

Roles<T5RankInfo> rankRoles()
{
    // A row without an amount shows an income of 0.
    return {{"nick", &T5RankInfo::nick},
            {"avatar", &T5RankInfo::avatar},
            {"income", [](const T5RankInfo &row) { return QString::number(row.amount_coins.value_or(0)); }}};
}

} // namespace

QVX_AuthorCenterController::QVX_AuthorCenterController(Context &context)
    : QVX_BaseViewController(context, "Creator/CreatorCentrePage")
    , m_topWeek(rankRoles())
    , m_topAll(rankRoles())
{
    connect(&services().userModel, &UserModel::userInfoChanged, this, &QVX_AuthorCenterController::changed);
}

void QVX_AuthorCenterController::viewDidLoad()
{
    requestWithHud(UploadPageApi::AuthorCenter(), [this](const Answer &answer) {
        // The answer must be both accepted and readable as a CenterInfo. Otherwise the refusal is
        // shown and `m_info` stays empty.
        if (const auto info = answer.as<CenterInfo>(); answer.ok() && info)
            fillCenterInfo(*info);
        else
            showToast(ToastKind::Error, answer.refusalText());
    });
}

void QVX_AuthorCenterController::viewWillAppear()
{
    // Called at every appearance; `showOnce` itself sees to it that the guide opens once in a run.
    QVX_ShitAlert::showOnce(context());
}

void QVX_AuthorCenterController::fillCenterInfo(const CenterInfo &info)
{
    // Stored before `changed` goes out, because the getters that the page then calls read it. A
    // ranking missing from the answer empties its list.
    m_info = info;
    m_topWeek.setItems(info.top_week.value_or(QList<T5RankInfo>()));
    m_topAll.setItems(info.top_all.value_or(QList<T5RankInfo>()));
    emit changed();
}

QString QVX_AuthorCenterController::levelText() const
{
    // A missing level compares as less than 0, so it gives no text, just as level 0 does. Level 3
    // gives "等级：LV3".
    return m_info && m_info->level > 0 ? QString("等级：LV%1").arg(*m_info->level) : QString();
}

QString QVX_AuthorCenterController::creatorsText() const
{
    return m_info ? QString("已有%1人").arg(m_info->total_creator.value_or(0)) : QString();
}

QStringList QVX_AuthorCenterController::counts() const
{
    QStringList counts;
    if (m_info) {
        // The order is a contract: the page passes a position in this list to `lvlSkip`. A missing
        // count becomes 0, so once there is an answer there are three entries.
        for (const auto &count : {m_info->count_up, m_info->count_checking, m_info->count_down})
            counts.append(QString::number(count.value_or(0)));
    }
    return counts;
}

void QVX_AuthorCenterController::lvlSkip(int count)
{
    // Positions start at 0 and the value passed on at 1: the middle count, position 1, opens the
    // works with 2.
    navigator().push<QVX_MyWorkController>(count + 1);
}

void QVX_AuthorCenterController::skipPage(Tip tip)
{
    // Without a host, the pages in the app open blank, and the browser opens nothing.
    const auto page = [&](const QString &name) {
        // The name becomes part of the path: "tigao" gives "/creator/tigao.html".
        return services().settings.creatorPage("/creator/" + name + ".html");
    };
    switch (tip) {
    case Editing:
        navigator().push(route::Web{page("jiqiao"), "剪辑创作技巧"});
        break;
    case Tools:
        // The tools are the one tip that opens outside the app, in the browser.
        services().platform.browser->open(page("gongju").toString());
        break;
    case Earning:
        navigator().push(route::Web{page("zhuanqian"), "如何利用视频盈利"});
        break;
    case Quality:
        navigator().push(route::Web{page("tigao"), "如何制作高质量视频"});
        break;
    }
}

} // namespace fenniq
