#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace fenniq::demo {

/// The servers that the demo service stands in for. Each has its own port, and so its own origin.
/// The servers, each on a port of its own. `Pages` serves the web pages that the client finds by its
/// settings.
enum class Host { Api, Pictures, Videos, Uploads, Pages };

/// A request as it arrived.
struct Received {
    Host host = Host::Api;
    QString method;
    QString path;
    QHash<QString, QString> headers; ///< By lower-case name.
    QByteArray body;
    QJsonObject parameters;           ///< The decrypted "data", or else the query and form fields as texts.
    QHash<QString, QByteArray> files; ///< The file parts of a multipart form, by part name.
    std::optional<QString> handshake;
    bool undecryptable = false; ///< The body had a "data" that is no encrypted JSON object.
};

/// A JSON answer before it is written, kept apart so that faults can still change its members.
struct Envelope {
    int code = 200;
    QJsonValue data = {};
    QString message = "success";
    QJsonObject extra = {}; ///< Further top-level members.
};

struct Reply {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body = {};
    std::optional<Envelope> envelope = {}; ///< Becomes the body when the reply is sent.

    /// When set, only this many bytes of the body are sent. Then `atBreak` runs, and the rest follows
    /// only if it returns true.
    std::optional<qsizetype> breakAfter = {};
    std::function<bool()> atBreak = {};
    /// When set, the body goes out one byte at a time, each once this has returned true.
    std::function<bool()> beforeEachByte = {};
    /// When set, the body is this many bytes of an unfinished JSON text in place of `body`, made while it
    /// is sent, and its length is not announced.
    std::optional<qint64> madeOnTheFly = {};
    /// The body made on the fly goes out gzip-compressed, as "Content-Encoding: gzip".
    bool isGzipped = false;

    static Reply bytes(QByteArray type, QByteArray body) { return {200, std::move(type), std::move(body)}; }
    static Reply json(Envelope envelope) { return {.envelope = std::move(envelope)}; }
    static Reply error(int status) { return {.status = status}; }
    /// The file's content, or 404.
    static Reply file(QByteArray type, const QString &path);
};

/// Patterns are a whole path, or the start of one followed by "*".
bool matches(const QString &pattern, const QString &path);

} // namespace fenniq::demo
