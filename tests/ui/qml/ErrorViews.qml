import QtQuick
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_BaseViewController controller
    property int taps: 0

    objectName: "errorViews"
    color: Theme.background

    QVX_ErrorView {
        objectName: "errorView"
        y: 100
        text: "这里还没有内容"
        picture: "iocn_kongkong.png"
        onClicked: ++root.taps
    }
}
