import QtQuick
import Fenniq.Ui

// Draws the progress HUD. It eases in late, so that a quick answer causes no flash.
Item {
    id: root

    required property PJProgressHUD hud
    readonly property int margin: 10

    visible: opacity > 0
    opacity: hud.visible ? 1 : 0

    Connections {
        function onRaised() {
            const editing = root.Window.activeFocusItem;
            // The input panel goes with the focus.
            if (editing && "inputMethodComposing" in editing)
                editing.focus = false;
        }

        target: root.hud
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: root.hud.visible ? Theme.slow : Theme.quick
            easing.type: root.hud.visible ? Easing.InQuart : Easing.Linear
        }
    }

    // Made while the HUD shows or fades, so that its texts are laid out only then.
    Loader {
        anchors.fill: parent
        active: root.hud.visible || root.visible

        // qmllint disable unqualified
        sourceComponent: Item {
            Connections {
                function onBounced() {
                    bounce.restart();
                }

                function onRaised() {
                    // A HUD comes up at its own size, whatever the bounce of the one before it had reached.
                    bounce.stop();
                    bezel.scale = 1;
                }

                target: root.hud
            }

            Bezel {
                id: bezel

                objectName: "hudBezel"
                anchors.centerIn: parent
                visible: root.hud.mode !== PJProgressHUD.Badge
                margin: root.margin
                sideMargin: root.margin
                // The loading animation stands on its own.
                plain: root.hud.mode === PJProgressHUD.Loading
                text: root.hud.text
                icon: root.hud.mode === PJProgressHUD.Success ? "success" : ""
                iconSize: 36
                indicator: {
                    if (root.hud.mode === PJProgressHUD.Spinner)
                        return spinner;
                    return root.hud.mode === PJProgressHUD.Loading ? loading : null;
                }
            }
            SequentialAnimation {
                id: bounce

                NumberAnimation {
                    target: bezel
                    property: "scale"
                    from: 1
                    to: 1.1
                    duration: 200
                }
                NumberAnimation {
                    target: bezel
                    property: "scale"
                    to: 0.9
                    duration: 200
                }
                NumberAnimation {
                    target: bezel
                    property: "scale"
                    to: 1
                    duration: 200
                }
            }
            Component {
                id: spinner

                Spinner {
                }
            }
            Component {
                id: loading

                LoadingDots {
                }
            }

            // The text keeps its leading blanks: they make room for the spinner at its start.
            Rectangle {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 218
                visible: root.hud.mode === PJProgressHUD.Badge
                width: badge.width + 2 * root.margin
                height: badge.height + 2 * root.margin
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.2)

                Label {
                    id: badge

                    anchors.centerIn: parent
                    text: root.hud.text

                    Spinner {
                        size: 20
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
