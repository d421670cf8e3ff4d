pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

Dialog {
    id: root

    required property QVX_KMAlert controller

    // Laid over the window and taken off it with no motion; or, as the system's alerts do, settling in from a
    // little larger as it fades in, and fading out where it stands, the dim with it.
    owner: controller
    arrivesAtOnce: !controller.animated
    leavesAtOnce: !controller.animated
    dimFades: controller.animated
    transitionTime: 250
    startScale: 1.2
    leavesAtRestSize: true
    title: controller.title
    showsClose: controller.dismissible

    Column {
        width: parent.width
        spacing: Theme.gapSmall

        Paragraph {
            width: parent.width
            visible: text !== ""
            text: root.controller.summary
            // Over styled lines the summary is their first run, in full white like them.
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
