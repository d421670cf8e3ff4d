import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A field for a sum, with its sign before it and a button that fills in all that is available.
RowLayout {
    id: root

    property alias sign: signLabel.text
    property alias text: field.text
    property alias placeholder: field.placeholder
    property alias placeholderColor: field.placeholderColor
    property bool locked

    signal edited
    signal allClicked

    width: parent ? parent.width : 0
    spacing: Theme.gap

    Label {
        id: signLabel

        visible: text !== ""
        size: 26
        bold: true
    }

    TextField {
        id: field

        objectName: "amount"
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        fontSize: Theme.fontTitle
        input.readOnly: root.locked
        input.inputMethodHints: QtConstants.ImhFormattedNumbersOnly
        onEdited: root.edited()

        Button {
            kind: Button.Plain
            compact: true
            fontSize: Theme.fontBody
            textColor: Theme.link
            text: "全部"
            onClicked: root.allClicked()
        }
    }
}
