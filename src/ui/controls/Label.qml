import QtQuick
import Fenniq.Ui

// All text is shown through this: never as markup, and elided when it has no room.
Text {
    property int size: Theme.fontBody
    property bool bold: false

    textFormat: Text.PlainText
    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.bold: bold
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
