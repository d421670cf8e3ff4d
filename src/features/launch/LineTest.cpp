/*
 * Asks addresses one at a time in two stages: built-in lines until an answer yields a list, then
 * the lines of that list. The untried lines travel by value from callback to callback, so the
 * object holds no state about how far a run has come. Once a list has been read there is no return
 * to the built-in lines: if none of the listed ones is alive, the run ends in `exhausted`.
 */
#include "features/launch/LineTest.h"

#include "core/Cipher.h"
#include "core/Text.h"
#include "service/Services.h"
#include "service/api/LoginConfigApi.h"

namespace fenniq {
namespace {

constexpr qsizetype kMaxListedLines = 3;

std::optional<QStringList> listedLines(const Answer &answer, const QString &key)
{
    const QJsonValue plain = parseJson(aesDecrypt(answer.data.toString(), key).toUtf8());
    return fromJson<QStringList>(plain["api_urls"]);
}

/// Any text will do, even "not found"; but a server error is a gateway whose service is down.
bool isAlive(const Answer &answer)
{
    // A 404 with a text body passes; a 502 does not, nor does a 200 with an empty body.
    return answer.status < 500 && !utf8Text(answer.body).value_or(QString()).isEmpty();
}

} // namespace

void LineTest::start()
{
    pingBuiltInLine(m_services.settings.lines);
}

void LineTest::pingBuiltInLine(QStringList untried)
{
    if (untried.isEmpty()) {
        emit exhausted();
        return;
    }
    // `takeFirst` shortens `untried` before the lambda copies it, so the callback holds just the
    // lines still to try.
    const Request ping = LoginConfigApi::ping(untried.takeFirst(), m_services.settings.lineTestValue);
    m_services.sender.send(ping, this, [this, untried](const Answer &answer) {
        // A list that is read but empty counts as well, and ends the run at once.
        if (const auto listed = listedLines(answer, m_services.settings.lineListKey))
            pingListedLine(listed->mid(0, kMaxListedLines));
        else
            pingBuiltInLine(untried);
    });
}

void LineTest::pingListedLine(QStringList untried)
{
    if (untried.isEmpty()) {
        emit exhausted();
        return;
    }
    const QString line = untried.takeFirst();
    const Request ping = LoginConfigApi::ping(line, m_services.settings.lineTestValue);
    m_services.sender.send(ping, this, [this, line, untried](const Answer &answer) {
        if (isAlive(answer))
            emit found(line);
        else
            pingListedLine(untried);
    });
}

} // namespace fenniq
