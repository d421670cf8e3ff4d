import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The user's level, performance and rate, in the level's colours.
Rectangle {
    id: root

    required property QVX_DeleDetailController controller
    // By level: the badge and the two colours.
    readonly property var looks: [["icon_qingtong.png", "#BDD3DA", "#91B9C2"], ["iocn_baiying.png", "#BDD3DA", "#91B9C2"], ["iocn_huangjin.png", "#F2E5C5", "#EDAA2F"], ["iocn_bojin.png", "#F1D7BE", "#D88447"], ["iocn_zuanshi.png", "#CEC8FF", "#765BEF"]]
    readonly property var look: looks[controller.level - 1]

    width: parent.width
    height: 132
    radius: Theme.radiusLarge

    gradient: Sweep {
        from: root.look[1]
        to: root.look[2]
    }

    Icon {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: root.look[0]
    }
    Column {
        x: 136
        y: Theme.margin
        width: root.width - x - Theme.gap

        Figure {
            caption: "总 业 绩"
            text: root.controller.total
        }
        Figure {
            caption: "返佣比例"
            text: root.controller.rate
        }
    }
    Pressable {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        width: 88
        height: 30
        text: "如何赚钱"
        onClicked: root.controller.gomonyWay()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.card
        }
        Label {
            anchors.centerIn: parent
            size: Theme.fontSmall
            text: "如何赚钱"
        }
    }

    component Figure: Label {
        property alias caption: captionLabel.text

        width: parent.width
        height: 32
        leftPadding: 68
        verticalAlignment: Text.AlignVCenter
        color: Theme.background
        size: 20
        bold: true

        Label {
            id: captionLabel

            anchors.verticalCenter: parent.verticalCenter
            color: Theme.cardRaised
        }
    }
}
