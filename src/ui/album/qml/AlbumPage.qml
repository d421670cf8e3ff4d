pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

Page {
    id: root

    required property AlbumPicker controller
    readonly property bool several: controller.maxCount > 1

    owner: controller
    title: controller.title

    actions: Button {
        visible: root.several
        enabled: root.controller.chosenCount > 0
        kind: Button.Plain
        text: `完成 ${root.controller.chosenCount}/${root.controller.maxCount}`
        onClicked: root.controller.finish()
    }

    PagedGridView {
        anchors.fill: parent
        model: root.controller.entries
        tileHeight: tileWidth
        emptyText: root.controller.emptyText

        delegate: CoverTile {
            id: tile

            required property int index
            required property string name
            required property bool isFolder
            required property string picture
            required property var frame
            required property bool hasFrame
            required property string sizeText
            required property bool chosen

            objectName: "albumEntry"
            text: name
            file: picture
            image: frame
            shadeHeight: hasFrame ? 72 : 0
            onClicked: root.controller.activate(index)

            Rectangle {
                anchors.fill: parent
                visible: tile.picture === ""
                radius: tile.radius
                color: tile.hasFrame ? "transparent" : Theme.card

                Column {
                    x: Theme.gapSmall
                    y: tile.hasFrame ? parent.height - height - Theme.gapTiny : (parent.height - height) / 2
                    width: parent.width - 2 * Theme.gapSmall

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !tile.hasFrame
                        name: tile.isFolder ? "albumFolder" : "albumVideo"
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideMiddle
                        size: Theme.fontSmall
                        text: tile.name
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !tile.isFolder
                        size: Theme.fontTiny
                        color: tile.hasFrame ? Theme.textSecondary : Theme.textMuted
                        text: tile.sizeText
                    }
                }
            }
            Rectangle {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 6
                width: 24
                height: 24
                visible: root.several && !tile.isFolder
                radius: 12
                color: tile.chosen ? Theme.accent : Theme.scrim
                border.color: Theme.text

                Icon {
                    anchors.centerIn: parent
                    visible: tile.chosen
                    name: "check"
                    size: 16
                }
            }
        }
    }
}
