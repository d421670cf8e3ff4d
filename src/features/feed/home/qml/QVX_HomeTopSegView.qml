pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// The home page's top bar: the three feeds, the current one underlined, and the search button.
Item {
    id: root

    required property int currentIndex
    readonly property real buttonWidth: 56

    signal segBtnClick(int index)
    signal searchAction

    height: 40

    Row {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: ["口味", "关注", "推荐"]

            Pressable {
                id: button

                required property int index
                required property string modelData
                readonly property bool selected: index === root.currentIndex

                objectName: ["mylike", "attentionBtn", "reconmentBtn"][index]
                width: root.buttonWidth
                height: root.height - underline.height
                text: modelData
                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                onClicked: root.segBtnClick(index)

                Label {
                    anchors.centerIn: parent
                    text: button.text
                    size: 17
                    bold: button.selected
                    opacity: button.selected ? 1 : 0.72
                }
            }
        }
    }
    Rectangle {
        id: underline

        property real place: root.currentIndex

        x: buttons.x + place * root.buttonWidth + 10
        anchors.top: buttons.bottom
        width: root.buttonWidth - 20
        height: 4
        radius: 2
        color: Theme.text

        Behavior on place  {
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }
    }

    IconButton {
        objectName: "searchBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: buttons.verticalCenter
        icon: "MainSearc.png"
        iconSize: 28
        text: "搜索"
        onClicked: root.searchAction()
    }
}
