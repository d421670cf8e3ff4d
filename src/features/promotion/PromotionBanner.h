#pragma once

#include "service/models/ConfigModels.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

struct Context;

/// The pictures of a page's carousel, and where they lead.
class PromotionBanner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Banners belong to controllers")
    Q_PROPERTY(QStringList covers MEMBER m_covers NOTIFY changed)
    Q_PROPERTY(qreal seconds MEMBER m_seconds NOTIFY changed)
    /// The service has sent no list, so the banner is an invitation to share.
    Q_PROPERTY(bool builtIn READ isBuiltIn NOTIFY changed)

public:
    explicit PromotionBanner(Context &context);

    bool isBuiltIn() const { return !m_items; }

    /// Without items, the pictures stay as they are.
    void show(const std::optional<QList<VADModel>> &items, qint64 seconds);
    Q_INVOKABLE void openBannerLink(int index);

signals:
    void changed();

private:
    Context &m_context;
    std::optional<QList<VADModel>> m_items;
    QStringList m_covers;
    qreal m_seconds = 0;
};

} // namespace fenniq
