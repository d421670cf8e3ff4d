/*
 * Runs a page's life cycle and ties its requests to it. Whatever holds the page calls setShown,
 * which runs the hooks and then hands the state on to the current child.
 */
#include "ui/navigation/QVX_BaseViewController.h"

#include <QQmlEngine>

namespace fenniq {

QVX_BaseViewController::QVX_BaseViewController(Context &context, const QString &view, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_view("qrc:/qt/qml/Fenniq/" + view + ".qml")
{
    // Otherwise the QML engine could take ownership of a controller without a parent and delete
    // it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void QVX_BaseViewController::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    // Set before the hooks run: if viewDidLoad opens a page over this one, the nested
    // setShown(false) runs viewDidDisappear, and viewWillAppear is then skipped here.
    m_shown = shown;

    if (shown && !std::exchange(m_loaded, true))
        viewDidLoad();
    // A hook may open or close a page, so m_shown is read again after each.
    if (!shown)
        viewDidDisappear();
    else if (m_shown)
        viewWillAppear();
    if (m_currentChild)
        m_currentChild->setShown(m_shown);
    emit shownChanged();
}

void QVX_BaseViewController::close()
{
    navigator().close(this);
}

void QVX_BaseViewController::closeAtOnce()
{
    navigator().closeAtOnce(this);
}

RequestHandle QVX_BaseViewController::request(const Request &request, Completion completion)
{
    return services().sender.send(request, this, std::move(completion));
}

RequestHandle QVX_BaseViewController::requestWithHud(const Request &request, Completion completion,
                                                     const Hud &hud)
{
    const auto hold = std::make_shared<PJProgressHUD::Hold>(m_context.hud.hold(this, hud.mode, hud.text));
    if (hud.bounces)
        m_context.hud.bounce();
    // The callback keeps the hold alive, so dropping it unanswered also ends the HUD.
    return this->request(request, [hold, completion = std::move(completion)](const Answer &answer) {
        hold->reset();
        completion(answer);
    });
}

void QVX_BaseViewController::setCurrentChild(QVX_BaseViewController *child)
{
    if (m_currentChild == child)
        return;
    // The new child is in place before the old one's hooks run, and is read again below because
    // they may change it.
    if (const auto previous = std::exchange(m_currentChild, child))
        previous->setShown(false);
    if (m_currentChild)
        m_currentChild->setShown(m_shown);
}

} // namespace fenniq
