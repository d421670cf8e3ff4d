#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// A notice card with one free text.
class QVX_TryOverAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use show()")
    Q_PROPERTY(QString summary MEMBER m_summary CONSTANT)

public:
    /// Replaces the notice that is up, if any.
    static void show(Context &context, const QString &text);

    QVX_TryOverAlert(Context &context, QString text);

private:
    QString m_summary;
};

} // namespace fenniq
