#pragma once

#include "service/models/Mapper.h"

namespace fenniq {

/// What came of a request: the service's {"code", "data", "message"} with "data" decrypted, or a failure.
struct Answer {
    /// An answer arrived that the caller can read. For the service that takes HTTP status 200 and a JSON
    /// object; a plain answer counts whatever its status and body.
    bool isUsable = false;
    int status = 0;    ///< The HTTP status; 0 when no whole answer arrived.
    QByteArray body{}; ///< As received.

    std::optional<qint64> code{};            ///< Absent unless sent as a whole number: "200" is not 200.
    QJsonValue data = QJsonValue::Undefined; ///< Undefined when absent, which is not the same as null.
    QString message{};

    /// No usable answer; there is no message from the service to show.
    bool failed() const { return !isUsable; }
    /// The service did as it was asked.
    bool ok() const { return isUsable && code == 200; }
    /// As `ok`, for the requests that the service also refuses with code 200 and a "data" of null.
    bool accepted() const { return ok() && !data.isNull(); }
    /// The service has signed this device out, which the sign-out alert tells the user.
    bool signsOut() const { return code == 403; }
    /// What to tell the user of a refusal: `message`, unless that is only the stock word of a code 200, or
    /// the answer signs the device out: no text is to lie over the alert that says so.
    QString refusalText() const
    {
        return signsOut() || (ok() && message == u"success") ? QString() : message;
    }

    /// `data` as a model (or as anything else that `fromJson` reads).
    template <typename Model>
    std::optional<Model> as() const
    {
        return fromJson<Model>(data);
    }

    /// The array `data` as a list of models.
    template <typename Model>
    QList<Model> listOf() const
    {
        return listFromJson<Model>(data);
    }

    /// The array under `key` of the object `data`; for a page of a list that key is "data".
    template <typename Model>
    QList<Model> listOf(const QString &key) const
    {
        return listFromJson<Model>(data[key]);
    }
};

} // namespace fenniq
