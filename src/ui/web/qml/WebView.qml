import QtQuick
import Fenniq.Ui

// The document of a WebKitController under a thin progress bar.
Item {
    id: root

    required property WebKitController controller
    // From 0 to 100; the browser sets it.
    property int progress: 0
    readonly property bool hasAddress: String(controller.openUrl) !== ""

    // What shows where the document paints nothing, also before it loads or without one.
    Rectangle {
        anchors.fill: parent
        color: "white"
    }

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
    // Fills as the document loads, and empties at once when it is done.
    Rectangle {
        id: loadBar

        readonly property bool loading: root.progress < 100

        objectName: "webProgress"
        width: loading ? root.width * root.progress / 100 : 0
        height: 2
        visible: root.hasAddress && loading
        color: "#00FF00"

        Behavior on width  {
            enabled: loadBar.loading

            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
}
