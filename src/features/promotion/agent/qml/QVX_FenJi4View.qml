pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// What the invitees of each level have brought in.
Card {
    id: root

    required property var amounts

    SectionHeading {
        title: "1～4级用户贡献业绩"
        note: "每日零点更新"
    }
    Column {
        id: table

        width: parent.width

        PairRow {
            width: table.width
            heading: true
            first: "贡献业绩（元）"
            second: "邀请等级"
        }
        Repeater {
            model: root.amounts

            PairRow {
                required property int index
                required property string modelData

                width: table.width
                first: modelData
                second: (index + 1) + "级用户"
            }
        }
    }
}
