#pragma once

#include "features/account/tags/FlavourTag.h"
#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QSet>

namespace fenniq {

/// All flavour tags, to collect from.
class QVX_MoreKWController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *kws READ kws CONSTANT)

public:
    /// Gets the tag for which the user wants to give up a collected one, just before this page closes.
    using ReplaceHandler = std::function<void(const QString &tagId)>;

    QVX_MoreKWController(Context &context, ReplaceHandler replaceHandler);

    PagedListBase *kws() { return &m_kws; }

    Q_INVOKABLE void openTag(int row);
    Q_INVOKABLE void toggleCollect(int row);

private:
    void viewDidLoad() override { m_kws.refresh(); }
    void setCollected(const QString &id, bool collected);
    void offerReplacement(const QString &id);

    PagedList<FlavourTag> m_kws;
    const ReplaceHandler m_replaceHandler;
    QSet<QString> m_toggling;
};

} // namespace fenniq
