#pragma once

#include "core/Text.h"
#include "service/Answer.h"

/// How the plain answers of the chunk-upload server are read.
namespace fenniq::ChunkServer {

/// An error page is no answer, whatever it says.
inline bool answered(const Answer &answer)
{
    return !answer.failed() && answer.status >= 200 && answer.status < 300;
}

/// Whether the server has the file or chunk that was checked; nothing when it did not say.
inline std::optional<bool> has(const Answer &check)
{
    const QJsonValue body = parseJson(check.body);
    if (!answered(check) || !body.isObject())
        return std::nullopt;
    return body["ifExist"].toInteger(1) != 0;
}

inline bool stored(const Answer &chunkUpload)
{
    return answered(chunkUpload) && chunkUpload.body == "ok";
}

} // namespace fenniq::ChunkServer
