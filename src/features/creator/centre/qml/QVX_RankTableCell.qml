import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

RowLayout {
    id: root

    required property int index
    required property string nick
    required property string avatar
    required property string income

    objectName: "rankRow"
    width: (ListView.view?.width ?? 0) - 2 * Theme.margin
    x: Theme.margin
    height: 44
    spacing: Theme.gapSmall

    Icon {
        name: root.index < 3 ? `rank${root.index + 1}.png` : ""
        size: 24

        Label {
            anchors.centerIn: parent
            visible: root.index >= 3
            text: root.index + 1
            color: Theme.textMuted
            bold: true
        }
    }
    Avatar {
        source: root.avatar
        size: 32
    }
    Label {
        Layout.fillWidth: true
        text: root.nick
        maximumLineCount: 1
    }
    Icon {
        name: "level_iocn_income.png"
        size: 15
        color: income.color
    }
    Label {
        id: income

        text: root.income
        color: Qt.rgba(1, 181 / 255, 40 / 255, 1)
        size: 12
    }
}
