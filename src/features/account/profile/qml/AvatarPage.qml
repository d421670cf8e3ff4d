pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_SelectPicController controller

    owner: controller
    title: "更换头像"

    actions: Button {
        kind: Button.Plain
        text: "保存"
        onClicked: root.controller.save()
    }

    PagedGridView {
        anchors.fill: parent
        model: root.controller.presets
        margin: Theme.gap
        spacing: 10
        tileHeight: tileWidth
        endText: ""
        emptyText: ""

        delegate: CoverTile {
            id: cell

            required property int index
            required property string picture
            required property bool marked
            readonly property bool isPhoto: index === 0

            objectName: isPhoto ? "ownPhoto" : "presetAvatar"
            radius: Theme.radiusLarge
            shadeHeight: 0
            source: isPhoto ? root.controller.avatar : picture
            text: isPhoto ? "自定义头像" : "预设头像"
            Accessible.selected: marked
            onClicked: root.controller.select(index)

            Repeater {
                model: cell.isPhoto ? 1 : 0

                Picture {
                    width: cell.width
                    height: cell.height
                    image: root.controller.photo
                    radius: cell.radius

                    Rectangle {
                        anchors.fill: parent
                        radius: cell.radius
                        color: Theme.scrim
                    }

                    Icon {
                        anchors.centerIn: parent
                        name: "faxian_tj.png"
                        size: 36
                        color: Theme.text
                    }

                    Rectangle {
                        x: 6
                        y: 6
                        width: badge.width + Theme.gapSmall
                        height: 18
                        radius: height / 2
                        color: Theme.gold

                        Label {
                            id: badge

                            anchors.centerIn: parent
                            size: Theme.fontTiny
                            bold: true
                            color: Theme.textOnGold
                            text: " VIP特权 "
                        }
                    }
                }
            }

            Rectangle {
                objectName: "avatarMark"
                anchors.fill: parent
                visible: cell.marked && !cell.isPhoto
                radius: cell.radius
                color: "transparent"
                border.width: 3
                border.color: Theme.accent

                Icon {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 6
                    name: "faxian_rw"
                }
            }
        }
    }
}
