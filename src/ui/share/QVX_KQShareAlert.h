#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

#include <QImage>

namespace fenniq {

/// The pop-up behind a video's share button: a card with the share QR code, and three ways to pass it on.
class QVX_KQShareAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through show()")

public:
    /// `posterAction` runs for the poster button, after the pop-up has closed. Without one, that button
    /// saves the share poster.
    static void show(Context &context, std::function<void()> posterAction = {});

    QVX_KQShareAlert(Context &context, std::function<void()> posterAction);

    /// Takes the card as its view has drawn it.
    Q_INVOKABLE void saveToLocal(const QImage &card);
    Q_INVOKABLE void makePoster();
    Q_INVOKABLE void copylink();

private:
    std::function<void()> m_posterAction;
};

} // namespace fenniq
