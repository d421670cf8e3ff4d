#pragma once

#include "features/messages/lists/MessageList.h"
#include "features/messages/lists/MessageModels.h"
#include "features/messages/lists/PeopleListController.h"

namespace fenniq {

/// Who followed the user, or liked or commented on the user's videos. Every row leads to that person.
class QVX_TypesMsgController : public PeopleListController {
public:
    struct Type {
        const char *title;
        Request (*request)(qint64 page, qint64 pageSize);
        QString (*describe)(const MsgUserModel &);
    };
    static const Type kFans;
    static const Type kLikes;
    static const Type kComments;

    QVX_TypesMsgController(Context &context, const Type &type);

    PagedListBase *rows() override { return &m_msgArr; }
    void openRow(int row) override;

private:
    MessageList<MsgUserModel> m_msgArr;
};

} // namespace fenniq
