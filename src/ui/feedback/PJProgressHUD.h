#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenniq {

class QVX_BaseViewController;

/// The one progress indicator. Each show replaces the last, and touches pass through it.
///
/// A HUD belongs to a page: it is visible only while that page is, and goes with it. Without a page it
/// belongs to the window. For a HUD that lasts as long as a request, see `requestWithHud`.
class PJProgressHUD : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the context")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    enum Mode {
        Spinner,
        Text,
        Success,
        Badge,  ///< A small spinner and text, low on the screen.
        Loading ///< The bare loading animation; ends by itself after 18 seconds.
    };
    Q_ENUM(Mode)

    /// Keeps a HUD up. Dropping the last copy hides it, unless another has replaced it since.
    using Hold = std::shared_ptr<void>;

    PJProgressHUD();

    void show(QVX_BaseViewController *page, Mode mode, const QString &text = {});
    void showAnimatedLoading(QVX_BaseViewController *page) { show(page, Loading); }
    /// Shows a short word that goes by itself.
    void flash(QVX_BaseViewController *page, Mode mode, const QString &text);
    [[nodiscard]] Hold hold(QVX_BaseViewController *page, Mode mode, const QString &text = {});

    void hiid();
    /// Swells the HUD that is up to 1.1 of its size, shrinks it to 0.9 and brings it back, a third of 0.6 s
    /// each.
    void bounce() { emit bounced(); }
    void hideAfter(std::chrono::milliseconds delay) { m_expiry.start(delay); }

    bool isVisible() const;
    Mode mode() const { return m_mode; }
    QString text() const { return m_text; }

signals:
    void changed();
    /// A HUD has come up: editing ends, and the keyboard goes away.
    void raised();
    void bounced();

private:
    std::unique_ptr<QObject> m_showing; ///< Lives as long as the current HUD; carries its connections.
    QPointer<QVX_BaseViewController> m_page;
    Mode m_mode = Spinner;
    QString m_text;
    QTimer m_expiry;
};

} // namespace fenniq
