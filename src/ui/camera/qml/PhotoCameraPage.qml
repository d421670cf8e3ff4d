import QtQuick
import Fenniq.Ui

Page {
    id: root

    required property PhotoCamera controller
    readonly property bool reviewing: controller.feed.state === CameraFeed.Stopped

    owner: controller
    title: "拍照"
    color: "black"

    CameraPreview {
        id: preview

        width: parent.width
        height: parent.height - 170
        feed: root.controller.feed
    }
    Item {
        anchors.top: preview.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        IconButton {
            anchors.centerIn: parent
            width: iconSize
            height: iconSize
            visible: root.controller.feed.state === CameraFeed.Running
            objectName: "shutter"
            icon: "shutter"
            iconSize: 72
            text: "拍照"
            onClicked: root.controller.shoot()
        }
        Row {
            anchors.centerIn: parent
            visible: root.reviewing
            spacing: Theme.gapLarge

            Button {
                width: 140
                kind: Button.Secondary
                text: "重拍"
                onClicked: root.controller.retake()
            }
            Button {
                width: 140
                text: "使用照片"
                onClicked: root.controller.keep()
            }
        }
    }
}
