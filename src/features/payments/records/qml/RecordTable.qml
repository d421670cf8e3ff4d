pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// Records in three columns, under a fixed 40-point row of white headings. Plain rows are centred under their
// headings with a line beneath; rows on cards read from left to right.
Item {
    id: root

    required property RecordsController controller
    required property var headings
    property alias emptyText: rows.emptyText
    property bool banded: false
    readonly property real inset: root.banded ? 28 : 15

    anchors.fill: parent

    TableRow {
        id: head

        width: root.width
        height: 40
        inset: root.inset
        centred: !root.banded
        separated: false
        first: root.headings[0]
        second: root.headings[1]
        third: root.headings[2]
    }

    RecordList {
        id: rows

        anchors.fill: parent
        anchors.topMargin: head.height
        model: root.controller.records

        delegate: TableRow {
            width: root.width
            height: root.banded ? 46 : 44
            inset: root.inset
            centred: !root.banded
            banded: root.banded
            separated: !root.banded
            textColor: Qt.rgba(1, 1, 1, root.banded ? 0.9 : 0.6)
        }
    }
}
