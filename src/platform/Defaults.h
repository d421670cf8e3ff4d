#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>

namespace fenniq {

/// Small values that outlive a run, in one owner-only JSON file. Every change is written at once.
class Defaults {
public:
    /// A missing or damaged file gives an empty store.
    explicit Defaults(QString path);

    /// Undefined when nothing is stored under `key`.
    QJsonValue value(const QString &key) const;
    /// The value, if it is a text.
    std::optional<QString> text(const QString &key) const;

    void setValue(const QString &key, const QJsonValue &value);
    /// No text removes the key.
    void setText(const QString &key, const std::optional<QString> &text);
    void remove(const QString &key);
    /// Several texts in one write of the file.
    void setTexts(const QList<std::pair<QString, std::optional<QString>>> &texts);

    /// False when the file exists but could not be read, which is not the same as holding nothing.
    bool isIntact() const { return m_isIntact; }

private:
    /// Whether that changed anything.
    bool store(const QString &key, const QJsonValue &value);
    void write() const;

    QString m_path;
    QJsonObject m_values;
    bool m_isIntact = true;
};

} // namespace fenniq
