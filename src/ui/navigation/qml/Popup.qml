import QtQuick
import Fenniq.Ui

// The base of sheets and dialogs: dims the page, and asks to be closed on a tap beside the content.
Item {
    id: root

    required property QVX_BaseViewController owner
    // Driven by the stack: 0 off the screen, 1 at rest.
    property real progress: 1
    // How long it takes to come and to go, in milliseconds.
    property int transitionTime: Theme.normal
    // How it comes and goes, as a curve of Theme; the stack's own when empty.
    property var transitionCurve: []
    // At rest in the frame after it is shown; it may still take its time to go.
    property bool arrivesAtOnce: false
    // Gone in the frame after it is closed.
    property bool leavesAtOnce: false
    // Comes up from below the window and goes back down, as a presented page does, dim and all.
    property bool slidesUp: false
    property bool closesOnOutsideTap: true
    property alias dim: scrim.color
    // Otherwise the page is dimmed as long as the pop-up is there.
    property bool dimFades: true
    // The page is dimmed only once the pop-up has come to rest, and stays so while it goes.
    property bool dimsAtRest: false
    // Whether it has once come to rest.
    property bool arrived: false
    // What it holds is drawn once while it stands still, over a page that may be playing a video.
    default property alias content: body.content

    onProgressChanged: {
        if (progress >= 1)
            arrived = true;
    }

    // The dim and what it holds are one picture, laid over the page once for each frame.
    Still {
        id: body

        anchors.fill: parent

        Rectangle {
            id: scrim

            anchors.fill: parent
            color: Theme.scrim
            opacity: root.dimsAtRest ? (root.arrived ? 1 : 0) : root.dimFades ? root.progress : 1
        }
        MouseArea {
            objectName: "outside"
            anchors.fill: parent
            enabled: root.closesOnOutsideTap
            onClicked: root.owner.navigationBarDidTapBack()
        }
    }
}
