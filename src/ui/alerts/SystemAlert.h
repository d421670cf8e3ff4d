#pragma once

#include "service/models/UserModels.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The system notices, side by side; a drag turns to the next.
class SystemAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the alert manager")
    Q_PROPERTY(QStringList messages MEMBER m_messages CONSTANT)
    Q_PROPERTY(int currentIndex MEMBER m_currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString title READ title NOTIFY currentIndexChanged)

public:
    SystemAlert(Context &context, const QList<SystemDDMsgModel> &notices);

    QString title() const;

    /// A drag has ended `distance` points to the right of where it began.
    Q_INVOKABLE void pageAfterDrag(qreal distance);

signals:
    void currentIndexChanged();

private:
    QStringList m_messages;
    int m_currentIndex = 0;
    bool m_hasTurned = false; ///< The counter shows from the first drag on.
};

} // namespace fenniq
