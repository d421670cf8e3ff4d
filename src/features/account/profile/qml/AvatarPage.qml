pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

// Square cells of (W - 32) / 3, 8 apart and 8 in, with corners of 6. The first is the user's own picture on
// rgb(51, 72, 93) with the camera mark and the " VIP特权 " badge; a chosen preset wears the mark 5 in from its
// top right corner.
Page {
    id: root

    required property QVX_SelectPicController controller

    owner: controller
    title: "更换头像"

    // "保存", 80 by 30, 10 in from the bar's right end and 3 below the status bar.
    actions: Item {
        width: 86
        height: 44

        Pressable {
            objectName: "save"
            y: 3
            width: 80
            height: 30
            text: "保存"
            onClicked: root.controller.save()

            Label {
                anchors.centerIn: parent
                size: 18
                text: "保存"
            }
        }
    }

    PagedGridView {
        id: grid

        anchors.fill: parent
        model: root.controller.presets
        margin: 8
        spacing: 8
        tileHeight: tileWidth
        endText: ""
        emptyText: ""

        delegate: Pressable {
            id: cell

            required property int index
            required property string picture
            required property bool marked
            readonly property bool isPhoto: index === 0

            objectName: isPhoto ? "ownPhoto" : "presetAvatar"
            width: grid.tileWidth
            height: grid.tileHeight
            pressedOpacity: 0.75
            text: isPhoto ? "自定义头像" : "预设头像"
            Accessible.selected: marked
            onClicked: root.controller.select(index)

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: cell.isPhoto ? Qt.rgba(51 / 255, 72 / 255, 93 / 255) : Qt.rgba(1, 1, 1, 0.6)
            }
            Picture {
                anchors.fill: parent
                radius: 6
                fillMode: cell.isPhoto ? Picture.Crop : Picture.Stretch
                placeholder: cell.isPhoto ? "" : "defaultHeader"
                source: cell.isPhoto ? root.controller.avatar : cell.picture
            }
            Picture {
                anchors.fill: parent
                visible: cell.isPhoto
                radius: 6
                fillMode: Picture.Crop
                image: root.controller.photo
            }
            Icon {
                anchors.centerIn: parent
                visible: cell.isPhoto
                width: 36
                height: 36
                name: "faxian_tj.png"
            }
            // Its lower right corner is round by 7.5, and its upper left one by the cell's 6, as the cell
            // clips it: drawn in two bands that don't overlap, each of them cut from a round rectangle, as
            // the translucent colour must not lie twice anywhere.
            Item {
                objectName: "vipBadge"
                visible: cell.isPhoto
                width: badge.implicitWidth
                height: 15

                Item {
                    width: parent.width
                    height: 6
                    clip: true

                    Rectangle {
                        width: parent.width + 6
                        height: 12
                        radius: 6
                        color: Qt.rgba(219 / 255, 224 / 255, 229 / 255, 0.5)
                    }
                }
                Item {
                    y: 6
                    width: parent.width
                    height: parent.height - y
                    clip: true

                    Rectangle {
                        x: -7.5
                        y: -7.5
                        width: parent.width + 7.5
                        height: parent.height + 7.5
                        radius: 7.5
                        color: Qt.rgba(219 / 255, 224 / 255, 229 / 255, 0.5)
                    }
                }
                Label {
                    id: badge

                    anchors.verticalCenter: parent.verticalCenter
                    size: 10
                    opacity: 0.6
                    text: " VIP特权 "
                }
            }
            Icon {
                objectName: "avatarMark"
                x: cell.width - 5 - 30
                y: 5
                visible: cell.marked && !cell.isPhoto
                width: 30
                height: 30
                name: "faxian_rw"
            }
        }
    }
}
