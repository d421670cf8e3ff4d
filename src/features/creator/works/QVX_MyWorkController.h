#pragma once

#include "ui/paging/VCPageController.h"

namespace fenniq {

/// "我的作品": the running upload and the three lists of works, side by side.
class QVX_MyWorkController : public fenniq::VCPageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")

public:
    /// `index` is the page to start on.
    explicit QVX_MyWorkController(Context &context, int index = 0);

    /// A tap on a title: shows that page, and loads its list if it is empty, also when it is the one shown.
    Q_INVOKABLE void selectTitle(int index);
    Q_INVOKABLE void goUp() { navigator().present(route::UploadSelection{}); }
};

} // namespace fenniq
