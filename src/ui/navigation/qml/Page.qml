import QtQuick
import Fenniq.Ui

// The frame of an ordinary page: background and navigation bar. Children fill the space under the bar.
// The view declares `required property SomeController controller` and sets `owner: controller`.
Rectangle {
    id: root

    required property QVX_BaseViewController owner
    property alias title: navBar.title
    readonly property alias bar: navBar
    // Buttons at the right of the bar.
    property alias actions: navBar.actions
    // Drawn behind both the bar and the content.
    property alias backdrop: backdropSlot.data
    // Lets the content run under the bar.
    property bool fullBleed: false
    default property alias content: body.data

    color: Theme.background

    Item {
        id: backdropSlot

        anchors.fill: parent
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: root.fullBleed ? 0 : navBar.height
        clip: true
    }
    QVX_NavigationBar {
        id: navBar

        width: parent.width
        showsLine: !root.fullBleed
        onBack: root.owner.navigationBarDidTapBack()
    }
}
