pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_KWDetailController controller

    owner: controller
    bar.showsLine: false

    // Only the lower corners are round: the upper ones lie above the screen.
    backdrop: Rectangle {
        y: -radius
        width: root.width
        height: radius + root.bar.height + head.height
        radius: Theme.gapLarge
        color: Theme.panel

        Picture {
            anchors.fill: parent
            source: root.controller.backdrop
            radius: Theme.gapLarge
            blur: 60
            opacity: 0.24
        }
    }

    Column {
        id: head

        x: Theme.margin
        width: root.width - 2 * x
        bottomPadding: Theme.gapLarge
        spacing: Theme.gapTiny

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            TagTitle {
                Layout.fillWidth: true
                size: Theme.fontHeadline
                text: root.controller.title
            }

            Button {
                implicitWidth: 96
                implicitHeight: 36
                kind: root.controller.collected ? Button.Secondary : Button.Primary
                fontSize: Theme.fontBody
                text: root.controller.collected ? "已收藏" : "收藏"
                onClicked: root.controller.toggleCollect()
            }
        }

        Label {
            topPadding: Theme.gapSmall
            size: Theme.fontSmall
            color: Theme.textSecondary
            text: "简介"
        }

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 6
            visible: text !== ""
            text: root.controller.description
        }
    }

    Label {
        id: count

        anchors.top: head.bottom
        x: Theme.margin
        height: Theme.touchSize
        verticalAlignment: Text.AlignVCenter
        size: 15
        bold: true
        text: root.controller.countText
    }

    PagedGridView {
        anchors.top: count.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: root.controller.videos
        margin: Theme.margin
        topMargin: 0
        emptyText: "口味视频准备中～"

        delegate: VideoTile {
            onClicked: root.controller.openPlayer(index)
        }
    }
}
