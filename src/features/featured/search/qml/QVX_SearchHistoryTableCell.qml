import QtQuick
import Fenniq.Ui

// An earlier keyword, with the button that deletes it, in a row 35 points high.
Pressable {
    id: root

    signal deleteRequested

    objectName: "historyRow"
    height: 35

    Icon {
        id: mark

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: "searchHistory"
        size: 18
    }
    Label {
        anchors.left: mark.right
        anchors.leftMargin: Theme.gap
        anchors.right: remove.left
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1
        color: Theme.textSecondary
        text: root.text
    }
    IconButton {
        id: remove

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapTiny
        height: root.height
        icon: "alertCloseBtn"
        iconSize: 16
        color: Theme.textMuted
        text: "删除这条记录"
        onClicked: root.deleteRequested()
    }
}
