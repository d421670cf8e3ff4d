import QtQuick
import Fenniq.Login
import Fenniq.Ui

Page {
    id: root

    required property ScanViewController controller
    readonly property real xScanRetangleOffset: 60

    owner: controller
    title: "二维码识别"
    fullBleed: true
    actions: Button {
        height: Theme.touchSize
        kind: Button.Plain
        text: "相册"
        onClicked: root.controller.fromAlbum()
    }

    CameraPreview {
        id: preview

        anchors.fill: parent
        feed: root.controller.feed
        centerUpOffset: 44
        offersAlbum: true
        onAlbumAsked: root.controller.fromAlbum()
    }
    // One wide border dims everything around the scan square.
    Rectangle {
        anchors.fill: square
        anchors.margins: -border.width
        color: "transparent"
        border.width: root.height / 2
        border.color: "#80000000"
    }
    ScanView {
        id: square

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -preview.centerUpOffset
        width: root.width - 2 * root.xScanRetangleOffset
        height: width
        isAnimationing: root.controller.feed.state === CameraFeed.Running
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: square.bottom
        anchors.topMargin: 30
        text: "将二维码或条码放入框内，或从相册选择"
    }
}
