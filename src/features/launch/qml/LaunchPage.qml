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
    Rectangle {
        objectName: "packageProgress"
        anchors.centerIn: parent
        visible: root.controller.downloading
        width: 0.66 * parent.width
        height: 12
        radius: height / 2
        color: "#bdbdbd"

        ProgressBar {
            anchors.fill: parent
            value: root.controller.progress
            color: "transparent"
            from: "#269eff"
            to: from
        }
        // Rides on the end of the bar, on a plate of the bar's colour, so that it is never white on the grey
        // of the track.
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
