import QtQuick
import Fenniq.Ui

// Says in one line that a search found nothing: the text 10 points right of the middle, a 50-point picture
// 5 points before it.
Item {
    implicitWidth: 2 * (label.implicitWidth / 2 + 10 + 5 + 50)
    implicitHeight: 50

    Icon {
        x: label.x - 5 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 50
        name: "GlobalNOData"
    }
    Label {
        id: label

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 10
        horizontalAlignment: Text.AlignHCenter
        size: 15
        text: "未搜索到任何相关内容"
    }
}
