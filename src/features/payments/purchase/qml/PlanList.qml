import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// The list of plans with the notes under it. It has its own file, as a footer can't be built in a bound one.
PagedListView {
    topMargin: 5
    refreshable: false
    emptyText: "暂无可开通的套餐"

    footer: Label {
        x: 15
        width: ListView.view.width - 30
        height: 100
        visible: ListView.view.count > 0
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        size: 12
        color: Qt.rgba(1, 1, 1, 0.5)
        text: "1.可能受网络影响，部分支付结果会有延迟影响，支付成功后，可以重启APP进行查看。若会员还未到账，请点击右上角“充值记录”截图未到账会员订单发送客服处理。\n2.超时支付订单无效且一切损失自行承担，请尽快支付。"
    }
}
