import QtQuick
import Fenniq.Ui

// Covers the input bar once the day's comments are used up, and offers membership.
Picture {
    id: root

    property alias text: notice.text
    property color buttonColor

    signal cancelled
    signal vipClicked

    implicitHeight: 98
    placeholder: "commentlimit"
    fillMode: Picture.Crop

    MouseArea {
        anchors.fill: parent
    }
    Label {
        id: notice

        x: 30
        y: 20
        width: root.width - 2 * x
        height: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Pressable {
        objectName: "vipBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: notice.y + notice.height + 10
        width: 132
        height: 40
        text: "充值VIP"
        onClicked: root.vipClicked()

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: root.buttonColor
        }
        Label {
            anchors.centerIn: parent
            text: parent.text
        }
    }
    CloseButton {
        objectName: "closeLimit"
        x: root.width - 5 - width
        width: 30
        height: 30
        iconSize: 18
        onClicked: root.cancelled()
    }
}
