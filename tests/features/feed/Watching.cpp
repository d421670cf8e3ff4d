#include "Watching.h"

#include "player/VideoSurface.h"
#include "support/journey/Items.h"
#include "support/journey/Look.h"

namespace fenniq::test {
namespace {

/// The part of the player's frame that no button or shade covers, if the window shows exactly that.
QImage pictureOnScreen(const Screen &screen, const QVX_PlayerView &player)
{
    for (QQuickItem *item : visibleItems(screen.window().rootObject())) {
        const auto *surface = qobject_cast<VideoSurface *>(item);
        if (!surface || surface->player() != &player || !player.hasPicture())
            continue;
        if (!surface->mapToScene({0, 0}).isNull())
            return {}; // Still sliding into place.
        const QSize size = player.frame().size();
        const QRect part(size.width() / 8, size.height() / 4, size.width() / 4, size.height() / 4);
        const QPoint corner = surface->videoRect().topLeft().toPoint();
        const QImage shown =
            screen.grab().copy(part.translated(corner)).convertToFormat(QImage::Format_RGB32);
        if (shown == player.frame().copy(part))
            return shown;
    }
    return {};
}

} // namespace

void Watching::startWith(const QList<qint64> &entries, bool endless)
{
    service.world()->state<demo::Recommendations>().entries = entries;
    service.world()->state<demo::Recommendations>().endless = endless;
    app.start();
}

FeedPager &Watching::pager() const
{
    if (auto *list = app.navigator().find<QVX_AcountVideoPlayController>())
        return *list->pager();
    return *app.navigator().stack()->pages().first()->findChild<QVX_HomeViewController *>()->pager();
}

demo::Video Watching::video(qint64 id)
{
    return *service.world()->video(id);
}

testing::AssertionResult Watching::plays(qint64 entry)
{
    const QString address =
        entry == kAdvert ? service.world()->urls.play(demo::Clip::advert) : video(entry).play;
    QImage first;
    const auto moves = [&] {
        const QImage shown = player().address() == address ? pictureOnScreen(app, player()) : QImage();
        if (first.isNull())
            first = shown;
        return !shown.isNull() && shown != first;
    };
    if (waitUntil(moves))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << entry << " doesn't play; the player has \"" << player().address().toStdString() << '"';
}

void Watching::swipe(int distance)
{
    app.settle();
    app.dragFrom({150, 380}, {0, distance});
}

void Watching::seekTo(double second)
{
    const QQuickItem *slider = app.item("playerSlider");
    const QPointF place(slider->width() * second / demo::Clip::seconds, slider->height() / 2);
    app.tapAt(slider->mapToScene(place).toPoint());
}

testing::AssertionResult Watching::barShowsPlayed()
{
    const QQuickItem *slider = app.item("playerSlider");
    const QQuickItem *track = slider ? slider->childItems().value(0) : nullptr;
    if (!track)
        return testing::AssertionFailure() << "no bar is shown";
    // Far enough that a bar or a time left at the start can't pass for it.
    if (!waitUntil([&] { return player().progress() * track->width() > 12 && player().playedValue() >= 1; }))
        return testing::AssertionFailure() << "the video doesn't get on";
    // The grab draws what is now, and the position can't move while it does.
    const double progress = player().progress();
    const QImage shown = app.grab();
    const qreal ratio = shown.devicePixelRatio();
    const QRect pixels = look::pixelsInWindow(track, ratio);
    const int row = pixels.center().y();
    // The played part and the knob over its end are white, but for their rounded ends; the rest of the bar
    // lets the picture through.
    int end = pixels.left() + qCeil(ratio);
    while (end < shown.width() && shown.pixelColor(end, row) == Qt::white)
        ++end;
    const double knobEnd = std::round(track->width() * progress) + 4;
    const int expected = pixels.left() + qRound(knobEnd * ratio);
    if (std::abs(end - expected) > qCeil(ratio))
        return testing::AssertionFailure() << "the bar is white for " << end - pixels.left() << " pixels, "
                                           << "where the video has played " << progress << " of its length";
    // And beside it, the time played, which a hidden bar leaves empty.
    QQuickItem *played = app.item("playedTime");
    if (played->property("text").toString() != player().playedText())
        return testing::AssertionFailure()
               << "the bar says " << played->property("text").toString().toStdString()
               << " played, where the player is at " << player().playedText().toStdString();
    return testing::AssertionSuccess();
}

} // namespace fenniq::test
