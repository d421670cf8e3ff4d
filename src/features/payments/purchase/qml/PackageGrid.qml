import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// The grid of packages with the notes under it. It has its own file, as a footer can't be built in a bound one.
PagedGridView {
    margin: Theme.margin
    spacing: 10
    tileHeight: 104
    emptyText: "充值系统暂不可用！"

    footer: Column {
        width: GridView.view.width - 2 * Theme.margin
        visible: GridView.view.count > 0
        topPadding: Theme.gap
        bottomPadding: Theme.margin
        spacing: Theme.gapSmall

        Label {
            text: "温馨提示"
            color: Theme.textSecondary
            bold: true
        }

        SmallPrint {
            text: "1.遇到多次充值失败，已付款未到账情况，请移步 消息-在线客服 向客服反馈问题，发送支付截图为您处理。\n2.请在规定时间内支付，若超时支付，后果自行承担。\n3.如遇无法支付情况，请尝试重新选定需要支付的项目。\n4.金币的作用：参与限时活动，会员购买，限量视频点播。"
        }
    }
}
