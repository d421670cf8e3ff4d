/*
 * Keeps the state of one video in m_item and steers a PlaybackEngine and a stall timer by it.
 * Engine signals and user actions change m_item; applyState() then brings pause, blur and timer
 * into line and announces the change. Positions take a path of their own through advanceTo() and
 * notePosition(), so that the frequent reports don't raise stateChanged.
 */
#include "player/QVX_PlayerView.h"

#include "core/Address.h"

#include <algorithm>

namespace fenniq {
namespace {

using namespace std::chrono_literals;

constexpr auto kStallLimit = 15s;

/// A stream that ends more than this many seconds early was cut.
constexpr double kEndTolerance = 1.0;

// Cuts fractions off and never turns minutes into hours: 75.9 gives 01:15 and 3725 gives 62:05.
QString clockText(double seconds)
{
    const int whole = static_cast<int>(seconds);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

} // namespace

QVX_PlayerView::QVX_PlayerView(QObject *parent)
    : QObject(parent)
{
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(kStallLimit);
    connect(&m_stallTimer, &QTimer::timeout, this, &QVX_PlayerView::fail);

    // Emits nothing itself: the first frame comes later, and showFrame() then announces size and
    // duration through applyState().
    connect(&m_engine, &PlaybackEngine::opened, this, [this](QSize videoSize, double duration) {
        m_item.videoSize = videoSize;
        m_item.duration = duration;
    });
    connect(&m_engine, &PlaybackEngine::bufferingChanged, this, [this](bool buffering) {
        m_item.buffering = buffering;
        applyState();
    });
    connect(&m_engine, &PlaybackEngine::frameReady, this, &QVX_PlayerView::showFrame);
    connect(&m_engine, &PlaybackEngine::positionChanged, this, &QVX_PlayerView::advanceTo);
    connect(&m_engine, &PlaybackEngine::reachedEnd, this, &QVX_PlayerView::finish);
    connect(&m_engine, &PlaybackEngine::failed, this, &QVX_PlayerView::fail);
}

void QVX_PlayerView::playVideoFrom(const QString &address, double startSecond)
{
    const std::optional<QUrl> url = Address::web(address);
    Item item;
    item.address = address;
    item.position = startSecond;
    item.failed = !url;

    // applyState() leaves a running timer alone, so without this the new video would inherit what
    // is left of the old one's wait.
    m_stallTimer.stop();
    // Either branch raises the engine's ticket before the item is replaced, so no frame or
    // position of the old video can land in the new item.
    if (url)
        m_engine.load(url->toEncoded(), startSecond);
    else
        m_engine.stop();
    replaceItem(item);
}

void QVX_PlayerView::destructPlayerResource()
{
    m_engine.stop();
    replaceItem({});
}

void QVX_PlayerView::setPlayerStatu(PlayerStatu status)
{
    m_pausedByPage = status == PlayerStatu::Pause;
    // Must precede applyState(), which works out the pause from both flags.
    if (!m_pausedByPage)
        m_item.pausedByUser = false;
    applyState();
}

QVX_PlayerView::PlayerStatu QVX_PlayerView::playerStatu() const
{
    return m_pausedByPage || m_item.pausedByUser ? PlayerStatu::Pause : PlayerStatu::Playing;
}

void QVX_PlayerView::setBlurred(bool blurred)
{
    m_item.blurred = blurred;
    applyState();
}

void QVX_PlayerView::togglePause()
{
    if (!hasPicture() || failed())
        return;
    m_item.pausedByUser = !m_item.pausedByUser;
    applyState();
}

void QVX_PlayerView::retry()
{
    // Read first, because playVideoFrom() replaces the item and with it the blur.
    const bool wasBlurred = blurred();
    playVideoFrom(address(), playedValue());
    setBlurred(wasBlurred);
}

void QVX_PlayerView::scrubTo(double fraction)
{
    if (!hasPicture() || failed())
        return;
    // For a video of 80 seconds, 0.25 holds the slider at 20. m_item.position goes on following
    // the engine underneath; only what is shown changes.
    m_item.scrubPosition = std::clamp(fraction, 0.0, 1.0) * m_item.duration;
    emit stateChanged();
    notePosition();
}

void QVX_PlayerView::endScrub()
{
    // Taking the value also ends the hold. It is already empty when the video failed or was
    // replaced during the drag, and then there is nowhere to seek.
    const std::optional<double> target = std::exchange(m_item.scrubPosition, std::nullopt);
    if (!target)
        return;
    m_engine.seek(*target);
    emit stateChanged();
    // Moves the position at once, so that the slider doesn't jump back while the engine is still
    // seeking.
    advanceTo(*target);
}

bool QVX_PlayerView::loading() const
{
    return !m_item.address.isEmpty() && !failed() && (!hasPicture() || m_item.buffering);
}

double QVX_PlayerView::progress() const
{
    const double shown = m_item.scrubPosition.value_or(m_item.position);
    // An unknown duration is 0 and must not be divided by. A position slightly past the end, such
    // as 80.2 of 80, still gives 1.
    return m_item.duration > 0 ? std::min(shown / m_item.duration, 1.0) : 0;
}

QString QVX_PlayerView::playedText() const
{
    return clockText(m_item.scrubPosition.value_or(m_item.position));
}

QString QVX_PlayerView::durationText() const
{
    // Rounded, unlike the time played: 59.7 seconds reads 01:00 here.
    return clockText(qRound(m_item.duration));
}

void QVX_PlayerView::replaceItem(Item item)
{
    // The whole item is in place before the first signal, so a slot that reads several properties
    // never sees a mix of two videos.
    m_item = std::move(item);
    applyState();
    emit addressChanged();
    notePosition();
    emit frameChanged();
}

void QVX_PlayerView::applyState()
{
    m_engine.setPaused(playerStatu() == PlayerStatu::Pause);
    m_engine.setBlurred(m_item.blurred);
    // The timer measures one unbroken wait. It is not restarted while active, or each state change
    // during a stall would put the failure off again.
    if (!loading())
        m_stallTimer.stop();
    else if (!m_stallTimer.isActive())
        m_stallTimer.start();
    emit stateChanged();
}

void QVX_PlayerView::showFrame(const QImage &frame)
{
    // Must be read before the frame is stored, which makes hasPicture() true.
    const bool first = !hasPicture();
    m_item.frame = frame;
    emit frameChanged();
    if (first) {
        applyState();
        emit readyToPlay();
    }
}

void QVX_PlayerView::advanceTo(double second)
{
    m_item.position = std::max(second, 0.0);
    notePosition();
    const int whole = static_cast<int>(m_item.position);
    // lastTick starts at -1, so even a first position of 0 ticks. After that 3.9 to 4.1 ticks with
    // 4, and 4.1 to 4.8 doesn't.
    if (std::exchange(m_item.lastTick, whole) != whole)
        emit timeTick(whole);
}

void QVX_PlayerView::notePosition()
{
    emit positionChanged();
    // A frame moves the slider; the time shown changes once a second, and its text is not laid out again
    // for each frame.
    if (QString text = playedText(); text != m_playedText) {
        m_playedText = std::move(text);
        emit playedTextChanged();
    }
}

void QVX_PlayerView::finish()
{
    // With a duration of 80, an end at 78.5 is a failure and one at 79.2 loops. An unknown
    // duration of 0 makes the limit -1, which no position falls below, so such a stream loops.
    if (m_item.position < m_item.duration - kEndTolerance) {
        fail();
        return;
    }
    m_engine.seek(0);
    emit playedToEnd();
}

void QVX_PlayerView::fail()
{
    // Stopping raises the ticket, so nothing late can revive the failed item. Address, frame and
    // position stay, and retry() starts from them.
    m_engine.stop();
    m_item.failed = true;
    m_item.scrubPosition.reset();
    applyState();
}

} // namespace fenniq
