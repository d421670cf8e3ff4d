import Fenniq.Account

// The headings of a table of invitations.
QVX_InviteCell {
    people: "邀请人数"
    days: "奖励VIP"
    bold: true
}
