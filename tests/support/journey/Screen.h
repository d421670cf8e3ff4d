#pragma once

#include <chrono>

#include <QImage>
#include <QQuickItem>
#include <QQuickView>

namespace fenniq::test {

/// Works a window as a user would.
///
/// Items are found by name: their `objectName`, the text they show, or their accessible name. Only what is
/// on the topmost page, sheet or alert can be touched. An action waits for its item to appear and come to
/// rest, scrolls it into view, and throws if it never does, which fails the test.
class Screen {
public:
    virtual ~Screen() = default;

    /// Whether such an item is visible now, also beside a pop-up. For use with ASSERT_SOON.
    bool shows(const QString &name) const { return count(name) > 0; }
    bool showsTextContaining(const QString &part) const;
    bool showsToast() const;
    /// Whether the topmost page, sheet or alert has such an item.
    bool canTouch(const QString &name) const;
    qsizetype count(const QString &name) const;
    /// Every text that is visible now.
    QStringList texts() const;

    /// The `index`th such item from the top.
    QQuickItem *item(const QString &name, int index = 0);
    QString textOf(const QString &name, int index = 0)
    {
        return item(name, index)->property("text").toString();
    }

    void tap(const QString &name, int index = 0) { tapAt(centreOf(name, index)); }
    void tapAt(QPoint point);
    void doubleTap(const QString &name, int index = 0);
    void longPress(const QString &name, int index = 0);
    void drag(const QString &name, QPoint distance) { dragFrom(centreOf(name), distance); }
    void dragFrom(QPoint start, QPoint distance);
    /// Turns a mouse wheel by `notches` at `point`, downwards for a positive count.
    void wheel(QPoint point, int notches);
    /// Taps a field and replaces its text, as an input method would.
    void type(const QString &name, const QString &text);
    void press(Qt::Key key);

    /// Waits until no page is sliding.
    void settle();
    /// Waits until no picture shown is still on its way; false if one still was after `patience`.
    [[nodiscard]] bool picturesArrived(std::chrono::milliseconds patience = std::chrono::seconds(5));
    QImage grab() const { return window().grabWindow(); }
    /// Whether the window draws nothing but a background in `area`, in points: each line of it has one
    /// colour, so no text, picture or button stands there.
    bool drawsNothingIn(QRect area) const { return drawsNothingIn(grab(), area); }
    /// The same for `shown`, a picture of the window.
    static bool drawsNothingIn(const QImage &shown, QRect area);
    /// Writes NAME.png into the folder that FENNIQ_SCREENSHOTS names, once the pictures have arrived.
    /// Does nothing when that is not set.
    void screenshot(const QString &name);
    /// Writes `shown`, as it is, into that folder as NAME.png.
    void screenshot(const QString &name, const QImage &shown);

    virtual QQuickView &window() const = 0;

private:
    QPoint centreOf(const QString &name, int index = 0);
    [[noreturn]] void giveUp(const QString &what) const;
};

} // namespace fenniq::test
