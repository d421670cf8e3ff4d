import QtQuick
import Fenniq.Messages
import Fenniq.Ui

// A black view that grows from the picture in the row to the whole window in 0.5 s, slow at both ends, and
// shrinks back to it in as long on a tap; the picture fits inside it all the while.
Popup {
    id: root

    required property ChatPictureViewer controller
    readonly property rect small: controller.firstFrame
    // Slow at both ends.
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]

    owner: controller
    dim: "transparent"
    transitionTime: 500
    transitionCurve: easeInOut

    Rectangle {
        id: frame

        objectName: "fullImageFrame"
        x: (1 - root.progress) * root.small.x
        y: (1 - root.progress) * root.small.y
        width: root.small.width + root.progress * (root.width - root.small.width)
        height: root.small.height + root.progress * (root.height - root.small.height)
        color: "black"
        clip: true

        // The picture keeps the window's size and is scaled to fit the frame, so that it is decoded only once.
        Picture {
            id: picture

            objectName: "fullImageView"
            // The share of the window that the picture takes, and of the frame.
            readonly property real ratio: aspectRatio > 0 ? aspectRatio : root.width / Math.max(1, root.height)
            readonly property real fullWidth: Math.min(root.width, root.height * ratio)
            readonly property real frameWidth: Math.min(frame.width, frame.height * ratio)

            x: (frame.width - width) / 2
            y: (frame.height - height) / 2
            width: root.width
            height: root.height
            scale: frameWidth / Math.max(1, fullWidth)
            fillMode: Picture.Fit
            keep: false
            withHeader: root.controller.withHeader
            source: root.controller.source
            image: root.controller.image
        }
    }
}
