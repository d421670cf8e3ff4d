pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Creator

// The creator's level, and how many works are in each state.
Column {
    id: root

    required property QVX_AuthorCenterController controller
    readonly property bool hasLevel: controller.levelText !== ""

    spacing: Theme.gap

    Pressable {
        objectName: "creatorLevel"
        width: root.width
        height: 124
        text: "等级中心"
        pressedOpacity: 0.8
        onClicked: root.controller.shenqing()

        Picture {
            anchors.fill: parent
            placeholder: "creator_bg.png"
            radius: Theme.radiusLarge
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapLarge
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            Avatar {
                visible: root.hasLevel
                source: root.controller.avatar
                size: 60
                borderWidth: 2
            }
            Column {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    width: parent.width
                    text: root.hasLevel ? root.controller.nick : "成为创作者"
                    maximumLineCount: 1
                    size: 20
                    bold: true
                }
                Label {
                    width: parent.width
                    text: root.controller.levelText || "分享好作品，赢取金币收益"
                    color: Theme.gold
                    size: 13
                }
                Label {
                    width: parent.width
                    text: root.controller.creatorsText
                    color: "#CCFFFFFF"
                    size: Theme.fontSmall
                }
            }
            Icon {
                name: "you.png"
            }
        }
    }
    // Side by side, 117 by 47 each, with no gap.
    Row {
        height: 47

        Repeater {
            model: root.controller.counts

            Pressable {
                id: tile

                required property int index
                required property string modelData
                readonly property string label: ["上架中", "审核中", "已下架"][index]

                width: 117
                height: 47
                text: label + modelData
                onClicked: root.controller.lvlSkip(index)

                Picture {
                    anchors.fill: parent
                    placeholder: ["shangjia.png", "shenhe.png", "xiajia.png"][tile.index]
                    radius: 4
                }
                // The title: the label, and the count straight after it on its baseline, raised by half of 4.
                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2

                    Label {
                        id: word

                        anchors.baseline: count.baseline
                        text: tile.label
                        size: Theme.fontSmall
                    }
                    Label {
                        id: count

                        width: Math.min(implicitWidth, tile.width - 2 * Theme.gapSmall - word.width)
                        text: tile.modelData
                        size: 16
                        fits: true
                    }
                }
            }
        }
    }
}
