#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The desktop's stand-in for a system share sheet: shows a text and offers to copy it.
class ShareSheet : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)

public:
    ShareSheet(Context &context, QString text);

    Q_INVOKABLE void copy();

private:
    QString m_text;
};

} // namespace fenniq
