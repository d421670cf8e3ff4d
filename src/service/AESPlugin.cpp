/*
 * Hooks into the Sender so that answers are decrypted and checked for a rejected token or a forced
 * sign-out before they are handed on. A rejection starts a token refresh, whose answer either
 * updates the Session or leaves the count of rejections standing. When that count passes its
 * limit, the session is told that the user was kicked out.
 */
#include "service/AESPlugin.h"

#include "service/Sender.h"
#include "service/Session.h"
#include "service/api/LoginConfigApi.h"
#include "service/network/Wire.h"

namespace fenniq {
namespace {

constexpr int kTokenRejected = 401;
constexpr int kMaxRefreshesInARow = 3;

} // namespace

AESPlugin::AESPlugin(QString payloadKey, Session &session, Sender &sender)
    : m_payloadKey(std::move(payloadKey))
    , m_session(session)
    , m_sender(sender)
{
    m_sender.setResponsePlugin([this](Answer answer) { return process(std::move(answer)); });
}

Answer AESPlugin::process(Answer answer)
{
    // Has to come first: the code tested below is that of the decrypted answer.
    answer = decryptAnswer(std::move(answer), m_payloadKey);
    if (answer.code == kTokenRejected)
        refreshToken();
    else if (answer.signsOut())
        emit m_session.kUserBeenKickedOutNotification();
    return answer;
}

void AESPlugin::refreshToken()
{
    // Rejections one to three each send a refresh; the fourth signs out instead. Only a successful
    // refresh sets the count back.
    if (++m_tokenRefreshCount > kMaxRefreshesInARow) {
        emit m_session.kUserBeenKickedOutNotification();
        return;
    }
    // The generation is captured at sending, so the handler can tell whether the session has
    // changed since.
    m_sender.send(LoginConfigApi::tokenRefresh(m_session.deviceCode(), m_session.apiToken()), this,
                  [this, generation = m_session.generation()](const Answer &answer) {
                      handleTokenRefreshResponse(answer, generation);
                  });
}

void AESPlugin::handleTokenRefreshResponse(const Answer &answer, int generation)
{
    // The user has signed in meanwhile: this token would put them back into the previous account.
    if (generation != m_session.generation())
        return;
    if (m_tokenRefreshCount > kMaxRefreshesInARow)
        emit m_session.kUserBeenKickedOutNotification();
    if (answer.failed())
        emit tokenRefreshFailed("token无法更新请重新登录");
    // Code 200 with null data is a refusal as well, and leaves the count as it is.
    if (!answer.ok() || answer.data.isNull())
        return;

    m_tokenRefreshCount = 0;
    if (const QJsonValue token = answer.data["token"]; token.isString())
        m_session.applyRefreshedToken(token.toString());
}

} // namespace fenniq
