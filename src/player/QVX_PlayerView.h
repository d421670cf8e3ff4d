#pragma once

#include "player/PlaybackEngine.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace fenniq {

/// The player that a page owns: what plays, how far it is, and whether it waits or has failed.
/// PlayerView.qml draws it, and may move from cell to cell while this object stays. A video loops at its end.
class QVX_PlayerView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's controller owns its player")
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY stateChanged)
    Q_PROPERTY(bool pausedByUser READ pausedByUser NOTIFY stateChanged)
    Q_PROPERTY(bool blurred READ blurred NOTIFY stateChanged)
    Q_PROPERTY(QSize videoSize READ videoSize NOTIFY stateChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY stateChanged)
    Q_PROPERTY(bool scrubbing READ scrubbing NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY positionChanged)
    Q_PROPERTY(QString playedText READ playedText NOTIFY playedTextChanged)

public:
    enum class PlayerStatu { Playing = 4, Pause = 5 };
    /// What the failure view may ask of the page.
    enum FailedViewAction { Refetch = 1, ChargeVip, Share, Upload, PayWithoutCoins, Pay };
    Q_ENUM(FailedViewAction)

    explicit QVX_PlayerView(QObject *parent = nullptr);

    /// Replaces what plays. Anything but an http or https address fails at once.
    void playVideo(const QString &address) { playVideoFrom(address, 0); }
    void playVideoFrom(const QString &address, double startSecond);
    /// Stops, and lets go of the stream and its picture.
    void destructPlayerResource();

    /// The page's say: Pause while it can't be seen. It outlasts playVideo(), so a late answer makes no
    /// sound behind another page. Playing also lifts the user's own pause.
    void setPlayerStatu(PlayerStatu status);
    PlayerStatu playerStatu() const;

    /// Frosts the picture, which plays on. The next video starts clear.
    void setBlurred(bool blurred);
    /// How long a stream may keep the player waiting before it counts as failed.
    void setStallLimit(std::chrono::milliseconds limit) { m_stallTimer.setInterval(limit); }
    void setViewport(QSize pixels) { m_engine.setViewport(pixels); }

    Q_INVOKABLE void togglePause();
    /// Plays the failed video again from where it broke off.
    Q_INVOKABLE void retry();
    /// The slider is held at `fraction` of the video; endScrub() goes there.
    Q_INVOKABLE void scrubTo(double fraction);
    Q_INVOKABLE void endScrub();

    QString address() const { return m_item.address; }
    const QImage &frame() const { return m_item.frame; }
    double playedValue() const { return m_item.position; }
    bool loading() const;
    bool failed() const { return m_item.failed; }
    bool hasPicture() const { return !m_item.frame.isNull(); }
    bool pausedByUser() const { return m_item.pausedByUser; }
    bool blurred() const { return m_item.blurred; }
    bool scrubbing() const { return m_item.scrubPosition.has_value(); }
    QSize videoSize() const { return m_item.videoSize; }
    double progress() const;
    QString playedText() const;
    QString durationText() const;

signals:
    void addressChanged();
    void stateChanged();
    void positionChanged();
    /// The time played, as shown, has changed: at most once a second while a video plays.
    void playedTextChanged();
    void frameChanged();
    /// The first frame of a video has arrived.
    void readyToPlay();
    /// The whole seconds played have changed.
    void timeTick(int seconds);
    void playedToEnd();

private:
    /// All that belongs to one video, and so starts afresh with the next.
    struct Item {
        QString address;
        QImage frame;
        QSize videoSize{0, 0};
        double duration = 0;
        double position = 0;
        std::optional<double> scrubPosition;
        int lastTick = -1;
        bool buffering = false;
        bool failed = false;
        bool pausedByUser = false;
        bool blurred = false;
    };

    void replaceItem(Item item);
    void applyState();
    void showFrame(const QImage &frame);
    void advanceTo(double second);
    /// Tells of a new position, and of a new time played where that changes what it shows.
    void notePosition();
    void finish();
    void fail();

    PlaybackEngine m_engine{MediaOrigin::Network};
    QTimer m_stallTimer;
    Item m_item;
    // The time played when it was last told of.
    QString m_playedText;
    bool m_pausedByPage = false;
};

} // namespace fenniq
