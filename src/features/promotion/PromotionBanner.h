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
    /// The banner shows no picture of the service's and has no list, so its tap leads to sharing: it invites
    /// the user to share.
    Q_PROPERTY(bool builtIn READ isBuiltIn NOTIFY changed)

public:
    /// What a list without items does to the pictures. Taps always follow the last list.
    enum class WithoutItems {
        KeepPictures, ///< The service's pictures stay as they are. Until one shows, the built-in one
                      ///< stands for a missing list, which is when its tap leads to sharing.
        ShowNone,     ///< The service's pictures go, and for want of any list the built-in one shows.
    };

    explicit PromotionBanner(Context &context, WithoutItems withoutItems = WithoutItems::KeepPictures);

    bool isBuiltIn() const { return m_covers.isEmpty() && !m_items; }

    void show(const std::optional<QList<VADModel>> &items, qint64 seconds);
    Q_INVOKABLE void openBannerLink(int index);

signals:
    void changed();

private:
    Context &m_context;
    const WithoutItems m_withoutItems;
    std::optional<QList<VADModel>> m_items;
    QStringList m_covers;
    qreal m_seconds = 0;
};

} // namespace fenniq
