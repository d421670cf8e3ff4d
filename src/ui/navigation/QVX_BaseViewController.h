#pragma once

#include "service/Sender.h"
#include "ui/Context.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <chrono>

namespace fenniq {

/// What `requestWithHud` shows while it waits: the loading animation, or a spinner above a text.
struct Hud {
    QString text;
    PJProgressHUD::Mode mode = text.isEmpty() ? PJProgressHUD::Loading : PJProgressHUD::Spinner;
    /// Whether it comes with a bounce: see `PJProgressHUD::bounce`.
    bool bounces = false;
};

/// The base of every page, sheet and alert: its state, requests and rules. Its view only draws them.
class QVX_BaseViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are opened through the navigator")
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    /// Whether a swipe from the left edge closes the page. A view that needs that edge turns it off.
    Q_PROPERTY(bool swipesBack MEMBER m_swipesBack NOTIFY swipesBackChanged)

public:
    /// `view` names a QML file by module and type, such as "Feed/HomePage".
    QVX_BaseViewController(Context &context, const QString &view, QObject *parent = nullptr);

    Context &context() const { return m_context; }
    Services &services() const { return m_context.services; }
    Navigator &navigator() const { return m_context.navigator; }
    QUrl view() const { return m_view; }

    /// On screen: in the selected tab, with no other page over it. A pop-up over it does not count.
    bool isShown() const { return m_shown; }
    /// For whatever holds this page. Runs the life-cycle hooks.
    void setShown(bool shown);

    /// Whether the window lies on its side while this page is on top.
    virtual bool landscape() const { return false; }
    /// How long its view takes to go once it is closed, where that is longer than a page's slide.
    virtual std::chrono::milliseconds leavingTime() const { return std::chrono::milliseconds(0); }

    /// The user wants out: the back button, a swipe from the edge, Escape, or a tap beside a pop-up.
    Q_INVOKABLE virtual void navigationBarDidTapBack() { close(); }
    /// Removes this page, or the page that holds it. The controller lives until it has slid out.
    Q_INVOKABLE void close();
    /// As `close`, but a pushed page is gone in the next frame instead of sliding away.
    Q_INVOKABLE void closeAtOnce();

    /// The completion never runs once this controller is gone.
    RequestHandle request(const Request &request, Completion completion);
    /// As `request`, with a HUD that goes just before the completion runs, or when the request is cancelled.
    RequestHandle requestWithHud(const Request &request, Completion completion, const Hud &hud = {});

    void showToast(ToastKind kind, const QString &text) const { m_context.toasts.showToast(kind, text); }

signals:
    void shownChanged();
    void swipesBackChanged();
    /// The page has left its stack.
    void closed();

protected:
    /// Runs once, just before the page is first shown.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidDisappear() {}

    /// Names the inner page that is shown whenever this one is: the selected tab, say. It should have this
    /// controller as its parent.
    void setCurrentChild(QVX_BaseViewController *child);
    QVX_BaseViewController *currentChild() const { return m_currentChild; }

private:
    Context &m_context;
    QUrl m_view;
    QPointer<QVX_BaseViewController> m_currentChild;
    bool m_shown = false;
    bool m_loaded = false;
    bool m_swipesBack = true;
};

} // namespace fenniq
