/*
 * Fetches one picture and follows redirects itself, one request after another. start sends a
 * request and has its body bounded by ReplyBody; finish then either calls start again with the
 * redirect's target or ends the transfer by calling the completion once. Destroying the object
 * aborts the running request without calling the completion.
 */
#include "service/pictures/PictureDownload.h"

#include "core/Address.h"
#include "service/network/ReplyBounds.h"
#include "service/pictures/PictureDecoder.h"

namespace fenniq {
namespace {

// Scheme, host and port remain, so a move from http to https counts as another origin.
QUrl originOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

PictureDownload::PictureDownload(QNetworkAccessManager &network, const QUrl &url, Header header,
                                 Completion completion)
    : m_network(network)
    , m_header(std::move(header))
    , m_completion(std::move(completion))
{
    start(url);
}

PictureDownload::~PictureDownload()
{
    if (m_reply) {
        // Must come before abort(), which can end the body at once and so call finish on an object
        // being destroyed.
        m_body->disconnect(m_reply);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void PictureDownload::start(const QUrl &url)
{
    QNetworkRequest request(url);
    ReplyBody::prepare(request);
    // Followed by hand, so that the header stays behind when the origin changes.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "image/webp,image/*,*/*;q=0.8");
    if (!m_header.name.isEmpty())
        request.setRawHeader(m_header.name, m_header.value);

    QNetworkReply *reply = m_network.get(request);
    m_reply = reply;
    m_body = ReplyBody::bound(*reply, {.bytes = kMaxPictureBytes,
                                       .timeout = limits::kPictureTimeout,
                                       .deadline = limits::kPictureDeadline,
                                       .stallTime = limits::kStallTime,
                                       .stallBytes = limits::kStallBytes});
    QObject::connect(m_body, &ReplyBody::ended, reply,
                     [this](int, bool isCut, const QByteArray &bytes) { finish(isCut, bytes); });
}

void PictureDownload::finish(bool isCut, const QByteArray &body)
{
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->disconnect(reply);
    // This runs inside a signal of the reply's child, so the reply may not be deleted on the spot;
    // it is also still read below.
    reply->deleteLater();

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // Five redirects are followed. A sixth, or a target that is no web address, falls through and
    // counts as failure because `target` is not empty.
    if (!target.isEmpty() && m_redirectsLeft-- > 0) {
        if (const auto next = Address::web(reply->url().resolved(target).toString(QUrl::FullyEncoded))) {
            if (originOf(*next) != originOf(reply->url()))
                m_header = {};
            return start(*next);
        }
    }
    const bool whole = !isCut && reply->error() == QNetworkReply::NoError && target.isEmpty();
    // The completion may destroy this object, so it is moved out first and no member is touched
    // after the call.
    std::exchange(m_completion, {})(whole ? body : QByteArray());
}

} // namespace fenniq
