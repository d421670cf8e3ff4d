/*
 * Fills the discover page from one service record and supplies the fixed table of commission
 * rates. fillData replaces the whole model, hands the banner its ads and emits changed, so that
 * the amounts are read again. The bands and rates are static and don't depend on the record.
 */
#include "features/promotion/discover/QVX_CommissionController.h"

#include "features/promotion/agent/QVX_DeleDetailController.h"
#include "features/promotion/share/QVX_InviteRecsAlert.h"
#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

// Each percent belongs to the entry of bands() at the same position, so both must keep eight
// entries in one order: 普通 at 2000~5000 is the third, 9%.
struct Grade {
    const char *title;
    int percents[8];
};

// The service sends no rates.
constexpr Grade kGrades[] = {
    {"普通", {5, 7, 9, 11, 13, 15, 18, 21}},    {"白银", {7, 9, 11, 13, 15, 18, 21, 27}},
    {"黄金", {9, 11, 13, 15, 18, 21, 27, 30}},  {"铂金", {11, 13, 15, 18, 21, 27, 30, 33}},
    {"钻石", {13, 15, 18, 21, 27, 30, 33, 37}},
};

} // namespace

QVX_CommissionController::QVX_CommissionController(Context &context)
    : PromotionController(context, "Promotion/DiscoverPage", FindPageApi::FindConfig())
    , m_banner(context)
{
    // The count from the user's record stands in until fillData replaces the model.
    m_model.invite_people = services().userModel.user().invite;
    connect(&services().session, &Session::kUserLoginSuccessfully, this, &PromotionController::load);
}

QStringList QVX_CommissionController::bands()
{
    return {"0~1000",    "1000~2000", "2000~5000", "5000~1.0w",
            "1.0w~2.0w", "2.0w~4.0w", "4.0w~7.0w", " 7.0w~10.0w"};
}

QVariantList QVX_CommissionController::rates()
{
    QVariantList rows;
    for (const Grade &grade : kGrades) {
        QStringList cells;
        for (const int percent : grade.percents)
            cells.append(amountText(percent, "%"));
        rows.append(QVariantMap{{"title", grade.title}, {"cells", cells}});
    }
    return rows;
}

void QVX_CommissionController::goDele()
{
    navigator().push<QVX_DeleDetailController>();
}

void QVX_CommissionController::alertRec()
{
    navigator().popup<QVX_InviteRecsAlert>();
}

void QVX_CommissionController::fillData(const QJsonObject &record)
{
    m_model = fromJson<FindPageModel>(record).value();
    m_banner.show(m_model.ads1, m_model.ads1_seconds.value_or(0));
    emit changed();
}

} // namespace fenniq
