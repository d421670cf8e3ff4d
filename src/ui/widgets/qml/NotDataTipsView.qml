import QtQuick
import Fenniq.Ui

// Says in one line that a search found nothing.
Row {
    spacing: 5

    Icon {
        name: "GlobalNOData"
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        size: 15
        text: "未搜索到任何相关内容"
    }
}
