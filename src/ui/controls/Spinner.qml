import QtQuick
import Fenniq.Ui

Icon {
    id: root

    name: "spinner"
    size: 34

    NumberAnimation on rotation  {
        running: root.visible
        from: 0
        to: 360
        duration: 850
        loops: Animation.Infinite
    }
}
