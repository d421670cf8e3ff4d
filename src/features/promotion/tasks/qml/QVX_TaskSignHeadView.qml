pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The banner across the window, and under it the week of sign-ins with its button, as far in as the rows.
Column {
    id: root

    required property QVX_TaskCenterController controller
    property real inset: Theme.margin

    readonly property color accent: Qt.rgba(213 / 255, 105 / 255, 95 / 255)

    width: parent.width
    // The banner's height and 190.
    height: Math.round(width * 100 / 375) + 190
    spacing: 10

    // Of the width 375 to 100, square, its pictures fitted on light grey, the dots 20 above its foot.
    PromotionCarousel {
        height: Math.round(width * 100 / 375)
        radius: 0
        color: "#AAAAAA"
        fillMode: Picture.Fit
        banner: root.controller.banner
        dots.spacing: 8
        dots.color: Qt.rgba(1, 1, 1, 0.2)
        dots.currentColor: "#FFFFFF"
        dots.anchors.bottomMargin: 20 - dots.height / 2
    }
    Card {
        x: root.inset
        width: parent.width - 2 * root.inset
        padding: Theme.gap
        SectionHeading {
            title: "每日签到"
            note: "已连续签到 " + root.controller.days + " 天"
        }
        Item {
            id: week

            // Where a day ends on the track.
            function markOf(day: int): real {
                return track.width * day / 7;
            }

            width: parent.width
            height: 62

            // Today's reward, 56 by 26, 30 above the track: 28 before the end of the days signed in, taken
            // in whole points, and 15 on; but beside the gift while it shows, and on a run longer than a week
            // at the track's end, where the reward would run off the card.
            Icon {
                id: bubble

                // Over the end of the days signed in, one at least, in whole points.
                readonly property real overToday: Math.floor(Math.max(1, root.controller.days) * Math.floor(track.width) / 7) - 28 + 15
                readonly property real furthest: gift.visible ? gift.x - width : week.width - width + Theme.gap

                objectName: "jlbg"
                x: Math.min(overToday, furthest)
                y: track.y - 30
                width: 56
                height: 26
                name: "qdjl.png"

                Label {
                    width: parent.width
                    height: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 1
                    size: 10
                    text: root.controller.reward
                }
            }
            Icon {
                id: gift

                objectName: "gift7"
                x: week.markOf(7) - width / 2
                visible: !root.controller.fullWeek
                name: "find_iocn_signin.png"
            }
            // Filled from rgb(255, 198, 193) to the accent, 12 high and round at 6.
            ProgressBar {
                id: track

                objectName: "signPro"
                y: bubble.height + Theme.gapTiny
                width: parent.width - Theme.margin
                height: 12
                from: Qt.rgba(255 / 255, 198 / 255, 193 / 255)
                to: root.accent
                value: root.controller.days / 7

                Behavior on value  {
                    NumberAnimation {
                        duration: Theme.slow
                    }
                }
            }
            Repeater {
                model: 7

                // Each day's name from 5 before its end on the track, 16 under the track's top, 30 by 20.
                Label {
                    required property int index

                    objectName: "day" + (index + 1)
                    x: week.markOf(index + 1) - 5
                    y: track.y + 16
                    width: 30
                    height: 20
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideNone
                    color: root.accent
                    size: 13
                    text: (index + 1) + "天"
                }
            }
        }
        // The accent, or once signed in the accent at half over its own ground at 0.4.
        Pressable {
            objectName: "signBtn"
            width: parent.width
            height: 42
            enabled: !root.controller.signedIn
            text: root.controller.signedIn ? "已签到" : "点击签到"
            onClicked: root.controller.qiandao()

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: root.controller.signedIn ? Qt.alpha(root.accent, 0.7) : root.accent
            }
            Label {
                anchors.centerIn: parent
                size: 15
                bold: true
                text: parent.text
            }
        }
    }
}
