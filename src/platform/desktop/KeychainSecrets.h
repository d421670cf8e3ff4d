#pragma once

#include "platform/Secrets.h"

#include <QHash>
#include <QObject>

namespace fenniq {

/// Secrets in the desktop's keychain, one entry for each key.
class KeychainSecrets final : public Secrets {
public:
    /// The file `markPath` is made once the keychain is in use, for later runs to see.
    explicit KeychainSecrets(QString markPath);

    /// Whether this desktop runs a keychain or can start one.
    static bool isOffered();

    void open(const QStringList &keys, std::function<void(bool)> done) override;
    std::optional<QString> text(const QString &key) const override;
    void setText(const QString &key, const std::optional<QString> &text) override;

private:
    using Done = std::function<void(bool succeeded)>;

    void read(QStringList keys, const Done &done);
    void write(const QString &key, const std::optional<QString> &text, const Done &done);

    QString m_markPath;
    QHash<QString, QString> m_texts;
    QObject m_lifetime; ///< Keychain jobs outlive this object; their results must not reach it then.
};

} // namespace fenniq
