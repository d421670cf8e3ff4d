#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The guide that points at the creator centre's upload button.
class QVX_ShitAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use showOnce()")

public:
    /// Shows it the first time that it is asked for in a run.
    static void showOnce(Context &context)
    {
        if (std::exchange(context.shared<Run>().needsGuideOverlay, false))
            context.navigator.popup<QVX_ShitAlert>();
    }

    explicit QVX_ShitAlert(Context &context)
        : QVX_BaseViewController(context, "Creator/UploadGuide")
    {
    }

    /// The guide shows the button that it points at, and that one works too.
    Q_INVOKABLE void goUp()
    {
        close();
        navigator().present(route::UploadSelection{});
    }

private:
    struct Run {
        explicit Run(Context &) {}

        bool needsGuideOverlay = true;
    };
};

} // namespace fenniq
