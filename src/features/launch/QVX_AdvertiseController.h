#pragma once

#include "service/LaunchAd.h"
#include "service/pictures/PictureLoader.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QTimer>

namespace fenniq {

/// The advertisement over the splash. It fades in after a second, counts down, and then waits: only a tap on
/// it or on "进入" ends it. A picture that is not cached yet is fetched for the next launch, so that none
/// waits.
class QVX_AdvertiseController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the launch screen")
    /// At most one of these two names the picture.
    Q_PROPERTY(QString file MEMBER m_file CONSTANT)
    Q_PROPERTY(QString address MEMBER m_address CONSTANT)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QString skipTitle READ skipTitle NOTIFY changed)

public:
    enum Phase { Waiting, FadingIn, Counting, Skippable, Ended };
    Q_ENUM(Phase)

    QVX_AdvertiseController(Context &context, LaunchAd ad, QObject *parent);

    static int fadeDuration() { return 500; }
    Phase phase() const { return m_phase; }
    QString skipTitle() const;

    Q_INVOKABLE void skipBtnClicked();
    Q_INVOKABLE void didClickAdView();

signals:
    void changed();
    /// Comes once.
    void ended();

protected:
    void viewDidLoad() override;

private:
    void loadAdImage();
    void advance();
    void end();

    const LaunchAd m_ad;
    QString m_file;
    QString m_address;
    PictureTicket m_download;
    Phase m_phase = Waiting;
    qint64 m_secondsLeft;
    QTimer m_clock;
};

} // namespace fenniq
