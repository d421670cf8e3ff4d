pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Creator

Page {
    id: root

    required property QVX_UpSelectController controller

    owner: controller
    title: "上传视频"

    actions: IconButton {
        objectName: "importVideo"
        icon: "faxian_tj.png"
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
    BottomBar {
        id: foot

        color: Qt.rgba(51 / 255, 55 / 255, 93 / 255, 1)

        RowLayout {
            width: parent.width
            visible: root.controller.importing
            spacing: Theme.gap

            Label {
                Layout.preferredWidth: 88
                text: `正在导入 ${root.controller.importPercent}%`
                color: Theme.textSecondary
                size: Theme.fontSmall
            }
            ProgressBar {
                Layout.fillWidth: true
                value: root.controller.importPercent / 100
            }
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall

            Icon {
                visible: name !== ""
                name: root.controller.levelIcon
                size: 36
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 0
                columnSpacing: Theme.gap

                Label {
                    Layout.maximumWidth: 90
                    text: root.controller.nick
                    maximumLineCount: 1
                    size: 14
                }
                Detail {
                    text: root.controller.quotaText
                }
                Label {
                    Layout.maximumWidth: 90
                    text: root.controller.levelText
                    color: Qt.rgba(1, 1, 1, 0.8)
                    size: 12
                }
                Detail {
                    text: root.controller.sizeText
                }
            }
            PanelButton {
                text: "上传"
                onClicked: root.controller.goUpVC()
            }
        }
    }

    component Detail: Label {
        Layout.fillWidth: true
        maximumLineCount: 1
        color: Qt.rgba(1, 1, 1, 0.6)
        size: 12
    }
}
