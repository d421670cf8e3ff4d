/*
 * Loads the level centre's record when the page opens, feeds its rule table to a list and lets the
 * user apply to be a creator. Applying compares the published works with the required number: too
 * few lead to the upload page, enough send the application.
 */
#include "features/account/level/QVX_LvlCenterController.h"

#include "service/api/UploadPageApi.h"

namespace fenniq {
namespace {

// Gives one table row of five cells. A rule with level 2, 3 videos a day, a ratio of 40 and 5
// extra reads LV2, the coin text, 3部, 40% and 5. Without those last three fields it reads 2部, 30%
// and 0.
QStringList cellsOf(const LvlRule &rule)
{
    return {rule.level == 0 ? "未认证" : QString("LV%1").arg(rule.level.value_or(0)),
            rule.coin_desc.value_or(QString()), QString::number(rule.day_max_video.value_or(2)) + "部",
            QString::number(rule.commission_ratio.value_or(30)) + "%",
            QString::number(rule.day_addon_num.value_or(0))};
}

} // namespace

QVX_LvlCenterController::QVX_LvlCenterController(Context &context)
    : QVX_BaseViewController(context, "Account/LevelCentrePage")
    , m_rules(Roles<LvlRule>{{"cells", cellsOf}})
{
}

QString QVX_LvlCenterController::worksText() const
{
    const QString text = QString("作品数量 %1").arg(published());
    // With 3 works out of 5 an applicant reads 3/5, a creator just 3.
    return isCreator() ? text : text + "/" + QString::number(required());
}

void QVX_LvlCenterController::loadLevelCenter()
{
    requestWithHud(UploadPageApi::LvlCenter(), [this](const Answer &answer) {
        // An answer without an object as its data counts as refused, so the record and the rules
        // stay as they were.
        if (!answer.ok() || !answer.data.isObject())
            return showToast(ToastKind::Error, answer.refusalText());
        m_centre = *answer.as<LvlCenter>();
        m_rules.setItems(m_centre.rule_table.value_or(QList<LvlRule>()));
        emit changed();
    });
}

void QVX_LvlCenterController::applyAction()
{
    if (published() < required()) {
        showToast(ToastKind::Success, QString("需要上传共%1部视频").arg(required()));
        navigator().push(route::UploadSelection{});
    } else if (!m_application.isPending()) {
        // The handle is kept so that another tap sends no second application while this one is
        // pending.
        m_application = requestWithHud(UploadPageApi::ApplyCreator(), [this](const Answer &answer) {
            if (answer.ok() && answer.data.isObject())
                showToast(ToastKind::Success, fromJson<QString>(answer.data["msg"]).value_or(QString()));
            else
                showToast(ToastKind::Error, answer.refusalText());
        });
    }
}

} // namespace fenniq
