pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Payments

RecordList {
    id: root

    required property ChangeListController controller

    model: controller.records
    emptyText: controller.emptyText

    delegate: Item {
        id: change

        required property string title
        required property string time
        required property string amount
        required property string balance
        required property bool gain

        width: root.width
        height: 70

        GridLayout {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * x
            columns: 2
            rowSpacing: 2

            Label {
                Layout.fillWidth: true
                text: change.title
                maximumLineCount: 1
                size: 15
            }

            Label {
                Layout.alignment: QtConstants.AlignRight
                Layout.maximumWidth: 170
                text: change.amount
                maximumLineCount: 1
                color: change.gain ? Theme.gold : Theme.text
                size: Theme.fontLarge
                bold: true
            }

            Label {
                Layout.fillWidth: true
                text: change.time
                maximumLineCount: 1
                color: Theme.textMuted
                size: Theme.fontSmall
            }

            Label {
                Layout.alignment: QtConstants.AlignRight
                Layout.maximumWidth: 170
                text: change.balance
                maximumLineCount: 1
                color: Theme.textMuted
                size: Theme.fontSmall
            }
        }

        Separator {
            anchors.bottom: parent.bottom
            inset: Theme.margin
        }
    }
}
