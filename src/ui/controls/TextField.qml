import QtQuick
import Fenniq.Ui

// One line of input, with an optional icon before it and any children after it.
Rectangle {
    id: root

    property alias text: field.text
    property string placeholder
    property color placeholderColor: Theme.textMuted
    property string icon
    property int fontSize: 15
    // Between the left edge and the text, where there is no icon.
    property real textInset: 14
    // For what is seldom needed: maximumLength, validator, inputMethodHints, readOnly.
    readonly property alias input: field
    default property alias trailing: slot.data

    // The user changed the text.
    signal edited
    // Enter, unless an input method is still composing a word.
    signal submitted

    function startEditing() {
        field.forceActiveFocus();
    }

    implicitWidth: 240
    implicitHeight: 46
    radius: Theme.radius
    color: Theme.fill
    border.width: field.activeFocus ? 1 : 0
    border.color: Qt.alpha(Theme.accentEnd, 0.8)

    Icon {
        id: glyph

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: root.icon !== ""
        name: root.icon
        size: 20
        color: Theme.textMuted
    }
    TextInput {
        id: field

        anchors.fill: parent
        anchors.leftMargin: root.icon ? glyph.x + glyph.width + Theme.gapSmall : root.textInset
        anchors.rightMargin: Math.max(14, slot.width + Theme.gap)
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: Theme.text
        selectionColor: Theme.accentEnd
        selectByMouse: true
        activeFocusOnTab: true
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        Accessible.role: Accessible.EditableText
        Accessible.name: root.placeholder
        onTextEdited: root.edited()
        Keys.onPressed: event => {
            event.accepted = event.key === QtConstants.Key_Return || event.key === QtConstants.Key_Enter;
            if (event.accepted && !inputMethodComposing)
                root.submitted();
        }
    }
    Label {
        anchors.fill: field
        visible: field.text === "" && field.preeditText === ""
        verticalAlignment: Text.AlignVCenter
        text: root.placeholder
        color: root.placeholderColor
        size: root.fontSize
    }
    Row {
        id: slot

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
    }
}
