import QtQuick
import Fenniq.Ui

// Covers the input bar once the day's comments are used up, and offers membership.
Picture {
    id: root

    property alias text: notice.text

    signal cancelled
    signal vipClicked

    implicitHeight: 110
    placeholder: "commentlimit"

    MouseArea {
        anchors.fill: parent
    }
    Label {
        id: notice

        x: 34
        y: 20
        width: root.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54
        width: 132
        height: 40
        kind: Button.Gold
        fontSize: Theme.fontBody
        text: "充值VIP"
        onClicked: root.vipClicked()
    }
    CloseButton {
        objectName: "closeLimit"
        anchors.right: parent.right
        width: 36
        height: 36
        iconSize: 18
        onClicked: root.cancelled()
    }
}
