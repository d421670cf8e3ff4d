pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Creator

Page {
    id: root

    required property QVX_UpSelectController controller

    owner: controller
    title: "上传视频"

    bar.actionsReach: 44
    bar.actionsTop: 3
    actions: IconButton {
        objectName: "importVideo"
        width: 30
        height: 30
        icon: "faxian_tj.png"
        iconSize: 30
        color: Theme.text
        text: "添加视频"
        onClicked: root.controller.editAction()
    }

    PagedGridView {
        width: parent.width
        height: foot.y
        model: root.controller.videos
        spacing: 8
        margin: 8
        topMargin: 20
        tileHeight: tileWidth
        emptyText: root.controller.importing ? "" : "还没有导入视频\n从相册或文件中选择一个吧"
        emptyAction: "选择视频"
        onEmptyActionClicked: root.controller.editAction()

        delegate: CoverTile {
            id: tile

            required property int index
            required property var frame
            required property string longText
            readonly property bool selected: index === root.controller.selItem

            objectName: "importedVideo"
            text: longText
            image: frame
            shadeHeight: 0
            Accessible.selected: selected
            onClicked: root.controller.select(index)

            Rectangle {
                anchors.fill: parent
                visible: tile.selected
                radius: tile.radius
                color: "#59000000"
                border.width: 2
                border.color: Theme.accent

                Icon {
                    anchors.centerIn: parent
                    name: "iocn_up.png"
                    size: 36
                }
            }
            CornerLabel {
                text: tile.longText
            }
        }
    }
    // The creator, the day's count and the picked size, with the button that goes on.
    Rectangle {
        id: foot

        objectName: "upPad"
        y: parent.height - height
        width: parent.width
        height: 70 + Device.bottomInset
        color: Theme.panel

        Icon {
            id: level

            x: 15
            y: 15
            width: name !== "" ? 36 : 0
            height: 36
            name: root.controller.levelIcon
            size: 36
        }
        Label {
            id: nick

            objectName: "upNick"
            x: level.x + level.width + 5
            y: level.y
            width: Math.min(implicitWidth, 90)
            height: 20
            verticalAlignment: Text.AlignVCenter
            text: root.controller.nick
            maximumLineCount: 1
            size: 14
        }
        Label {
            objectName: "upLevel"
            x: nick.x
            y: nick.y + nick.height
            width: Math.min(implicitWidth, 90)
            height: 18
            verticalAlignment: Text.AlignVCenter
            text: root.controller.levelText
            color: Qt.rgba(1, 1, 1, 0.8)
            size: 12
        }
        Column {
            x: nick.x + nick.width + 10
            y: nick.y + 2
            width: upload.x - x - Theme.gapSmall
            spacing: 5

            Detail {
                visible: !root.controller.importing
                text: root.controller.quotaText
            }
            Detail {
                visible: !root.controller.importing
                text: root.controller.sizeText
            }
            Detail {
                visible: root.controller.importing
                text: `正在导入 ${root.controller.importPercent}%`
            }
            ProgressBar {
                width: parent.width
                visible: root.controller.importing
                value: root.controller.importPercent / 100
            }
        }
        PanelButton {
            id: upload

            objectName: "upBtn"
            x: parent.width - 20 - width
            y: (parent.height - height) / 2
            text: "上传"
            onClicked: root.controller.goUpVC()
        }
    }

    component Detail: Label {
        width: parent.width
        maximumLineCount: 1
        color: Qt.rgba(1, 1, 1, 0.6)
        size: 12
    }
}
