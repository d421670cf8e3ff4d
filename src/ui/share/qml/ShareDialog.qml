import QtQuick
import Fenniq.Ui

Dialog {
    id: root

    required property ShareSheet controller

    owner: controller
    title: "分享给好友"
    closesOnOutsideTap: true

    Card {
        visible: root.controller.text !== ""
        color: Theme.fill
        padding: Theme.gap

        Paragraph {
            width: parent.width
            maximumLineCount: 10
            color: Theme.textSecondary
            text: root.controller.text
        }
    }
    Button {
        width: parent.width
        icon: "copy"
        text: "复制"
        onClicked: root.controller.copy()
    }
}
