#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

#include <QImage>

namespace fenniq {

/// The share poster. It shows for a moment, saves itself to the album and goes.
class QVX_ShareImgAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through show()")

public:
    /// Brings its own HUD. Does nothing while a poster is already being made.
    static void show(Context &context);

    explicit QVX_ShareImgAlert(Context &context);

    /// Takes the poster as its view has drawn it.
    Q_INVOKABLE void saveToLocal(const QImage &poster);

private:
    void viewWillAppear() override;
    void viewDidDisappear() override { m_hud.reset(); }

    PJProgressHUD::Hold m_hud;
};

} // namespace fenniq
