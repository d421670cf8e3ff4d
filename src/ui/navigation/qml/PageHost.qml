import QtQuick
import Fenniq.Ui

// One entry of a pile: moves its view in and out, and keeps touches from what lies below.
FocusScope {
    id: root

    required property QVX_BaseViewController controller
    required property int presentation
    required property bool leaving
    required property bool covered

    readonly property bool pushed: presentation === QVX_NavigationController.Push
    readonly property bool popup: presentation === QVX_NavigationController.Popup
    readonly property bool slidesUp: presentation === QVX_NavigationController.Modal || (popupView?.slidesUp ?? false)
    // A replaced root waits under its successor instead of leaving a gap.
    readonly property bool retreating: leaving && presentation !== QVX_NavigationController.Root
    readonly property bool moving: progress < 1 || leaving
    readonly property Popup popupView: popup ? view.item as Popup : null
    readonly property bool leavesAtOnce: presentation === QVX_NavigationController.PushAtOnce || (popupView?.leavesAtOnce ?? false)
    readonly property bool arrivesAtOnce: popupView?.arrivesAtOnce ?? false
    readonly property bool opaque: !popup && !moving
    // 0 off the screen, 1 at rest.
    property real progress: 0

    function slideTo(target: real) {
        slide.to = target;
        slide.restart();
    }

    function holdAt(place: real) {
        slide.stop();
        progress = place;
    }

    function takeFocus() {
        if (!covered && !leaving)
            forceActiveFocus();
    }

    objectName: "pageHost"
    enabled: !leaving
    onCoveredChanged: takeFocus()
    onRetreatingChanged: leavesAtOnce ? holdAt(0) : slideTo(0)
    // The view may come after the host is complete.
    onArrivesAtOnceChanged: {
        if (arrivesAtOnce && !leaving)
            holdAt(1);
    }
    Component.onCompleted: {
        takeFocus();
        if (presentation === QVX_NavigationController.AtOnce || presentation === QVX_NavigationController.PushAtOnce || presentation === QVX_NavigationController.Root || arrivesAtOnce)
            progress = 1;
        else
            slideTo(1);
    }

    NumberAnimation {
        id: slide

        target: root
        property: "progress"
        readonly property var curve: root.popupView?.transitionCurve ?? []

        duration: root.popup && !(root.popupView?.slidesUp ?? false) ? root.popupView?.transitionTime ?? Theme.normal : Theme.slow
        easing.type: curve.length > 0 ? Easing.BezierSpline : Easing.OutCubic
        easing.bezierCurve: curve
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: QtConstants.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.popup && root.moving
        color: Theme.scrim
        opacity: root.progress
    }

    PageView {
        id: view

        x: root.pushed ? (1 - root.progress) * width : 0
        y: root.slidesUp ? (1 - root.progress) * height : 0
        width: root.width
        height: root.height
        // A leaving view is not drawn once it has gone all the way, while the pile lets it go.
        visible: !(root.leaving && (root.leavesAtOnce || root.progress === 0))
        opacity: root.pushed || root.slidesUp || item instanceof Popup ? 1 : root.progress
        controller: root.controller
    }

    Binding {
        when: view.item instanceof Popup
        target: view.item
        property: "progress"
        value: root.progress
    }

    // Swiping back starts at the left edge, below the back button.
    MouseArea {
        y: Theme.navBarHeight
        width: 14
        height: root.height - y
        enabled: root.pushed && root.controller.swipesBack
        preventStealing: true
        onPositionChanged: mouse => root.progress = 1 - Math.max(0, Math.min(1, (mouse.x - width) / root.width))
        onCanceled: root.slideTo(1)
        onReleased: {
            if (root.progress < 0.7)
                root.controller.navigationBarDidTapBack();
            if (!root.leaving)
                root.slideTo(1);
        }
    }
}
