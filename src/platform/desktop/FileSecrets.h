#pragma once

#include "platform/Defaults.h"
#include "platform/Secrets.h"

namespace fenniq {

/// Secrets in an owner-only file, for a profile folder and for desktops without a keychain. A secret is on
/// disk before the call returns: one that a crash lost would sign the user out or make a new device.
class FileSecrets final : public Secrets {
public:
    explicit FileSecrets(const QString &path)
        : m_file(path, Defaults::Writes::AtOnce)
    {
    }

    void open(const QStringList &, std::function<void(bool)> done) override { done(m_file.isIntact()); }
    std::optional<QString> text(const QString &key) const override { return m_file.text(key); }
    void setText(const QString &key, const std::optional<QString> &text) override
    {
        m_file.setText(key, text);
    }
    void setTexts(const QList<std::pair<QString, std::optional<QString>>> &texts) override
    {
        m_file.setTexts(texts);
    }

private:
    Defaults m_file;
};

} // namespace fenniq
