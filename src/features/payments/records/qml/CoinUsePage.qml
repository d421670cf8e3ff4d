import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_CoinUseRecsController controller

    owner: controller
    title: "金币使用记录"
    bar.height: Theme.statusBarHeight + 36

    RecordTable {
        controller: root.controller
        headings: ["用途", "变动", "余额"]
        emptyText: "还没有金币使用记录！"
    }
}
