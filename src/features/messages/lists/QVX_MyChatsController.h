/*
 * Supplies the people page with conversations: the base refreshes and shows whatever rows()
 * returns, and hands a tapped row to openRow.
 */
#pragma once

#include "features/messages/lists/MessageList.h"
#include "features/messages/lists/MessageModels.h"
#include "features/messages/lists/PeopleListController.h"

namespace fenniq {

/// The user's conversations.
class QVX_MyChatsController : public PeopleListController {
public:
    explicit QVX_MyChatsController(Context &context);

    // The list is a member, so the pointer is good only while this controller lives.
    PagedListBase *rows() override { return &m_msgArr; }
    void openRow(int row) override;

private:
    MessageList<ChatUserInfo> m_msgArr;
};

} // namespace fenniq
