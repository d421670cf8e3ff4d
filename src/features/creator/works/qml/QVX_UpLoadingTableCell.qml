import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// The running upload, in a row of 70 points: its cover, title and progress.
Item {
    id: root

    required property var cover
    required property string title
    required property real progress
    required property string progressText
    required property string phaseText
    required property bool stopped

    signal cancelled

    height: 70

    Card {
        id: card

        x: Theme.margin
        width: root.width - 2 * x
        height: root.height
        padding: 8

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Picture {
                Layout.preferredWidth: 54
                Layout.preferredHeight: 54
                image: root.cover
                placeholder: "playCellBg.png"
                radius: Theme.radius
            }
            GridLayout {
                columns: 2
                rowSpacing: 2

                Label {
                    Layout.fillWidth: true
                    text: root.title
                    maximumLineCount: 1
                    bold: true
                }
                Button {
                    Layout.alignment: QtConstants.AlignRight
                    kind: Button.Secondary
                    compact: true
                    text: "取消"
                    onClicked: root.cancelled()
                }
                ProgressBar {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    opacity: root.stopped ? 0.4 : 1
                    value: root.progress
                }
                Label {
                    Layout.fillWidth: true
                    text: root.phaseText
                    color: root.stopped ? Theme.danger : Theme.textMuted
                    size: Theme.fontSmall
                }
                Label {
                    Layout.alignment: QtConstants.AlignRight
                    text: root.progressText
                    color: Theme.textSecondary
                    size: Theme.fontSmall
                }
            }
        }
    }
}
