import QtQuick
import Fenniq.Messages
import Fenniq.Ui

Popup {
    id: root

    required property ChatPictureViewer controller
    readonly property rect small: controller.firstFrame

    owner: controller
    dim: "black"
    transitionTime: 500

    // It keeps its size and is scaled, so that it is decoded only once.
    Picture {
        objectName: "fullImageView"
        x: (1 - root.progress) * (root.small.x + (root.small.width - width) / 2)
        y: (1 - root.progress) * (root.small.y + (root.small.height - height) / 2)
        width: root.width
        height: root.height
        scale: root.progress + (1 - root.progress) * root.small.width / Math.max(1, width)
        opacity: Math.min(1, 4 * root.progress)
        fillMode: Picture.Fit
        keep: false
        withHeader: root.controller.withHeader
        source: root.controller.source
        image: root.controller.image
    }
}
