pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// Records in three columns, under a fixed row of headings.
Item {
    id: root

    required property RecordsController controller
    required property var headings
    property alias emptyText: rows.emptyText

    anchors.fill: parent

    TableRow {
        id: head

        width: root.width
        height: 40
        color: Theme.panel
        textColor: Theme.textMuted
        first: root.headings[0]
        second: root.headings[1]
        third: root.headings[2]
    }

    PagedListView {
        id: rows

        anchors.fill: parent
        anchors.topMargin: head.height
        model: root.controller.records

        delegate: TableRow {
            width: root.width
        }
    }
}
