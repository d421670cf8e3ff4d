import QtQuick
import Fenniq.Ui

Dialog {
    id: root

    required property UpdateAlert controller

    objectName: "updateAlert"
    // Presented over the page: it comes up from below and goes back down, and the page is dimmed, black at
    // 30 %, once it has come.
    owner: controller
    slidesUp: true
    dimsAtRest: true
    dim: Qt.rgba(0, 0, 0, 0.3)
    startScale: 1
    cardFades: false
    cardRadius: 10
    showsClose: !controller.forced

    Column {
        width: parent.width
        spacing: Theme.gapSmall

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.controller.topImage
            size: 84
        }
        Paragraph {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.updateTitle
            maximumLineCount: 2
            size: Theme.fontTitle
            bold: true
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.version
            color: Theme.gold
        }
    }
    ScrollColumn {
        width: parent.width
        height: Math.min(contentHeight, root.height / 4)
        padding: 0

        Paragraph {
            width: parent.width
            text: root.controller.updateInfo
            color: Theme.textSecondary
            lineHeight: 1.2
        }
    }
    Column {
        width: parent.width
        spacing: Theme.gapSmall

        Button {
            objectName: "update"
            width: parent.width
            text: "立即更新"
            onClicked: root.controller.updateAction()
        }
        // Round by 20.
        Button {
            objectName: "webUpdate"
            width: parent.width
            height: 40
            kind: Button.Secondary
            text: "官网更新"
            onClicked: root.controller.webUpdateAction()
        }
    }
}
