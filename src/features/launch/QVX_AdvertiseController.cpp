/*
 * Drives the advertisement through its phases with a single timer, whose timeouts go to `advance`,
 * while taps go to `end`. The timer's interval is set anew as the phases change: a second of
 * waiting, the length of the fade, then a second for each count. Both tap handlers do nothing in
 * the `Ended` phase, which keeps `ended` from being emitted twice.
 */
#include "features/launch/QVX_AdvertiseController.h"

#include "core/Cipher.h"
#include "core/Files.h"

#include <QFile>

using namespace std::chrono_literals;

namespace fenniq {

QVX_AdvertiseController::QVX_AdvertiseController(Context &context, LaunchAd ad, QObject *parent)
    : QVX_BaseViewController(context, "Launch/AdvertisementView", parent)
    , m_ad(std::move(ad))
    , m_secondsLeft(m_ad.seconds)
{
    connect(&m_clock, &QTimer::timeout, this, &QVX_AdvertiseController::advance);
    // The picture's two properties are declared constant, so they have to be settled before a view
    // reads them.
    loadAdImage();
}

QString QVX_AdvertiseController::skipTitle() const
{
    return m_secondsLeft > 0 ? QString::number(m_secondsLeft) + u's' : "进入";
}

void QVX_AdvertiseController::skipBtnClicked()
{
    if (m_phase == Skippable)
        end();
}

void QVX_AdvertiseController::didClickAdView()
{
    if (m_phase == Waiting || m_phase == Ended)
        return;
    // A web link opens now. The home page would open a "url://" link a second time; the rest are its to
    // follow.
    services().platform.browser->open(m_ad.link);
    // The link has to be stored before `end`, whose signal can lead straight to the making of the
    // main pages.
    if (!m_ad.scheme.isEmpty() && !m_ad.scheme.startsWith("url://"))
        m_ad.leaveLink(*services().platform.defaults);
    end();
}

void QVX_AdvertiseController::viewDidLoad()
{
    m_clock.start(1s);
}

void QVX_AdvertiseController::loadAdImage()
{
    const QString cached =
        services().platform.folders.cache + "/LuanchAdDataSource/" + md5String(m_ad.picture) + ".data";
    if (m_ad.picture.endsWith("webp")) {
        m_address = m_ad.picture;
    } else if (QFile::exists(cached)) {
        m_file = cached;
    } else {
        m_download = services().pictures.loadData(m_ad.picture, [cached](const QByteArray &bytes) {
            // Empty bytes are not written, as a later launch would take the mere existence of the
            // file for a usable picture.
            if (!bytes.isEmpty() && !writeFile(cached, bytes))
                qWarning("Cannot cache the launch advertisement");
        });
    }
}

void QVX_AdvertiseController::advance()
{
    if (m_phase == Waiting) {
        m_phase = FadingIn;
        m_clock.start(fadeDuration());
    } else if (m_phase == FadingIn) {
        m_phase = Counting;
        m_clock.start(1s);
    } else if (--m_secondsLeft == 0) {
        // With 3 seconds the title stays at "3s" during the fade, the next two ticks show "2s" and
        // "1s", and the third gets here.
        m_phase = Skippable;
        m_clock.stop();
    }
    emit changed();
}

void QVX_AdvertiseController::end()
{
    m_clock.stop();
    // Set before the signals, because `StartUp::goToMain` reads the phase when `ended` arrives and
    // would otherwise return without going on.
    m_phase = Ended;
    emit changed();
    emit ended();
}

} // namespace fenniq
