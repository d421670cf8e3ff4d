import QtQuick
import Fenniq.Ui

// A notice line that rolls on to the next of its texts every three seconds.
Rectangle {
    id: root

    property var texts: []
    property color labelColor: Theme.text
    property int adTextAlignment: Text.AlignHCenter
    property int turns: 0
    readonly property int currentIndex: texts.length > 0 ? turns % texts.length : -1

    signal adLabelClick(int index)

    component Line: Label {
        x: Theme.margin
        width: parent.width - 2 * x
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        size: Theme.fontSmall
    }

    implicitHeight: 30
    color: Theme.fill
    clip: true

    Line {
        id: current

        color: root.labelColor
        horizontalAlignment: root.adTextAlignment
        text: root.texts[root.currentIndex] ?? ""
    }
    Line {
        y: current.y + height
        visible: current.y < 0
        color: root.labelColor
        horizontalAlignment: root.adTextAlignment
        text: root.texts[(root.currentIndex + 1) % root.texts.length] ?? ""
    }
    TapHandler {
        enabled: root.currentIndex >= 0
        onTapped: root.adLabelClick(root.currentIndex)
    }
    // A timer and not a pause: a running animation would keep the window drawing.
    Timer {
        running: root.visible && root.texts.length > 1
        repeat: true
        interval: 3000
        onTriggered: roll.start()
    }
    NumberAnimation {
        id: roll

        target: current
        property: "y"
        to: -root.height
        duration: Theme.slow
        easing.type: Easing.InOutQuad
        onFinished: {
            ++root.turns;
            current.y = 0;
        }
    }
}
