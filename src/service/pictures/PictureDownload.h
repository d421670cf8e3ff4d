#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <functional>

namespace fenniq {

class ReplyBody;

/// One transfer of a picture file, capped in size and aborted when the object goes.
class PictureDownload {
public:
    /// The header that the service's picture hosts ask for; none when the name is empty.
    struct Header {
        QByteArray name;
        QByteArray value;
    };
    /// Gets empty data on failure, and may destroy the download.
    using Completion = std::function<void(const QByteArray &data)>;

    PictureDownload(QNetworkAccessManager &network, const QUrl &url, Header header, Completion completion);
    ~PictureDownload();
    Q_DISABLE_COPY_MOVE(PictureDownload)

private:
    void start(const QUrl &url);
    void finish(bool isCut, const QByteArray &body);

    QNetworkAccessManager &m_network;
    Header m_header;
    Completion m_completion;
    QPointer<QNetworkReply> m_reply;
    ReplyBody *m_body = nullptr; ///< A child of the reply.
    int m_redirectsLeft = 5;
};

} // namespace fenniq
