#pragma once

#include "ui/lists/PagedList.h"

namespace fenniq {

/// An invited user, who has no id: two records that are equal throughout are the same user.
struct Invitee {
    std::optional<QString> created_at;
    std::optional<QString> nick;

    bool operator==(const Invitee &) const = default;
};

/// The users whom this account has invited, with the roles "date" and "nick".
class InviteList : public PagedList<Invitee> {
public:
    /// `paging` needs no request and no page size.
    InviteList(Context &context, Paging paging);
};

} // namespace fenniq
