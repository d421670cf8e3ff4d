#pragma once

#include "ui/paging/VCPageController.h"

namespace fenniq {

/// What the service finds for one keyword, in three tabs. Another search gets another page, so the answers
/// to two searches never meet.
class QVX_SearchDetailController : public fenniq::VCPageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString searchkey MEMBER m_searchkey CONSTANT)

public:
    QVX_SearchDetailController(Context &context, const QString &searchkey);

    Q_INVOKABLE void cancleAction() { emit cancelled(); }

signals:
    /// The user wants to leave the search altogether, and not just these results.
    void cancelled();

private:
    QString m_searchkey;
};

} // namespace fenniq
