#include "platform/desktop/KeychainSecrets.h"

#include "core/Files.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QLibrary>

#include <qt6keychain/keychain.h>

namespace fenniq {
namespace {

const QString kService = QStringLiteral("Fenniq");
const QString kProbeKey = QStringLiteral("UnlockProbe");

bool isAnswered(const QKeychain::Job *job)
{
    return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

} // namespace

KeychainSecrets::KeychainSecrets(QString markPath)
    : m_markPath(std::move(markPath))
{
}

// QtKeychain reports a missing keychain and a broken one with the same error, so the bus is asked instead.
bool KeychainSecrets::isOffered()
{
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QStringList names = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    // It reaches the freedesktop service through libsecret, which it loads only if that is installed.
    return (names.contains("org.freedesktop.secrets") && QLibrary("secret-1", 0).load())
           || names.contains("org.kde.kwalletd5");
}

void KeychainSecrets::open(const QStringList &keys, std::function<void(bool)> done)
{
    const Done finish = [this, done](bool isReadable) {
        done(isReadable && (QFile::exists(m_markPath) || writeFile(m_markPath, {})));
    };
    read(keys, [this, keys, finish](bool isReadable) {
        if (!isReadable || m_texts.size() == keys.size())
            return finish(isReadable);
        // A keychain that the user leaves locked answers "not found", just as an empty one does. Only a write
        // tells them apart, and as the user may unlock it for that write, the keys are read again afterwards.
        write(kProbeKey, "1", [this, keys, finish](bool isUnlocked) {
            if (!isUnlocked)
                return finish(false);
            setText(kProbeKey, std::nullopt);
            read(keys, finish);
        });
    });
}

std::optional<QString> KeychainSecrets::text(const QString &key) const
{
    return m_texts.contains(key) ? std::optional(m_texts.value(key)) : std::nullopt;
}

void KeychainSecrets::setText(const QString &key, const std::optional<QString> &text)
{
    if (text)
        m_texts.insert(key, *text);
    else
        m_texts.remove(key);
    write(key, text, [key](bool succeeded) {
        if (!succeeded)
            qWarning("Cannot write %s to the keychain", qUtf8Printable(key));
    });
}

void KeychainSecrets::read(QStringList keys, const Done &done)
{
    if (keys.isEmpty())
        return done(true);
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(keys.takeFirst());
    QObject::connect(job, &QKeychain::Job::finished, &m_lifetime, [this, job, keys, done] {
        if (!isAnswered(job))
            return done(false);
        if (job->error() == QKeychain::NoError)
            m_texts.insert(job->key(), job->textData());
        read(keys, done);
    });
    job->start();
}

void KeychainSecrets::write(const QString &key, const std::optional<QString> &text, const Done &done)
{
    QKeychain::Job *job = nullptr;
    if (text) {
        auto *writing = new QKeychain::WritePasswordJob(kService);
        writing->setTextData(*text);
        job = writing;
    } else {
        job = new QKeychain::DeletePasswordJob(kService);
    }
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, &m_lifetime, [job, done] { done(isAnswered(job)); });
    job->start();
}

} // namespace fenniq
