pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.App
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_TabBarViewController controller

    color: Theme.background

    Repeater {
        model: 4

        // A tab's view is made when it is first selected, and then kept.
        PageView {
            id: tab

            required property int index
            readonly property bool selected: root.controller.selectedIndex === index

            function adopt() {
                if (selected)
                    controller = root.controller.selectedPage;
            }

            width: root.width
            height: bar.y
            visible: selected
            focus: selected
            clip: true
            onSelectedChanged: adopt()
            Component.onCompleted: adopt()
        }
    }

    Still {
        id: bar

        anchors.bottom: parent.bottom
        width: parent.width
        height: tabs.height

        QVX_TabBarView {
            id: tabs

            objectName: "tabBar"
            width: parent.width
            selectIndex: root.controller.selectedIndex
            onSelected: index => root.controller.selectIndex(index)
            onCentreTapped: root.controller.goRecordViewAction()
        }
    }
}
