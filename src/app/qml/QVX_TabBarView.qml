pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// Five slots: two tabs, the creator's button, two tabs. The selected tab shows its picture, the others their name,
// and a tap turns one into the other at once.
Rectangle {
    id: root

    property int selectIndex: 0
    readonly property real slotWidth: width / 5
    readonly property var titles: ["首页", "精选", "消息", "我的"]
    readonly property var selectIcons: ["shouyex.png", "faxianx.png", "xiaoxix.png", "wodex.png"]

    signal selected(int index)
    signal centreTapped

    height: Theme.tabBarHeight
    color: Theme.tabBar

    Repeater {
        model: root.titles.length

        Pressable {
            id: tab

            required property int index
            readonly property bool current: root.selectIndex === index

            objectName: "tab" + index
            x: root.slotWidth * (index < 2 ? index : index + 1)
            width: root.slotWidth
            height: 44
            text: root.titles[index]
            Accessible.role: Accessible.PageTab
            Accessible.selected: current
            onClicked: root.selected(index)

            Label {
                anchors.centerIn: parent
                visible: !tab.current
                text: tab.text
                color: Qt.rgba(0.85, 0.85, 0.85, 0.95)
                bold: true
            }
            Icon {
                anchors.centerIn: parent
                visible: tab.current
                name: root.selectIcons[tab.index]
                size: 28
            }
        }
    }

    // The picture is 45 × 44, 2.5 points from the top of the middle slot.
    IconButton {
        objectName: "creatorButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2.5 + 44 / 2 - height / 2
        icon: "upvideo.png"
        iconSize: 45
        text: "创作中心"
        onClicked: root.centreTapped()
    }
}
