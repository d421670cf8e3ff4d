pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

Dialog {
    id: root

    required property QVX_KMAlert controller

    // Laid over the window and taken off it, with no motion.
    owner: controller
    arrivesAtOnce: true
    leavesAtOnce: true
    dimFades: false
    title: controller.title
    showsClose: controller.dismissible

    Column {
        width: parent.width
        spacing: Theme.gapSmall

        Paragraph {
            width: parent.width
            visible: text !== ""
            text: root.controller.summary
            // Leading styled lines, it is their first run, in their white.
            color: root.controller.attributed.length > 0 ? Theme.text : Qt.alpha(Theme.text, 0.88)
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 14
            lineHeight: 1.15
        }
        Repeater {
            model: root.controller.attributed.length

            RunRow {
                required property int index

                x: (root.cardWidth - 2 * root.padding - width) / 2
                runs: root.controller.attributed[index]
            }
        }
    }

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        Button {
            objectName: "alertLeft"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 42
            visible: text !== ""
            kind: root.controller.rightTitle ? Button.Secondary : Button.Primary
            text: root.controller.leftTitle
            onClicked: root.controller.leftAction()
        }
        Button {
            objectName: "alertRight"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 42
            visible: text !== ""
            text: root.controller.rightTitle
            onClicked: root.controller.rightAction()
        }
    }
}
