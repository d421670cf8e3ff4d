#include "features/featured/search/QVX_SearchMainController.h"

#include "features/featured/search/QVX_SearchDetailController.h"
#include "service/api/HomePageApi.h"

namespace fenniq {
namespace {

QString heatText(const SearchHotTag &tag)
{
    const qint64 heat = tag.hot_degree.value_or(0);
    return heat <= 10'000 ? QString("热度%1").arg(heat)
                          : QString("热度%1W").arg(double(heat) / 10'000, 0, 'f', 1);
}

} // namespace

QVX_SearchMainController::QVX_SearchMainController(Context &context)
    : QVX_BaseViewController(context, "Featured/SearchPage")
    , m_history(*services().platform.defaults)
    , m_hotKeys({{"name", &SearchHotTag::name}, {"heatText", heatText}})
{
}

void QVX_SearchMainController::submitSearchText(const QString &text)
{
    if (text.isEmpty())
        showToast(ToastKind::Error, "请输入搜索内容");
    else
        search(text);
}

/// A row can name the empty text, as a hot keyword without a name does; that is searched for too.
void QVX_SearchMainController::search(const QString &keyword)
{
    m_history.add(keyword);
    const auto *results = navigator().pushAtOnce<QVX_SearchDetailController>(keyword);
    connect(results, &QVX_SearchDetailController::cancelled, this, &QVX_SearchMainController::close);
}

void QVX_SearchMainController::deleteHistoryItem(int row)
{
    m_history.removeAt(row);
    emit historyChanged();
}

void QVX_SearchMainController::deleteSearchHistory()
{
    m_history.clear();
    emit historyChanged();
}

void QVX_SearchMainController::loadHotKeys()
{
    request(HomePageApi::SearchHotTags(), [this](const Answer &answer) {
        if (!answer.accepted()) {
            showToast(ToastKind::Error, answer.refusalText());
            return;
        }
        // An entry that can't be read keeps its row, so that the others keep their ranks.
        for (const QJsonValue entry : answer.data.toArray())
            m_hotKeys.append(fromJson<SearchHotTag>(entry).value_or(SearchHotTag()));
    });
}

} // namespace fenniq
