#pragma once

#include <QJsonObject>
#include <QString>
#include <QThreadPool>

#include <mutex>
#include <optional>
#include <utility>

namespace fenniq {

/// Small values that outlive a run, in one owner-only JSON file. Every change is written, whole and in order.
class Defaults {
public:
    enum class Writes {
        /// On a thread of its own, so that no change waits for the disk. All are on disk once the store is
        /// gone.
        Aside,
        /// Before the change returns.
        AtOnce,
    };

    /// A missing or damaged file gives an empty store.
    explicit Defaults(QString path, Writes writes = Writes::Aside);
    ~Defaults();
    Defaults(const Defaults &) = delete;
    Defaults &operator=(const Defaults &) = delete;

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
    void write();
    void save(const QJsonObject &values) const;

    QString m_path;
    QJsonObject m_values;
    bool m_isIntact = true;
    Writes m_writes;
    /// The values that a queued write takes, when one is queued.
    std::optional<QJsonObject> m_unwritten;
    std::mutex m_unwrittenMutex;
    QThreadPool m_writer; ///< Last, so that it is done before the rest goes.
};

} // namespace fenniq
