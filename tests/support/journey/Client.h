#pragma once

#include "app/AppDelegate.h"
#include "demo-service/DemoService.h"
#include "support/journey/PictureCamera.h"
#include "support/journey/Screen.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QTemporaryDir>

namespace fenniq::test {

/// One installation of the real app, with a profile of its own that outlives its runs.
/// Any QML warning fails the test.
class Client : public Screen {
public:
    explicit Client(demo::DemoService &service);
    ~Client() override;

    /// Starts the app, after ending its previous run, and returns at once.
    void launch();
    /// Launches, and waits for the tab bar and the user's record. The reminder to save the identity card,
    /// which greets every user without a phone, is closed.
    void start();
    void quit() { m_app.reset(); }

    demo::DemoService &service() const { return m_service; }
    Context &context() const { return m_app->context(); }
    Services &services() const { return context().services; }
    Navigator &navigator() const { return context().navigator; }
    QQuickView &window() const override { return m_app->window(); }
    QString profile() const { return m_profile.path(); }
    /// The signed-in account's code.
    QString userCode() const;
    /// Signs this device in to that account of the demo world, as a sign-in does, but without asking for
    /// the account's record. False when the session refuses the token.
    [[nodiscard]] bool signInAs(const QString &accountCode);

    /// The topmost page, sheet or alert if it is of that class, else null.
    template <class Page>
    Page *top() const
    {
        return dynamic_cast<Page *>(navigator().top());
    }
    bool showsHud() const { return context().hud.isVisible(); }
    /// Whether that toast has been raised, of the given kind if there is one.
    bool toasted(const QString &text, std::optional<ToastKind> kind = {}) const;

    // Read at each launch.
    Settings settings;
    std::function<void(Platform &)> adjustPlatform;
    /// Every request's deadline is cut to this, so that a test need not wait for the real ones.
    std::optional<std::chrono::milliseconds> longestDeadline;

    CameraScene camera;

    // What the app did to the world outside it.
    QString clipboard;
    QStringList browsed;
    QList<std::pair<ToastKind, QString>> toasts;

private:
    demo::DemoService &m_service;
    QTemporaryDir m_profile;
    std::unique_ptr<AppDelegate> m_app;
};

} // namespace fenniq::test
