#include "service/AESPlugin.h"

#include "core/Cipher.h"
#include "core/Text.h"
#include "service/Sender.h"
#include "service/Session.h"
#include "service/api/LoginConfigApi.h"

namespace fenniq {
namespace {

constexpr int kTokenRejected = 401;
constexpr int kSignedOut = 403;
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
    Answer failure{.status = answer.status};
    // A code shows that the body is an object, which spares parsing it again.
    if (answer.status != 200 || (!answer.code && !parseJson(answer.body).isObject()))
        return failure;

    if (answer.ok() && answer.data.isString()) {
        answer.data = parseJson(aesDecrypt(answer.data.toString(), m_payloadKey).toUtf8());
        if (answer.data.isUndefined())
            return failure;
        answer.message = "success";
    } else if (answer.code == kTokenRejected) {
        refreshToken();
    } else if (answer.code == kSignedOut) {
        emit m_session.kUserBeenKickedOutNotification();
    }
    return answer;
}

void AESPlugin::refreshToken()
{
    if (++m_tokenRefreshCount > kMaxRefreshesInARow) {
        emit m_session.kUserBeenKickedOutNotification();
        return;
    }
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
    if (!answer.ok() || answer.data.isNull())
        return;

    m_tokenRefreshCount = 0;
    if (const QJsonValue token = answer.data["token"]; token.isString())
        m_session.applyRefreshedToken(token.toString());
}

} // namespace fenniq
