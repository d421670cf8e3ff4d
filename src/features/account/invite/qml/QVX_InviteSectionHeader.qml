import QtQuick
import Fenniq.Account

// The headings of a table of invitations, on white, 50 in from either side.
Rectangle {
    width: parent ? parent.width : 0
    height: headings.height
    color: "white"

    QVX_InviteCell {
        id: headings

        people: "邀请人数"
        days: "奖励VIP"
        size: 17
        inset: 50
    }
}
