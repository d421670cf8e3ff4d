/*
 * Drives a Qt Quick window with synthetic input and reads back what it shows. `count` and `texts`
 * search the whole window, while `item` and `canTouch` search only the topmost page host, so what
 * lies beneath a pop-up can be seen but not touched. Actions by name get their point from
 * `centreOf`, which waits for the target to rest; those given a point act at once. When an item
 * can't be found or never rests, `giveUp` throws with the texts then visible.
 */
#include "support/journey/Screen.h"

#include "support/Wait.h"
#include "support/journey/Items.h"
#include "ui/pictures/Picture.h"

#include <QElapsedTimer>
#include <QTest>

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

/// The drawn entries of the page stack and of the alerts, bottom first.
QList<QQuickItem *> pageHosts(const QQuickView &window)
{
    // Hosts are sought exactly two levels below the root, as children of its layers. Their order
    // matters: `touchableRoot` takes the last one for the topmost.
    QList<QQuickItem *> hosts;
    for (const QQuickItem *layer : window.rootObject()->childItems()) {
        for (QQuickItem *child : layer->childItems()) {
            if (child->objectName() == "pageHost")
                hosts.append(child);
        }
    }
    return hosts;
}

bool isSliding(const QQuickView &window)
{
    return std::ranges::any_of(pageHosts(window),
                               [](const QQuickItem *host) { return host->property("moving").toBool(); });
}

QQuickItem *touchableRoot(const QQuickView &window)
{
    // With no host in the window, the whole of it can be touched.
    const auto hosts = pageHosts(window);
    return hosts.isEmpty() ? window.rootObject() : hosts.last();
}

/// Lets a frame pass, in which layouts and animations take their next step.
void awaitFrame(QQuickView &window)
{
    bool drawn = false;
    // As the connection's context, this object ends it on return, so a later frame can't write to
    // `drawn` after that is gone.
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &listener, [&] { drawn = true; });
    // A window at rest may draw no frame by itself, so one is asked for. After a second without
    // one the caller simply goes on.
    window.update();
    std::ignore = waitUntil([&] { return drawn; }, 1s);
}

} // namespace

bool Screen::showsTextContaining(const QString &part) const
{
    return !texts().filter(part).isEmpty();
}

bool Screen::drawsNothingIn(const QImage &shown, QRect area)
{
    // The area is in points, the image in device pixels: at a ratio of 2, a 10 by 10 area at (5,
    // 5) is read as 20 by 20 pixels at (10, 10).
    const qreal ratio = shown.devicePixelRatio();
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    const QImage part = shown.copy(pixels).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        // Pixels are compared with the first of their own row, so a background that changes only
        // from top to bottom still passes.
        const auto *line = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        if (std::any_of(line, line + part.width(), [line](QRgb pixel) { return pixel != line[0]; }))
            return false;
    }
    // A null image has no rows that could fail, and must not pass for an empty area.
    return !part.isNull();
}

bool Screen::showsToast() const
{
    const auto inLayer = visibleItems(window().rootObject()->findChild<QQuickItem *>("toasts"));
    return std::ranges::any_of(inLayer, [](const QQuickItem *item) { return !shownText(item).isEmpty(); });
}

bool Screen::canTouch(const QString &name) const
{
    return !itemsNamed(touchableRoot(window()), name).isEmpty();
}

qsizetype Screen::count(const QString &name) const
{
    return itemsNamed(window().rootObject(), name).size();
}

QStringList Screen::texts() const
{
    QStringList texts;
    for (const QQuickItem *item : visibleItems(window().rootObject()))
        texts.append(shownText(item));
    // Items without text add empty strings, which a null QString equals in comparison.
    texts.removeAll(QString());
    return texts;
}

QQuickItem *Screen::item(const QString &name, int index)
{
    QQuickItem *found = nullptr;
    const auto appears = [&] {
        // `value` gives null for an index past the end, so the wait also lasts until enough items
        // of that name are there.
        return !isSliding(window()) && (found = itemsNamed(touchableRoot(window()), name).value(index));
    };
    if (!waitUntil(appears))
        giveUp("Nothing is called \"" + name + '"');
    return found;
}

QPoint Screen::centreOf(const QString &name, int index)
{
    // Events run during the wait and may destroy the item; the pointer then turns null and the
    // item is looked up again.
    QPointer<QQuickItem> target;
    QPoint centre;
    QElapsedTimer still;
    const auto rests = [&] {
        if (!target || !target->isVisible() || !still.isValid()) {
            target = item(name, index);
            still.start();
        }
        const bool scrolled = scrollIntoView(target);
        awaitFrame(window());
        if (!target)
            return false;
        // The exchange comes first so that the new centre is stored on each pass. A move, a scroll
        // or a slide restarts the clock, and the item must then stay put for more than 40 ms, over
        // two animation steps.
        if (std::exchange(centre, sceneCentre(target)) != centre || scrolled || isSliding(window()))
            still.restart();
        // Animations step every 16 ms.
        return still.elapsed() > 40 && QRect({}, window().size()).contains(centre);
    };
    if (!waitUntil(rests))
        giveUp('"' + name + "\" never came to rest on the screen");
    return centre;
}

void Screen::tapAt(QPoint point)
{
    QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
}

void Screen::doubleTap(const QString &name, int index)
{
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, centreOf(name, index));
}

void Screen::longPress(const QString &name, int index)
{
    const QPoint point = centreOf(name, index);
    QTest::mousePress(&window(), Qt::LeftButton, {}, point);
    QTest::qWait(1000); // The time is the gesture.
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, point);
}

void Screen::dragFrom(QPoint start, QPoint distance)
{
    constexpr int steps = 12;
    constexpr int stepTime = 16; // As stamped on the events; nothing waits for it.
    QTest::mousePress(&window(), Qt::LeftButton, {}, start);
    // Multiplying before dividing makes the last move land exactly on the end: for a distance of
    // -200 the 6th step is at -100 and the 12th at -200.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&window(), start + distance * step / steps, stepTime);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, start + distance, stepTime);
}

void Screen::wheel(QPoint point, int notches)
{
    constexpr int notch = 120; // In eighths of a degree, as a wheel reports them.
    // Qt counts turning towards the user as negative, hence the sign: 2 notches give -240.
    QWheelEvent event(point, window().mapToGlobal(point), {}, {0, -notches * notch}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &event);
}

void Screen::type(const QString &name, const QString &text)
{
    window().requestActivate(); // Of two clients, only one has the keyboard.
    tap(name);
    QQuickItem *field = nullptr;
    // The text goes to whichever item took the keyboard focus after the tap, so `name` may be that
    // of something around the field.
    if (!waitUntil([&] {
            return (field = window().activeFocusItem())
                   && field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
        }))
        giveUp('"' + name + "\" takes no text");
    // The old text is selected and deleted first, as a commit alone would add to it. Committing
    // also enters characters that no single key stands for.
    QMetaObject::invokeMethod(field, "selectAll");
    press(Qt::Key_Delete);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

void Screen::press(Qt::Key key)
{
    QTest::keyClick(&window(), key);
}

void Screen::settle()
{
    if (!waitUntil([&] { return !isSliding(window()); }))
        giveUp("The pages never came to rest");
}

bool Screen::picturesArrived(std::chrono::milliseconds patience)
{
    // Only a picture in the state `Loading` holds up the wait; one that has failed does not.
    const auto isLoading = [](QQuickItem *item) {
        const auto *picture = qobject_cast<Picture *>(item);
        return picture && picture->status() == Picture::Loading;
    };
    return waitUntil([&] { return std::ranges::none_of(visibleItems(window().rootObject()), isLoading); },
                     patience);
}

void Screen::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("FENNIQ_SCREENSHOTS");
    // Asked before the waits below, so that a run without screenshots loses no time on them.
    if (folder.isEmpty())
        return;
    settle();
    awaitFrame(window());
    // A picture that is still loading after the patience doesn't prevent the screenshot.
    std::ignore = picturesArrived();
    QTest::qWait(400); // Fades.
    screenshot(name, grab());
}

void Screen::screenshot(const QString &name, const QImage &shown)
{
    const QString folder = qEnvironmentVariable("FENNIQ_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    if (!QDir().mkpath(folder) || !shown.save(folder + '/' + name + ".png"))
        giveUp("Can't write into " + folder);
}

void Screen::giveUp(const QString &what) const
{
    throw std::runtime_error((what + ". On screen: " + texts().join(" | ")).toStdString());
}

} // namespace fenniq::test
