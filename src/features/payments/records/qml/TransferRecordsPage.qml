import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_CoinHisController controller

    owner: controller
    title: "转金币记录"
    bar.height: Theme.statusBarHeight + 36

    BarButton {
        page: root
        fontSize: 16
        text: "联系客服"
        onClicked: root.controller.kefuClick()
    }

    RecordTable {
        controller: root.controller
        headings: ["日期", "佣金", "金币"]
        banded: true
        emptyText: "还没有转过金币，返回试试吧！"
    }
}
