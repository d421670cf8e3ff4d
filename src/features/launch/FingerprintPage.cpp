#include "features/launch/FingerprintPage.h"

#include "core/Files.h"
#include "core/Text.h"
#include "platform/Defaults.h"
#include "service/StoredKeys.h"

#include <QJSEngine>
#include <QUuid>

namespace fenniq {

QString FingerprintPage::run(Defaults &defaults)
{
    const QString stored = defaults.value(DefaultsKey::kUserWebPrint).toString();
    FingerprintPage page(stored.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : stored);

    QJSEngine engine;
    QJSEngine::setObjectOwnership(&page, QJSEngine::CppOwnership);
    engine.globalObject().setProperty("host", engine.newQObject(&page));
    const QString html = QString::fromUtf8(readFile(":/launch/question.html").value_or(QByteArray()));
    const QString script = html.section("<script>", 1).section("</script>", 0, 0);
    if (script.isEmpty() || engine.evaluate(script).isError())
        qWarning("The fingerprint page did not run");

    defaults.setTexts(
        {{DefaultsKey::kWebPrint, page.m_fingerprint}, {DefaultsKey::kUserWebPrint, page.m_fingerprint}});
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
    m_fingerprint = message["f"].toString(m_fingerprint);
}

} // namespace fenniq
