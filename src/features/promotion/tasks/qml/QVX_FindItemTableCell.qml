import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A task, with the button that follows its link or the mark that it is done.
Card {
    id: root

    required property int index
    required property string title
    required property string summary
    required property string action
    required property bool done

    signal clicked

    objectName: "taskRow:" + root.title
    width: ListView.view.width
    // The service's sixth task has a taller row.
    height: index === 5 ? 100 : 84
    padding: Theme.gap

    RowLayout {
        width: parent.width
        height: root.height - 2 * root.padding
        spacing: Theme.gap

        Column {
            Layout.fillWidth: true
            spacing: 2

            Label {
                width: parent.width
                maximumLineCount: 1
                size: 15
                bold: true
                text: root.title
            }
            Label {
                width: parent.width
                visible: text !== ""
                wrapMode: Text.Wrap
                maximumLineCount: root.height > 84 ? 3 : 2
                color: Theme.textMuted
                size: Theme.fontSmall
                text: root.summary
            }
        }
        Icon {
            objectName: "taskDone"
            visible: root.done
            name: "taskDone"
            Accessible.name: "已完成"
        }
        Button {
            objectName: "task:" + root.title
            Layout.preferredWidth: 72
            visible: root.action !== ""
            kind: root.done ? Button.Secondary : Button.Primary
            compact: true
            text: root.action
            onClicked: root.clicked()
        }
    }
}
