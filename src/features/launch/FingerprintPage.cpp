/*
 * Runs the bundled page's script on a pool thread and stores what it posts back. The page object
 * lives only inside `runScript`, where the script reaches it as `host`. Its one field starts as
 * the identifier and is overwritten by a posted message, so a script that fails or posts nothing
 * leaves the identifier as the result.
 */
#include "features/launch/FingerprintPage.h"

#include "core/Files.h"
#include "core/Text.h"
#include "platform/Defaults.h"
#include "service/StoredKeys.h"

#include <QJSEngine>
#include <QUuid>
#include <QtConcurrent>

namespace fenniq {

QFuture<QString> FingerprintPage::run(Defaults &defaults, QObject *context)
{
    const QString stored = defaults.value(DefaultsKey::kUserWebPrint).toString();
    // The fingerprint of the last run is the identifier of the next, so a fresh UUID is made only
    // while none is stored.
    const QString installationId = stored.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : stored;
    QFuture<QString> script = QtConcurrent::run(&FingerprintPage::runScript, installationId);
    // Not the future that is returned: waiting for this one on the same thread would never end.
    script.then(context, [&defaults](const QString &fingerprint) {
        defaults.setTexts({{DefaultsKey::kWebPrint, fingerprint}, {DefaultsKey::kUserWebPrint, fingerprint}});
    });
    return script;
}

QString FingerprintPage::runScript(const QString &installationId)
{
    FingerprintPage page(installationId);

    QJSEngine engine;
    // The page is on the stack, so the engine's garbage collector must never delete it.
    QJSEngine::setObjectOwnership(&page, QJSEngine::CppOwnership);
    engine.globalObject().setProperty("host", engine.newQObject(&page));
    const QString html = QString::fromUtf8(readFile(":/launch/question.html").value_or(QByteArray()));
    // Takes the text between the first "<script>" and the next "</script>". A missing file or tag
    // gives an empty string, which only leads to the warning.
    const QString script = html.section("<script>", 1).section("</script>", 0, 0);
    if (script.isEmpty() || engine.evaluate(script).isError())
        qWarning("The fingerprint page did not run");
    return page.m_fingerprint;
}

QString FingerprintPage::btoa(const QString &text) const
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

void FingerprintPage::postMessage(const QString &channel, const QString &body)
{
    if (channel == "zrprint")
        receiveFingerprint(body);
}

void FingerprintPage::receiveFingerprint(const QString &body)
{
    const QJsonValue message =
        parseJson(QByteArray::fromBase64(body.toLatin1(), QByteArray::Base64UrlEncoding));
    // The present value is the default, so a message without a string under `f` changes nothing.
    m_fingerprint = message["f"].toString(m_fingerprint);
}

} // namespace fenniq
