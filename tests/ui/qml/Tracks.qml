import QtQuick
import Fenniq.Player
import Fenniq.Ui

// The player's bar at points along a video, each above the bar as it was drawn when its played part was
// a rounded bar of its own length, over a colour that stands for a video.
Rectangle {
    id: root

    required property QtObject controller

    objectName: "tracks"
    // How many rows on each bar takes the point of: a turn moves every bar, as a playing video does.
    property int turn: 0
    readonly property var rows: [[0, false], [0.002, false], [0.01, false], [0.37, false], [0.5, false], [0.998, false], [1, false], [0, true], [0.01, true], [0.37, true], [1, true]]

    // One colour: the raster engine's gradient can come out a unit apart where a repainted part begins, which
    // would tell two bars apart by what lies under them.
    color: "#3A2E5C"

    Column {
        x: 20
        y: 20
        spacing: 8

        Repeater {
            model: root.rows

            Column {
                id: row

                required property int index
                readonly property var shown: root.rows[(index + root.turn) % root.rows.length]

                spacing: 6

                Item {
                    objectName: "track" + row.index
                    width: 301
                    height: 18

                    PlayerTrack {
                        y: 9 - height / 2
                        width: parent.width
                        progress: row.shown[0]
                        pressed: row.shown[1]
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
                        height: row.shown[1] ? 6 : 2
                        radius: height / 2
                        color: Theme.outline

                        Rectangle {
                            id: fill

                            width: Math.round(parent.width * row.shown[0])
                            height: parent.height
                            radius: parent.radius
                            color: Theme.text
                        }
                        Rectangle {
                            x: fill.width - width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.shown[1] ? 16 : 8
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
