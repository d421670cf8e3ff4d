#pragma once

#include "features/launch/LineTest.h"
#include "features/launch/ResourcePackage.h"

#include <QFuture>
#include <QPointer>

namespace fenniq {

class ViewController;
struct Answer;
struct Context;

/// Everything between the start of the process and the tab bar:
///
///     secrets → line test → registration ──┬→ resource package, if missing → tabs
///                         ↘ version check  │
///     advertisement, if one is stored ─────┘
///
/// It outlives the launch screen, because the version answer may come after the tabs do.
class StartUp final : public QObject {
public:
    explicit StartUp(Context &context);

    /// Shows the launch screen and begins. Call it once.
    void start();

private:
    void showLaunchScreen();
    void lookUpPublicIP();
    void startLineTest(bool hasSecrets);
    void useLine(const QString &line);
    void requestVersionInfo();
    void sendDeviceRegistration();
    QString fingerprint();
    void handleRegistration(const Answer &answer);
    void goToMain();
    void switchToMainInterface();
    void didUserBeenKickedOut();
    void fail(const QString &text);

    Context &m_context;
    LineTest m_lineTest;
    ResourcePackage m_package;
    QPointer<ViewController> m_screen; ///< Null from the switch to the tabs on.
    QFuture<QString> m_zrprint;
    QString m_ipstr = "8.8.8.8"; ///< Stands in for the public address until that is known.
    bool m_isRegistered = false;
    bool m_hasToldOfSignOut = false;
};

} // namespace fenniq
