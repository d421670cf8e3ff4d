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
    void showToast(ToastKind kind, const QString &text);

signals:
    /// `icon` names a bundled picture, or is empty.
    void toastRaised(const QString &icon, const QString &text);
};

} // namespace fenniq
