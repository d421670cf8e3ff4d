/*
 * Loads the VIP plans once as a single page, turns each into the roles of a card, and derives the
 * texts of the pay bar from the selected plan. Nothing derived is stored: the getters work from
 * selected() each time, and payBarChanged tells QML to read them all again. The same selected plan
 * goes to the pay sheet.
 */
#include "features/payments/purchase/QVX_VIPCenterController.h"

#include "features/payments/purchase/PaySheet.h"
#include "features/payments/records/QVX_ChargeRecsController.h"
#include "service/api/MinePageApi.h"

namespace fenniq {
namespace {

bool isReduced(const VIPItemModel &plan)
{
    // Prices of 100 and 80 make a plan reduced. Two missing prices are equal, so an empty plan is
    // not reduced and both extra lines stay blank.
    return plan.price != plan.true_price;
}

QString durationOf(const VIPItemModel &plan)
{
    const QString day = plan.day.value_or(QString());
    // A text with "永久" in it is replaced whole; any other gets the suffix, so "30天" becomes
    // "30天无限观影".
    return day.contains("永久") ? "永久有效" : day + "无限观影";
}

/// The benefits, each in its place. The service sends every caption under "video", whatever the type; a type
/// without an icon keeps the place blank.
QVariantList featuresOf(const VIPItemModel &plan)
{
    static const QHash<QString, QString> icons{{"video", "member_1.png"},
                                               {"comment", "member_2.png"},
                                               {"agent", "member_4.png"},
                                               {"user", "member_5.png"},
                                               {"help", "member_6.png"}};
    QVariantList features;
    for (const QJsonObject &entry :
         plan.jdata.value_or(featureModel()).feature.value_or(QList<QJsonObject>())) {
        const QString type = entry["type"].toString();
        // A "house" entry takes no place at all, unlike an unknown type: "video", "house",
        // "other", "user" give three places, the second of them blank.
        if (type == u"house")
            continue;
        const QString icon = icons.value(type);
        // The icon decides the caption too: without an icon the caption is dropped even if the
        // entry has one.
        const QString caption =
            icon.isEmpty() ? QString() : fromJson<QString>(entry["video"]).value_or(QString());
        features.append(QVariantMap{{"icon", icon}, {"caption", caption}});
    }
    return features;
}

Roles<VIPItemModel> planRoles()
{
    return {{"title", &VIPItemModel::title},
            {"duration", durationOf},
            {"price", [](const VIPItemModel &plan) { return QString::number(plan.true_price.value_or(0)); }},
            {"listPrice", [](const VIPItemModel &plan) { return QString::number(plan.price.value_or(0)); }},
            {"features", featuresOf}};
}

} // namespace

// Every answer selects row 0 again. The row is often 0 already, but the signal that select() sends
// is still needed, since the plan behind that row may be new.
QVX_VIPCenterController::QVX_VIPCenterController(Context &context)
    : QVX_BaseViewController(context, "Payments/VipCentrePage")
    , m_payItems(context,
                 {.request = [](int, int) { return MinePageApi::VIPList(1); },
                  .end = Paging::End::FirstPage,
                  .misread = Paging::Misread::DropPage,
                  .recordsKey = "plans",
                  .onAnswer = [this](const Answer &, int) { select(0); }},
                 planRoles())
{
}

QString QVX_VIPCenterController::period() const
{
    // The plan's color number picks the unit, so 2 gives "/月"; a number outside the table gives an
    // empty text.
    static const QHash<qint64, QString> units{{1, "/日"}, {2, "/月"}, {3, "/季"}, {4, "/年"}, {5, "/永久"}};
    return units.value(selected().color);
}

QString QVX_VIPCenterController::coinLine() const
{
    const VIPItemModel plan = selected();
    if (!isReduced(plan))
        return {};
    const QString remark = plan.coin_remark.value_or(QString());
    // The service's own remark wins; without one, a plan of 300 coins reads "金币支付300金币".
    return remark.isEmpty() ? QString("金币支付%1金币").arg(plan.coins.value_or(0)) : remark;
}

QString QVX_VIPCenterController::discountLine() const
{
    const VIPItemModel plan = selected();
    return isReduced(plan) ? plan.title.value_or(QString()) + "  限时折扣" : QString();
}

void QVX_VIPCenterController::select(int row)
{
    m_selRow = row;
    // Sent even when the row stays the same, because the load relies on it to refresh the bar.
    emit payBarChanged();
}

void QVX_VIPCenterController::gozhifuClick()
{
    PaySheet::show(context(), Goods::plan(selected()));
}

void QVX_VIPCenterController::jlClick()
{
    navigator().push<QVX_ChargeRecsController>();
}

} // namespace fenniq
