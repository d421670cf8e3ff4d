pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// A table whose first column stays in place while the others scroll sideways, round at its four corners.
// The heading band and the rows' ground stay; only the texts and the heading separators scroll.
Item {
    id: root

    // The heading of the first column.
    property string corner
    property var headings: []
    // Each has a `title` for the first column and `cells` for the others.
    property var rows: []
    readonly property real leftWidth: 56
    readonly property real rightWidth: 780
    readonly property real headHeight: 45
    readonly property real rowHeight: 40
    readonly property real cornerRadius: 15
    readonly property color headColour: Qt.rgba(237 / 255, 129 / 255, 64 / 255, 1)
    readonly property color rowColour: Qt.rgba(255 / 255, 236 / 255, 202 / 255, 1)
    readonly property color rateColour: Qt.rgba(234 / 255, 108 / 255, 1 / 255, 1)
    readonly property color separatorColour: Qt.rgba(253 / 255, 193 / 255, 96 / 255, 1)

    // The first band is narrower than the others.
    function columnX(index: int): real {
        return index === 0 ? 0 : 80 + (index - 1) * 100;
    }
    function columnWidth(index: int): real {
        return index === 0 ? 80 : 100;
    }

    implicitHeight: headHeight + rows.length * rowHeight

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.rowColour
    }
    // The band's lower corners stay below its clip.
    Item {
        width: parent.width
        height: root.headHeight
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + root.cornerRadius
            radius: root.cornerRadius
            color: root.headColour
        }
    }
    Label {
        width: root.leftWidth
        height: root.headHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideNone
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.9
        size: 14
        text: root.corner
    }
    Repeater {
        model: root.rows

        Label {
            required property int index
            required property var modelData

            y: root.headHeight + index * root.rowHeight
            width: root.leftWidth
            height: root.rowHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: root.rateColour
            bold: true
            text: modelData.title
        }
    }
    Flickable {
        anchors.fill: parent
        anchors.leftMargin: root.leftWidth
        contentWidth: root.rightWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Repeater {
            model: root.headings

            Label {
                id: heading

                required property int index
                required property string modelData

                x: root.columnX(index)
                width: root.columnWidth(index)
                height: root.headHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                size: 16
                color: Qt.rgba(1, 1, 1, 0.7)
                text: modelData

                Rectangle {
                    x: heading.width
                    width: 1
                    height: 40
                    visible: heading.index < root.headings.length - 1
                    color: root.separatorColour
                }
            }
        }
        Repeater {
            model: root.rows

            Item {
                id: row

                required property int index
                required property var modelData

                y: root.headHeight + index * root.rowHeight
                width: root.rightWidth
                height: root.rowHeight

                Repeater {
                    model: row.modelData.cells

                    Label {
                        required property int index
                        required property string modelData

                        x: root.columnX(index)
                        width: root.columnWidth(index)
                        height: row.height
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: root.rateColour
                        bold: true
                        text: modelData
                    }
                }
            }
        }
    }
}
