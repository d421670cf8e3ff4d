pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// A table whose first column stays in place while the others scroll sideways. It is as tall as its rows.
Rectangle {
    id: root

    // The heading of the first column.
    property string corner
    property var headings: []
    // Each has a `title` for the first column and `cells` for the others.
    property var rows: []
    readonly property real leftWidth: 60
    readonly property real columnWidth: 88
    readonly property real headHeight: 48
    readonly property real rowHeight: 40

    implicitHeight: headHeight + rows.length * rowHeight
    radius: Theme.radiusLarge
    color: Theme.card
    border.color: Theme.hairline

    Rectangle {
        width: root.leftWidth
        height: root.height
        radius: root.radius
        color: Theme.cardRaised
    }
    Repeater {
        model: root.rows.length

        Separator {
            required property int index

            y: root.headHeight + index * root.rowHeight
        }
    }
    TableColumn {
        width: root.leftWidth
        heading: root.corner
        cells: root.rows.map(row => row.title)
        color: Theme.text
    }
    Flickable {
        anchors.fill: parent
        anchors.leftMargin: root.leftWidth
        contentWidth: columns.width + Theme.gapSmall
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: columns

            Repeater {
                model: root.headings

                TableColumn {
                    required property int index
                    required property string modelData

                    width: root.columnWidth
                    heading: modelData
                    cells: root.rows.map(row => row.cells[index])
                    color: Theme.gold
                }
            }
        }
    }

    component TableColumn: Column {
        id: column

        property string heading
        property var cells
        property color color

        Label {
            width: column.width
            height: root.headHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            size: Theme.fontSmall
            color: Theme.textSecondary
            text: column.heading
        }
        Repeater {
            model: column.cells

            Label {
                required property string modelData

                width: column.width
                height: root.rowHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: column.color
                bold: true
                text: modelData
            }
        }
    }
}
