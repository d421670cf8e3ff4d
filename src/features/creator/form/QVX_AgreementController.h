#pragma once

#include "ui/web/WebKitController.h"

namespace fenniq {

/// The upload agreement: a web page above the button "同意".
class QVX_AgreementController : public fenniq::WebKitController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    QVX_AgreementController(Context &context, const QUrl &url)
        : WebKitController(context, {url, "上传协议"}, "Creator/AgreementPage")
    {
    }

    Q_INVOKABLE void ty()
    {
        close();
        emit agreed();
    }

signals:
    void agreed();
};

} // namespace fenniq
