pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The user's level, performance and rate: a card 8 points in from each side and 16 down, 125 high, in the
// level's two colours from left to right.
Item {
    id: root

    required property QVX_DeleDetailController controller
    // By level: the badge and the two colours.
    readonly property var looks: [["icon_qingtong.png", "#BDD3DA", "#91B9C2"], ["iocn_baiying.png", "#BDD3DA", "#91B9C2"], ["iocn_huangjin.png", "#F2E5C5", "#EDAA2F"], ["iocn_bojin.png", "#F1D7BE", "#D88447"], ["iocn_zuanshi.png", "#CEC8FF", "#765BEF"]]
    readonly property var look: looks[controller.level - 1]

    width: parent ? parent.width : 0
    height: 154

    Rectangle {
        id: hbb

        objectName: "hbb"
        x: 8
        y: 16
        width: root.width - 16
        height: 125
        radius: 8
        color: "white"

        gradient: Sweep {
            from: root.look[1]
            to: root.look[2]
        }

        // The badge, fitted into the card's left 160 points.
        Icon {
            objectName: "ICON"
            x: (160 - size) / 2
            size: 125
            name: root.look[0]
        }
        Figure {
            y: 31
            caption: "总 业 绩"
            text: root.controller.total
        }
        Figure {
            y: 60
            caption: "返佣比例"
            text: root.controller.rate
        }
        Pressable {
            objectName: "gomonyWay"
            x: 253
            y: 83
            width: 88
            height: 30
            text: "如何赚钱"
            onClicked: root.controller.gomonyWay()

            Rectangle {
                anchors.fill: parent
                radius: 15
                color: Qt.rgba(64 / 255, 80 / 255, 122 / 255, 0.6)
            }
            Label {
                anchors.centerIn: parent
                size: 12
                text: "如何赚钱"
            }
        }
    }

    // A caption at 153 points and its value at 219, both white.
    component Figure: Label {
        property alias caption: captionLabel.text

        x: 219
        width: root.width - 16 - x
        height: 20
        verticalAlignment: Text.AlignVCenter
        size: 16
        bold: true

        Label {
            id: captionLabel

            x: 153 - 219
            width: 66
            height: 20
            verticalAlignment: Text.AlignVCenter
            size: 14
        }
    }
}
