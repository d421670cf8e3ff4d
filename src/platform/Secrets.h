#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace fenniq {

/// The texts that give access to the account. They are read once, because a keychain may take its time or ask
/// the user; after that, reading is immediate and writing goes on in the background.
class Secrets {
public:
    virtual ~Secrets() = default;

    /// Reads `keys` and tells whether the store could be read, perhaps before returning. A store that is
    /// locked or damaged is not an empty one: nothing may be written to it.
    virtual void open(const QStringList &keys, std::function<void(bool isReadable)> done) = 0;

    virtual std::optional<QString> text(const QString &key) const = 0;
    /// No text removes the key.
    virtual void setText(const QString &key, const std::optional<QString> &text) = 0;
    /// Several texts, in one write where the store can.
    virtual void setTexts(const QList<std::pair<QString, std::optional<QString>>> &texts)
    {
        for (const auto &[key, text] : texts)
            setText(key, text);
    }
};

} // namespace fenniq
