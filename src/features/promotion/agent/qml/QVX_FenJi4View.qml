pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// What the invitees of each level have brought in: an 80-point head and a 32-point row a level, on a plate of
// rgb(51, 55, 93) that starts 10 points above the view.
Item {
    id: root

    required property var amounts
    readonly property real amountX: width / 2 - 152
    readonly property real levelX: width / 2 + 32

    width: parent ? parent.width : 0
    height: 273

    Rectangle {
        objectName: "bgImg"
        y: -10
        width: parent.width
        height: parent.height + 10
        color: Qt.rgba(51 / 255, 55 / 255, 93 / 255)
    }
    Label {
        x: 15
        y: 10
        width: 170
        height: 25
        verticalAlignment: Text.AlignVCenter
        size: 18
        text: "1～4级用户贡献业绩"
    }
    Label {
        x: 190
        y: 12
        width: 100
        height: 20
        verticalAlignment: Text.AlignVCenter
        size: 14
        color: Qt.rgba(1, 1, 1, 0.6)
        text: "每日零点更新"
    }
    Cell {
        x: root.amountX
        y: 55
        text: "贡献业绩（元）"
    }
    Cell {
        x: root.levelX
        y: 55
        text: "邀请等级"
    }
    Repeater {
        model: root.amounts

        Item {
            id: row

            required property int index
            required property string modelData

            y: 80 + 32 * index
            width: root.width
            height: 32

            Cell {
                x: root.amountX
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData
            }
            Cell {
                x: root.levelX
                anchors.verticalCenter: parent.verticalCenter
                text: (row.index + 1) + "级用户"
            }
        }
    }

    component Cell: Label {
        width: 120
        height: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        size: 14
    }
}
