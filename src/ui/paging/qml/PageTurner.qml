import QtQuick

// The position of a row or column of pages: it follows the finger, and glides to `index` once that is lifted.
SwipeArea {
    id: root

    required property int index
    required property int count
    // In pages, so that it holds when the window is resized or turned.
    readonly property real position: index + lag - pull
    readonly property bool moving: position !== index

    // How far the pages still are from where they belong.
    property real lag: 0
    property int previousIndex: 0
    // There is nothing beyond the ends, so they give way only a little.
    readonly property bool pastEnd: translation > 0 ? index === 0 : index >= count - 1
    readonly property real pull: translation ? translation * (pastEnd ? 0.3 : 1) / (vertical ? height : width) : 0

    // The finger was lifted; change `index` now to turn the page.
    signal dragEnded(real translation)

    function glideFrom(distance: real) {
        glide.stop();
        lag = Math.abs(distance) < 2 ? distance : 0;
        glide.start();
    }

    Component.onCompleted: previousIndex = index
    onIndexChanged: {
        glideFrom(lag + previousIndex - index);
        previousIndex = index;
    }
    onSwiped: translation => {
        glideFrom(lag - pull);
        dragEnded(translation);
    }

    NumberAnimation {
        id: glide

        target: root
        property: "lag"
        to: 0
        duration: 150
        easing.type: Easing.OutQuad
    }
}
