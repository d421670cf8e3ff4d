import QtQuick
import Fenniq.Ui

// All text is shown through this: never as markup, and elided when it has no room. With `fits` it first
// shrinks, down to seven tenths of its size, as a count must be read whole.
Text {
    property int size: Theme.fontBody
    property bool bold: false
    property bool fits: false

    textFormat: Text.PlainText
    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.bold: bold
    fontSizeMode: fits ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.ceil(0.7 * size)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
