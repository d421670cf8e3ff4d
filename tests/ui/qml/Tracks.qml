import QtQuick
import Fenniq.Player
import Fenniq.Ui

// The player's bar at points along a video, each above the bar as it was drawn when its played part was
// a rounded bar of its own length, over a drawing that stands for a video.
Rectangle {
    id: root

    required property QtObject controller

    objectName: "tracks"
    readonly property var rows: [[0, false], [0.002, false], [0.01, false], [0.37, false], [0.5, false], [0.998, false], [1, false], [0, true], [0.01, true], [0.37, true], [1, true]]

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: "#203A6E"
        }
        GradientStop {
            position: 1
            color: "#7A2A3C"
        }
    }

    Column {
        x: 20
        y: 20
        spacing: 6

        Repeater {
            model: root.rows

            Column {
                id: row

                required property var modelData
                required property int index

                spacing: 4

                Item {
                    objectName: "track" + row.index
                    width: 301
                    height: 18

                    PlayerTrack {
                        y: 9 - height / 2
                        width: parent.width
                        progress: row.modelData[0]
                        pressed: row.modelData[1]
                    }
                }
                Item {
                    objectName: "drawn" + row.index
                    width: 301
                    height: 18

                    Rectangle {
                        id: bar

                        y: 9 - height / 2
                        width: parent.width
                        height: row.modelData[1] ? 6 : 2
                        radius: height / 2
                        color: Theme.outline

                        Rectangle {
                            id: fill

                            width: Math.round(parent.width * row.modelData[0])
                            height: parent.height
                            radius: parent.radius
                            color: Theme.text
                        }
                        Rectangle {
                            x: fill.width - width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.modelData[1] ? 16 : 8
                            height: width
                            radius: width / 2
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }
}
