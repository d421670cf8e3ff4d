#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

enum class ToastKind { Success, Info, Error, Warning, Forbidden, Plain };

/// The app's toasts: a line of text under an icon, gone after two seconds.
class PJAlert : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the context")

public:
    /// An empty text, such as the message of an answer that has none, shows nothing.
    void showToast(ToastKind kind, const QString &text)
    {
        if (!text.isEmpty())
            emit toastRaised(int(kind), text);
    }

signals:
    void toastRaised(int kind, const QString &text);
};

} // namespace fenniq
