import QtQuick
import Fenniq.Ui

// A card in the middle of the screen. Children are stacked in a column; give them `width: parent.width`.
Popup {
    id: root

    property alias title: titleLabel.text
    property bool showsClose: true
    property real cardWidth: 310
    property real cardRadius: Theme.radiusSheet
    property real padding: Theme.gapLarge
    property alias spacing: column.spacing
    // How the card comes and goes along with `progress`: from this scale, and fading or not.
    property real startScale: 0.88
    property bool cardFades: true
    // Once it has come to rest, it goes by fading alone, at its resting size.
    property bool leavesAtRestSize: false
    readonly property alias card: plate
    default property alias content: column.data

    closesOnOutsideTap: false

    Rectangle {
        id: plate

        objectName: "dialogCard"
        anchors.centerIn: parent
        width: root.cardWidth
        height: column.height + 2 * root.padding
        radius: root.cardRadius
        opacity: root.cardFades ? root.progress : 1
        scale: root.leavesAtRestSize && root.arrived ? 1 : root.startScale + (1 - root.startScale) * root.progress
        border.color: Theme.hairline
        gradient: Sweep {
            from: Theme.alertStart
            to: Theme.alertEnd
        }

        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: column

            x: root.padding
            y: root.padding
            width: parent.width - 2 * root.padding
            spacing: Theme.margin

            Paragraph {
                id: titleLabel

                width: parent.width
                visible: text !== ""
                sidePadding: Theme.gapLarge
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 3
                size: Theme.fontTitle
                bold: true
            }
        }
        CloseButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gapTiny
            visible: root.showsClose
            onClicked: root.owner.navigationBarDidTapBack()
        }
    }
}
