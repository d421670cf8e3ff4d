import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// The grid of packages, three to a row of 60 points, with the notes under it. It has its own file, as a
// footer can't be built in a bound one.
PagedGridView {
    id: grid

    margin: 10
    spacing: 10
    tileHeight: 60
    cellHeight: tileHeight + 12
    topMargin: 20
    // Like the record lists': the picture at half the width less 40, the text centred in a box of 44, 35 in.
    emptyText: "充值系统暂不可用！"
    emptyColor: Qt.rgba(1, 1, 1, 0.6)
    emptyPictureX: width / 2 - 40
    emptyTextInset: 35
    emptyTextHeight: 44

    // qmllint disable unqualified
    footer: Item {
        width: grid.width - 2 * grid.leftMargin
        height: 160
        visible: grid.count > 0

        Label {
            x: 20 - grid.leftMargin
            y: 20
            width: 120
            height: 22
            size: 16
            color: Qt.rgba(1, 1, 1, 0.6)
            text: "温馨提示"
        }

        Label {
            x: 20 - grid.leftMargin
            y: 52
            width: grid.width - 40
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            size: 12
            color: Qt.rgba(1, 1, 1, 0.6)
            text: "1.遇到多次充值失败，已付款未到账情况，请移步 消息-在线客服 向客服反馈问题，发送支付截图为您处理。\n2.请在规定时间内支付，若超时支付，后果自行承担。\n3.如遇无法支付情况，请尝试重新选定需要支付的项目。\n4.金币的作用：参与限时活动，会员购买，限量视频点播。"
        }
    }
}
