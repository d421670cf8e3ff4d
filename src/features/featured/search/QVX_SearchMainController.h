#pragma once

#include "features/featured/search/SearchHistory.h"
#include "service/models/VideoModels.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// Where a search starts: the field, the user's earlier keywords and the service's hot ones.
class QVX_SearchMainController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its route")
    Q_PROPERTY(QStringList historySearchs READ historySearchs NOTIFY historyChanged)
    /// Rows with a `name` and a `heatText`.
    Q_PROPERTY(fenniq::ListModelBase *hotKeys READ hotKeys CONSTANT)

public:
    explicit QVX_SearchMainController(Context &context);

    QStringList historySearchs() const { return m_history.entries(); }
    ListModelBase *hotKeys() { return &m_hotKeys; }

    Q_INVOKABLE void submitSearchText(const QString &text);
    /// Notes the keyword as it is and shows its results. An empty one does nothing.
    Q_INVOKABLE void search(const QString &keyword);
    Q_INVOKABLE void deleteHistoryItem(int row);
    Q_INVOKABLE void deleteSearchHistory();

signals:
    void historyChanged();

private:
    void viewDidLoad() override { loadHotKeys(); }
    void viewWillAppear() override { emit historyChanged(); }

    void loadHotKeys();

    SearchHistory m_history;
    ListModel<SearchHotTag> m_hotKeys;
};

} // namespace fenniq
