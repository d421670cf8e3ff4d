#pragma once

#include "features/launch/QVX_AdvertiseController.h"

namespace fenniq {

/// The launch screen: the splash, the advertisement when one is stored, and how far `StartUp` has come.
class ViewController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by start-up")
    /// The name of the splash picture.
    Q_PROPERTY(QString screenImage MEMBER m_screenImage CONSTANT)
    Q_PROPERTY(fenniq::QVX_AdvertiseController *presentAdVC READ presentAdVC CONSTANT)
    Q_PROPERTY(bool downloading READ isDownloading NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    /// Why start-up has stopped; empty while it goes on.
    Q_PROPERTY(QString failure MEMBER m_failure NOTIFY changed)

public:
    ViewController(Context &context, bool hasResources);

    /// Null when there is no advertisement.
    QVX_AdvertiseController *presentAdVC() const { return m_presentAdVC; }
    bool isDownloading() const { return m_progress.has_value(); }
    qreal progress() const { return m_progress.value_or(0); }
    QString progressText() const { return QString::number(int(progress() * 100)) + u'%'; }

    void showProgress(qreal share);
    /// As a toast, and on the screen for whoever looks after the toast has gone.
    /// Ends the wait and says why, also in a toast unless `toasts` is false.
    void showFailure(const QString &text, bool toasts = true);

signals:
    void changed();

private:
    QString m_screenImage;
    QVX_AdvertiseController *m_presentAdVC = nullptr;
    std::optional<qreal> m_progress;
    QString m_failure;
};

} // namespace fenniq
