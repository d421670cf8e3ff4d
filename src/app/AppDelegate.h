#pragma once

#include "features/launch/StartUp.h"
#include "ui/Context.h"

#include <QQmlComponent>
#include <QQuickView>

#include <memory>
#include <vector>

namespace fenniq {

/// The whole client: its services, its pages and the window that shows them.
class AppDelegate {
public:
    static constexpr QSize kWindowSize{390, 844};

    /// Call before the application object is made.
    static void prepareProcess();
    /// Where OpenGL is only drawn by the processors, as without a graphics card, Qt Quick's own software
    /// renderer does the same work with far less: it is chosen then, unless the user has chosen a backend.
    /// Call after the application object is made and before any window.
    static void chooseRenderer();

    AppDelegate(Settings settings, Platform platform);

    /// Shows the window and begins the launch.
    void start();

    Context &context() { return m_context; }
    QQuickView &window() { return m_window; }

private:
    void followOrientation();
    void compileAhead(std::initializer_list<const char *> views);

    Services m_services;
    Context m_context;
    StartUp m_startUp{m_context};
    QQuickView m_window; ///< Last but one, so that the views go before the controllers that they read.
    /// The views that the launch shows next, compiled on the loader's thread while this one goes on.
    std::vector<std::unique_ptr<QQmlComponent>> m_compiledAhead;
    bool m_landscape = false;
};

} // namespace fenniq
