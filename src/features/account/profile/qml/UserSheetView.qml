pragma ComponentBehavior: Bound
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
            Column {
                id: column

                x: Theme.margin
                width: popView.width - 2 * x
                topPadding: Theme.gapSmall
                bottomPadding: Theme.gapLarge + Device.bottomInset

                Repeater {
                    model: root.controller.titles

                    Button {
                        required property int index
                        required property string modelData

                        width: column.width
                        height: 54
                        kind: Button.Plain
                        fontSize: Theme.fontLarge
                        text: modelData
                        onClicked: root.controller.choose(index)

                        Separator {
                            visible: parent.y > Theme.gapSmall
                        }
                    }
                }
                Item {
                    width: 1
                    height: Theme.gapSmall
                }
                Button {
                    width: column.width
                    kind: Button.Secondary
                    text: "取消"
                    onClicked: root.controller.close()
                }
            }
        }
    }
}
