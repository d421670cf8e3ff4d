pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

Sheet {
    id: root

    required property ChoiceSheet controller

    owner: controller
    title: controller.title

    Column {
        id: column

        x: Theme.margin
        width: root.width - 2 * x
        bottomPadding: Theme.gapLarge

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
                    visible: parent.y > 0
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
