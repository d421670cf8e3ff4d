#pragma once

#include "service/Answer.h"

#include <QObject>

namespace fenniq {

class Sender;
class Session;

/// Stands between the service and every page: decrypts answers, turns the unusable ones into one kind of
/// failure, renews the token when the service rejects it and forces the sign-out when that doesn't help.
/// A rejected request is not sent again; its caller sees code 401 like any other refusal.
class AESPlugin final : public QObject {
    Q_OBJECT

public:
    /// Installs itself in `sender`.
    AESPlugin(QString payloadKey, Session &session, Sender &sender);

signals:
    /// No answer came to a token refresh. `text` is for an error toast.
    void tokenRefreshFailed(const QString &text);

private:
    Answer process(Answer answer);
    void refreshToken();
    void handleTokenRefreshResponse(const Answer &answer, int generation);

    QString m_payloadKey;
    Session &m_session;
    Sender &m_sender;
    int m_tokenRefreshCount = 0; ///< Rejections since the last successful refresh.
};

} // namespace fenniq
