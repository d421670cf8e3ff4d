pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// One dot a page; the current one is drawn out into a pill. Hidden for a single page.
Row {
    id: root

    property int count: 0
    property int currentIndex: 0
    property color color: "#66FFFFFF"
    property color currentColor: Theme.text

    visible: count > 1
    spacing: Theme.gapSmall

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: index === root.currentIndex ? 16 : 5
            height: 5
            radius: height / 2
            color: index === root.currentIndex ? root.currentColor : root.color

            Behavior on width  {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
        }
    }
}
