import QtQuick
import Fenniq.Ui

// The document of a WebKitController under a thin progress bar.
Item {
    id: root

    required property WebKitController controller
    // From 0 to 100; the browser sets it.
    property int progress: 0
    readonly property bool hasAddress: String(controller.openUrl) !== ""

    // The browser engine is heavy, so it is named only in a file that is loaded here, and only once the page
    // has slid in.
    Loader {
        id: browser

        anchors.fill: parent
        focus: true
    }
    Timer {
        running: root.hasAddress
        interval: Theme.slow
        onTriggered: browser.setSource("WebBrowser.qml", {
                "frame": root
            })
    }
    Rectangle {
        objectName: "webProgress"
        width: root.width * Math.max(0.08, root.progress / 100)
        height: 2
        visible: root.hasAddress && root.progress < 100
        color: Theme.success

        Behavior on width  {
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
}
