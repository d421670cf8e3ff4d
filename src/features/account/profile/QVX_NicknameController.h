#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// Takes a new nick of one to eight characters and hands it to the page that opened it.
class QVX_NicknameController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString storedNick READ storedNick CONSTANT)
    Q_PROPERTY(bool canSave MEMBER m_canSave NOTIFY canSaveChanged)

public:
    using NameChangeHandler = std::function<void(const QString &nick)>;

    QVX_NicknameController(Context &context, NameChangeHandler nameChangeHandler);

    QString storedNick() const { return services().userModel.user().nick.value_or(QString()); }

    Q_INVOKABLE void textEdited(const QString &text);
    Q_INVOKABLE void save(const QString &text);

signals:
    void canSaveChanged();

private:
    const NameChangeHandler m_nameChangeHandler;
    bool m_canSave = true;
};

} // namespace fenniq
