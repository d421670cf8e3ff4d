import QtQuick
import Fenniq.Ui

// The search field and the button that leaves the search.
Item {
    id: root

    property alias text: field.text
    // Otherwise the field only shows its text, and reports a tap.
    property bool editable: true

    signal submitted
    signal fieldTapped
    signal cancelled

    function startEditing() {
        field.startEditing();
    }

    width: parent ? parent.width : 0
    height: Theme.navBarHeight

    TextField {
        id: field

        objectName: "searchTf"
        x: Theme.margin
        anchors.verticalCenter: cancel.verticalCenter
        width: cancel.x - x
        height: 36
        radius: height / 2
        color: Qt.rgba(23 / 255, 23 / 255, 38 / 255)
        border.width: 0
        enabled: root.editable
        icon: "search"
        fontSize: Theme.fontBody
        placeholder: "搜索用户/视频/动态"
        placeholderColor: Qt.rgba(2 / 3, 2 / 3, 2 / 3)
        onSubmitted: root.submitted()
    }
    Pressable {
        anchors.fill: field
        visible: !root.editable
        text: "重新搜索"
        onClicked: root.fieldTapped()
    }
    Button {
        id: cancel

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapTiny
        anchors.bottom: parent.bottom
        height: Theme.touchSize
        kind: Button.Plain
        text: "取消"
        onClicked: root.cancelled()
    }
}
