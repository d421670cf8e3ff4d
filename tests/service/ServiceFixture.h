/*
 * Gives each test its own services, profile directory and scripted server, with the session opened
 * and the service, picture and chunk addresses all pointing at that server. A test calls send,
 * takes the request with server.next(), replies and then awaits the outcome; roundTrip does these
 * steps in one call. The success and decrypted helpers use the payload key from the settings, so
 * that the test can speak for the server.
 */
#pragma once

#include "core/Cipher.h"
#include "core/Text.h"
#include "service/ScriptedServer.h"
#include "service/Services.h"
#include "support/Wait.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace fenniq::test {

// Throws when the text is not a JSON object, so a mistyped expectation does not pass as an empty
// one.
inline QJsonObject json(const char *text)
{
    return toDictionary(text).value();
}

/// Fresh services whose every server is one scripted server.
class ServiceFixture : public testing::Test {
protected:
    using Outcome = std::shared_ptr<std::optional<Answer>>;

    ServiceFixture()
    {
        services.session.open(&owner, [](bool) {});
        services.prodValue.kProdUrlBase = server.address();
        services.appInfo.app_sysMsg = SysModel{.upload_url = server.address() + "/pictures",
                                               .ppvod_base_url = server.address() + "/chunks"};
    }

    /// Sends the request; the outcome is filled when its completion runs.
    Outcome send(const Request &request)
    {
        // Shared with the completion, so the caller may drop its outcome and a later answer still
        // has somewhere to go.
        auto outcome = std::make_shared<std::optional<Answer>>();
        services.sender.send(request, &owner, [outcome](const Answer &answer) { *outcome = answer; });
        return outcome;
    }

    static Answer await(const Outcome &outcome)
    {
        // After a wait in vain the failure is recorded and value() throws, which ends the test.
        EXPECT_TRUE(waitUntil([&] { return outcome->has_value(); }));
        return outcome->value();
    }

    /// What the caller gets when the server answers so.
    Answer roundTrip(const Request &request, const QByteArray &body, int status = 200)
    {
        const Outcome outcome = send(request);
        server.next().reply(status, body);
        return await(outcome);
    }

    void registerWith(const QString &token)
    {
        // ASSERT leaves just this helper; the calling test goes on after a failure.
        ASSERT_TRUE(services.session.applySignIn({.auth = AuthConfig{.token = token}}));
    }

    QByteArray success(const QString &plainData) const
    {
        return compactJson({{"code", 200}, {"data", aesEncrypt(plainData, services.settings.payloadKey)}})
            .toUtf8();
    }

    QJsonValue decrypted(const QString &cipherText) const
    {
        return parseJson(aesDecrypt(cipherText, services.settings.payloadKey).toUtf8());
    }

    // The order matters: services is built from the path of profile, and owner, declared last, is
    // destroyed first, while the services and the server still exist.
    ScriptedServer server;
    QTemporaryDir profile;
    Services services{Settings(), std::move(*Platform::create(profile.path()))};
    QObject owner;
};

} // namespace fenniq::test
