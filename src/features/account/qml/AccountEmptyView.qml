import QtQuick
import Fenniq.Ui

// What an empty list of the account shows, 220 by 300 and centred across it: the empty picture, a pale text
// and perhaps a button, where the list's first rows would be. Give `view` and its `count`; it shows after an answer that left
// the list empty.
Item {
    id: root

    required property Flickable view
    required property int count
    property PagedListBase list: null
    // How far below the top of the list's content.
    property real offset: 40
    property alias text: label.text
    property alias textAlpha: label.opacity
    // The label's frame in the view: 150 by 44 at (35, 112) under the picture, unless a page gives another.
    property rect textFrame: Qt.rect(35, 112, 150, 44)
    property alias action: button.text
    readonly property bool empty: count === 0

    signal actionClicked

    objectName: "emptyView"
    parent: view.contentItem
    x: view.contentX + view.width / 2 - 110
    y: view.originY - view.topMargin + offset
    width: 220
    height: 300
    visible: empty && (list ? list.showsEmptyView && list.state !== PagedListBase.Refreshing && list.state !== PagedListBase.LoadingMore : true)

    Icon {
        x: 60
        width: 100
        height: 100
        name: "iocn_kongkong.png"
    }
    Label {
        id: label

        x: root.textFrame.x
        y: root.textFrame.y
        width: root.textFrame.width
        height: root.textFrame.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 10
        elide: Text.ElideNone
        opacity: 0.4
    }
    Pressable {
        objectName: "emptyAction"
        x: 46
        y: 160
        width: 128
        height: 36
        visible: button.text !== ""
        text: button.text
        onClicked: root.actionClicked()

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
        }
        Label {
            id: button

            anchors.centerIn: parent
        }
    }
}
