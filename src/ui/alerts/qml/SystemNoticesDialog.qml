pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

Dialog {
    id: root

    required property SystemAlert controller

    // Presented over the page: it comes up from below and goes back down, and the page is dimmed, black at
    // 30 %, once it has come.
    owner: controller
    slidesUp: true
    dimsAtRest: true
    dim: Qt.rgba(0, 0, 0, 0.3)
    startScale: 1
    cardFades: false
    cardRadius: 23
    title: controller.title

    Item {
        id: pages

        objectName: "notices"
        width: parent.width
        height: 200
        clip: true

        Row {
            x: drag.distance - root.controller.currentIndex * pages.width

            Behavior on x  {
                enabled: !drag.active

                NumberAnimation {
                    duration: 150
                    easing.type: Easing.OutQuad
                }
            }

            Repeater {
                model: root.controller.messages

                ScrollColumn {
                    id: page

                    required property string modelData

                    width: pages.width
                    height: pages.height
                    padding: Theme.gapTiny

                    Paragraph {
                        width: parent.width
                        text: page.modelData
                        lineHeight: 1.2
                    }
                }
            }
        }
        DragHandler {
            id: drag

            property real distance: 0

            target: null
            yAxis.enabled: false
            onActiveTranslationChanged: {
                if (active)
                    distance = centroid.position.x - centroid.pressPosition.x;
            }
            onActiveChanged: {
                if (active)
                    return;
                root.controller.pageAfterDrag(distance);
                distance = 0;
            }
        }
    }
    Button {
        objectName: "commit"
        width: parent.width
        text: "朕知道了"
        onClicked: root.controller.close()
    }
}
