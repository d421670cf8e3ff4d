#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

struct Choice {
    QString title;
    std::function<void()> handler;
};

/// A few things to choose from, and "取消". Open it as a pop-up: it then closes with the page that asked. A
/// feature whose sheet has a look of its own names its view, which reads the same properties.
class ChoiceSheet : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    ChoiceSheet(Context &context, QList<Choice> choices, QString title = {},
                const QString &view = QStringLiteral("Ui/ChoiceSheetView"));

    QStringList titles() const;
    /// Closes the sheet, then runs that choice's handler.
    Q_INVOKABLE void choose(int index);

private:
    QList<Choice> m_choices;
    QString m_title;
};

} // namespace fenniq
