/*
 * Walks the stops depth first, checking on arrival that the expected view is on screen, and comes
 * back to the depth it set out from. m_path holds the stops entered and not yet left, so retrace()
 * can replay their ways after a fresh start.
 */
#include "Tourist.h"

#include "support/journey/Items.h"

namespace fenniq::test {

void Tourist::SetUp()
{
    app.start();
    furnish(app);
    m_release = service.world()->version;
    app.start();
}

void Tourist::walk(const Stop &stop)
{
    SCOPED_TRACE(stop.name.toStdString());
    ASSERT_NO_FATAL_FAILURE(beforeEntering(stop));
    // Taken before the way runs, as a way may open several pages: if it goes from 1 to 3,
    // goBackTo() leaves two.
    const qsizetype origin = depth();
    stop.way(app);
    ASSERT_SOON(shownViews().contains(stop.view)) << app.texts().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(awaitQuiet());
    // The stop joins m_path only after this, so isSettingOut() still holds here for the first of a
    // branch.
    onArrival(stop);
    m_path.append(&stop);
    for (const Stop &next : stop.further)
        ASSERT_NO_FATAL_FAILURE(walk(next));
    m_path.removeLast();
    goBackTo(origin);
}

void Tourist::awaitQuiet()
{
    app.settle();
    ASSERT_SOON(app.services().sender.isIdle());
    ASSERT_SOON(!app.showsHud()) << "a HUD was left up";
    app.settle();
}

qsizetype Tourist::depth() const
{
    return app.navigator().stack()->pages().size() + app.navigator().alerts()->pages().size();
}

void Tourist::withdrawUpdate()
{
    service.world()->version = m_release;
}

void Tourist::retrace()
{
    withdrawUpdate();
    app.start();
    for (const Stop *stop : std::as_const(m_path)) {
        ASSERT_NO_FATAL_FAILURE(awaitQuiet());
        stop->way(app);
    }
    awaitQuiet();
}

void Tourist::goBackTo(qsizetype wanted)
{
    Navigator &navigator = app.navigator();
    while (depth() > wanted) {
        app.settle();
        const QVX_BaseViewController *left = navigator.top();
        if (app.canTouch("back"))
            app.tap("back");
        else
            app.press(Qt::Key_Escape);
        // The message reads `left` only while it is still the top page.
        ASSERT_SOON(navigator.top() != left) << "no way back from " << left->view().fileName().toStdString();
    }
}

QSet<QString> Tourist::shownViews() const
{
    QSet<QString> views;
    for (const QQuickItem *item : visibleItems(app.window().rootObject())) {
        const auto *controller = item->property("controller").value<QVX_BaseViewController *>();
        // A path that ends in Ui/SharePoster.qml gives "Ui/SharePoster", the form walk() compares
        // with Stop::view.
        if (controller && controller->isShown())
            views.insert(controller->view().path().section('/', -2).chopped(4));
    }
    return views;
}

} // namespace fenniq::test
