#include "features/promotion/agent/QVX_DeleDetailController.h"

#include "core/Text.h"
#include "service/api/FindPageApi.h"

namespace fenniq {
namespace {

/// The amounts by level come as an object of texts, or as the JSON text of any object.
std::optional<QJsonObject> contributionsOf(const QJsonValue &value)
{
    if (value.isString())
        return toDictionary(value.toString());
    const QJsonObject object = value.toObject();
    const bool allTexts =
        std::all_of(object.begin(), object.end(), [](const QJsonValue &amount) { return amount.isString(); });
    return value.isObject() && allTexts ? std::optional(object) : std::nullopt;
}

QString earningsOf(const RankedAgent &agent)
{
    return agent.perf_total ? QString("¥%1").arg(*agent.perf_total) : QString();
}

} // namespace

QVX_DeleDetailController::QVX_DeleDetailController(Context &context)
    : PromotionController(context, "Promotion/AgentPage", FindPageApi::FindDelegate())
    , m_ranking(
          {{"name", &RankedAgent::agent_name}, {"avatar", &RankedAgent::avatar}, {"earnings", earningsOf}})
{
}

void QVX_DeleDetailController::fillData(const QJsonObject &record)
{
    // Each key counts only in the JSON type it is sent in; one of another type leaves its figure as it was.
    if (const auto level = wholeNumber(record["rebate_level"]); level >= 1 && level <= 5)
        m_level = int(*level);
    if (const auto total = wholeNumber(record["total_perf"]))
        m_total = amountText(total, "元");
    if (const auto rate = wholeNumber(record["rebate_ratio"]))
        m_rate = amountText(rate, "%");
    if (const auto amounts = contributionsOf(record["user_devote_rerf"])) {
        m_contributions.clear();
        for (int level = 1; level <= amounts->size(); ++level)
            m_contributions.append(
                fromJson<QString>(amounts->value(QString::number(level))).value_or(QString()));
    }
    if (const QJsonValue ranking = record["earnings_list"]; ranking.isArray()) {
        // Every entry is a row with its rank and medal, whatever it holds.
        QList<RankedAgent> agents;
        for (const QJsonValue agent : ranking.toArray()) {
            agents.append({.agent_name = jsonText(agent["agent_name"]),
                           .avatar = jsonText(agent["avatar"]),
                           .perf_total = wholeNumber(agent["perf_total"])});
        }
        m_ranking.setItems(agents);
    }
    emit changed();
}

} // namespace fenniq
