import QtQuick
import Fenniq.Ui
import Fenniq.Launch

Rectangle {
    id: root

    required property ViewController controller

    color: Theme.background

    Picture {
        objectName: "splash"
        anchors.fill: parent
        backdrop: root.controller.screenImage
        // Shown once a launch, and as large as the screen.
        keep: false
    }
    PageView {
        anchors.fill: parent
        controller: root.controller.presentAdVC
    }
    // A clear box of 12 points, round by 6, that holds a bar of 3 points drawn three times as high: its
    // track #bdbdbd, its progress #269eff.
    Item {
        objectName: "packageProgress"
        anchors.centerIn: parent
        visible: root.controller.downloading
        width: 0.66 * parent.width
        height: 12

        ProgressBar {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 3 * 3
            value: root.controller.progress
            color: "#bdbdbd"
            from: "#269eff"
            to: from
        }
        // Rides on the end of the bar, on a plate of the bar's colour, so that it is never white on the grey
        // of the track. (Placed 15 points right of the box's centre plus the share done, it would leave the box
        // and be cut off past a third.)
        Label {
            x: Math.max(0, root.controller.progress * parent.width - width)
            anchors.verticalCenter: parent.verticalCenter
            width: 30

            Rectangle {
                z: -1
                anchors.centerIn: parent
                width: parent.width
                height: parent.parent.height
                radius: height / 2
                color: "#269eff"
            }
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.progressText
            size: Theme.fontTiny
        }
    }
    Rectangle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 218
        visible: root.controller.failure !== ""
        width: failure.width + 2 * Theme.margin
        height: 40
        radius: height / 2
        color: Theme.scrim

        Label {
            id: failure

            objectName: "launchFailure"
            anchors.centerIn: parent
            text: root.controller.failure
            color: Theme.textSecondary
        }
    }
}
