import QtQuick
import Fenniq.Ui

// The sex and the photo-source sheets: a panel whose top corners are round at 5, at the foot of a page dimmed
// with black at 0.3. Dim and panel rise together from below the screen and go down together.
Popup {
    id: root

    required property ChoiceSheet controller

    owner: controller
    dim: "transparent"
    dimFades: false

    Item {
        objectName: "userSheet"
        y: (1 - root.progress) * root.height
        width: root.width
        height: root.height

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.3)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.owner.navigationBarDidTapBack()
        }
        Rectangle {
            id: popView

            objectName: "popView"
            y: parent.height - column.height
            width: parent.width
            // The lower corners stay below the screen.
            height: column.height + radius
            radius: 5
            color: Theme.panel

            MouseArea {
                anchors.fill: parent
            }
            ChoiceList {
                id: column

                x: Theme.margin
                width: popView.width - 2 * x
                topPadding: Theme.gapSmall
                bottomPadding: Theme.gapLarge + Device.bottomInset
                controller: root.controller
            }
        }
    }
}
