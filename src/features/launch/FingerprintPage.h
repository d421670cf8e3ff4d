#pragma once

#include <QFuture>
#include <QObject>

namespace fenniq {

class Defaults;

/// Runs the script of the bundled page "question.html", which posts the fingerprint that the service asks of
/// a device. That is a random value for each installation. The script runs in a bare JavaScript engine, as a
/// browser engine would double the time to launch, and on a thread of its own, as making even that engine
/// takes the interface some milliseconds.
class FingerprintPage final : public QObject {
    Q_OBJECT

public:
    /// The fingerprint, which is stored under both of its keys on `context`'s thread once the script is done,
    /// whatever the script did. `defaults` must outlive `context`.
    static QFuture<QString> run(Defaults &defaults, QObject *context);

    // What the script knows as `host`.
    Q_INVOKABLE QString installationId() const { return m_fingerprint; }
    Q_INVOKABLE QString btoa(const QString &text) const;
    Q_INVOKABLE void postMessage(const QString &channel, const QString &body);

private:
    explicit FingerprintPage(QString installationId)
        : m_fingerprint(std::move(installationId))
    {
    }

    static QString runScript(const QString &installationId);
    void receiveFingerprint(const QString &body);

    QString m_fingerprint;
};

} // namespace fenniq
