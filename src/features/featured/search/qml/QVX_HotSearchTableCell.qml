import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A hot keyword between its rank and its heat. The first three stand out.
Pressable {
    id: root

    required property int index
    required property string name
    required property string heatText
    readonly property bool leading: index < 3
    readonly property color rankColor: leading ? [Theme.accent, Theme.goldEnd, Theme.gold][index] : Qt.alpha(Theme.text, 0.6)

    objectName: "hotRow"
    height: 45
    text: name

    RowLayout {
        x: Theme.margin
        width: root.width - 2 * x
        height: root.height
        spacing: Theme.gapTiny

        Label {
            Layout.preferredWidth: 26
            color: root.rankColor
            size: 15
            bold: root.leading
            text: `${root.index + 1}.`
        }
        Label {
            Layout.fillWidth: true
            maximumLineCount: 1
            color: root.leading ? Theme.text : root.rankColor
            size: 15
            text: root.name
        }
        Label {
            color: root.rankColor
            size: Theme.fontSmall
            text: root.heatText
        }
    }
}
