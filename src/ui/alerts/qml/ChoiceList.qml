pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// A choice sheet's choices, one under another with a line between them, and "取消" under them all.
Column {
    id: root

    required property ChoiceSheet controller

    Repeater {
        model: root.controller.titles

        Button {
            id: choice

            required property int index
            required property string modelData

            width: root.width
            height: 54
            kind: Button.Plain
            fontSize: Theme.fontLarge
            text: modelData
            onClicked: root.controller.choose(index)

            Separator {
                visible: choice.index > 0
            }
        }
    }
    Item {
        width: 1
        height: Theme.gapSmall
    }
    Button {
        width: root.width
        kind: Button.Secondary
        text: "取消"
        onClicked: root.controller.close()
    }
}
