#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The base of the pages that move money or change where it goes: they have one request in flight at most.
class TransactionController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    /// Views lock their input meanwhile, so that the screen keeps showing what was sent.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    using QVX_BaseViewController::QVX_BaseViewController;

    bool isBusy() const { return m_request.isPending(); }

signals:
    void busyChanged();

protected:
    /// Sends `request`, unless one is under way or the page is already sliding out.
    void transact(const Request &request, Completion completion, const std::optional<Hud> &hud);

private:
    RequestHandle m_request;
};

} // namespace fenniq
