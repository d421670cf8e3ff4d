/*
 * Builds the lookup of the public address and takes the JSON object out of the script that answers
 * it.
 */
#include "service/api/PublicAddressApi.h"

#include "core/Text.h"

namespace fenniq::PublicAddressApi {

Request lookUp(const QString &host)
{
    return {.host = Request::Host::Given,
            .address = host,
            .path = "/cityjson",
            .method = Request::Method::Get,
            .query = {{"ie", "utf-8"}},
            .sendsToken = false,
            .isAnswerPlain = true,
            .timeout = std::chrono::seconds(10),
            .deadline = limits::kPublicAddressDeadline,
            .answerBytes = limits::kSmallAnswerBytes};
}

std::optional<PublicAddress> read(const Answer &answer)
{
    // A body that is not valid UTF-8 becomes an empty text, which then fails the test for a brace.
    const QString script = utf8Text(answer.body).value_or(QString());
    const qsizetype start = script.indexOf(u'{');
    if (start < 0 || script.contains("<head>"))
        return std::nullopt;
    // Keeps what lies between the first brace and the next semicolon: `var a = {"cname": "X"};`
    // gives `{"cname": "X"}`.
    return fromJson<PublicAddress>(parseJson(script.sliced(start).section(u';', 0, 0).toUtf8()));
}

} // namespace fenniq::PublicAddressApi
