pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// Shows each toast for two seconds, the newest on top. Touches pass through.
Item {
    id: root

    required property PJAlert toasts
    readonly property int most: 3
    // By ToastKind.
    readonly property var icons: ["Alert_success", "Alert_info", "Alert_error", "Alert_warning", "Alert_nono", ""]

    Connections {
        target: root.toasts

        function onToastRaised(kind, text) {
            if (raised.count === root.most)
                raised.remove(root.most - 1);
            raised.insert(0, {
                    "picture": root.icons[kind],
                    "message": text
                });
        }
    }

    // The faint veil that a toast lays over the window.
    Rectangle {
        anchors.fill: parent
        visible: raised.count > 0
        color: Qt.rgba(2 / 3, 2 / 3, 2 / 3, 0.05)
    }
    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.gapSmall

        Repeater {
            model: ListModel {
                id: raised
            }

            Bezel {
                id: toast

                required property int index
                required property string picture
                required property string message

                x: (root.width - width) / 2
                text: message
                icon: toast.picture
                Accessible.role: Accessible.AlertMessage
                Accessible.name: message

                SequentialAnimation on opacity  {
                    NumberAnimation {
                        from: 0
                        to: 1
                        duration: Theme.quick
                    }
                    PauseAnimation {
                        duration: 2000 - Theme.quick
                    }
                    NumberAnimation {
                        to: 0
                        duration: Theme.quick
                    }
                    ScriptAction {
                        script: raised.remove(toast.index)
                    }
                }
            }
        }
    }
}
