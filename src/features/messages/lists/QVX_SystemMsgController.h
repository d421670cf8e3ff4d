/*
 * Holds the list of system notices for its page and fetches it once the view has loaded. The rows
 * are display only: unlike the people pages, this one has no action for a tapped row.
 */
#pragma once

#include "features/messages/lists/MessageList.h"
#include "features/messages/lists/MessageModels.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The service's notices to the user.
class QVX_SystemMsgController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *notices READ notices CONSTANT)

public:
    explicit QVX_SystemMsgController(Context &context);

    PagedListBase *notices() { return &m_notices; }

private:
    void viewDidLoad() override { m_notices.refresh(); }

    MessageList<SysNotiModel> m_notices;
};

} // namespace fenniq
