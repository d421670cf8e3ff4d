pragma Singleton
import QtQuick
import Fenniq.Ui

// Every colour, font size, distance and duration of the interface, by name. The colours are the ones that
// the views are given; a view whose layout is left open takes the nearest of them for its role.
QtObject {
    // Surfaces, from back to front
    readonly property color background: "#1C0C3D"
    readonly property color panel: "#33375D"
    readonly property color card: "#33375D"
    readonly property color cardRaised: "#33485D"
    readonly property color tabBar: Qt.rgba(51 / 255, 72 / 255, 93 / 255, 0.99)
    readonly property color alertStart: "#470348"
    readonly property color alertEnd: "#072A3C"
    readonly property color bezel: "#F2171726"
    readonly property color ownBubble: "#38BCD0"

    // Translucent, for use on any surface
    readonly property color fill: "#1AFFFFFF"
    readonly property color hairline: "#17FFFFFF"
    readonly property color outline: "#4DFFFFFF"
    readonly property color scrim: "#99000000"

    // Text
    readonly property color text: "#FFFFFF"
    readonly property color textSecondary: "#99FFFFFF"
    readonly property color textMuted: "#999999"
    readonly property color textOnGold: "#1C0C3D"
    readonly property color textOnBubble: "#1C0C3D"

    // Accents. A button's sweep runs from the accent to its other end.
    readonly property color accent: "#D5695F"
    readonly property color accentEnd: "#35BCCB"
    readonly property color gradientStart: "#515FEC"
    readonly property color gradientEnd: "#FE2C55"
    readonly property color link: "#2D86DD"
    readonly property color gold: "#FDC160"
    readonly property color goldEnd: "#FFB528"
    readonly property color success: "#35BCCB"
    readonly property color danger: "#D5695F"

    readonly property string fontFamily: "Fenniq Sans"

    readonly property int fontTiny: 10
    readonly property int fontSmall: 12
    readonly property int fontBody: 14
    readonly property int fontLarge: 16
    readonly property int fontTitle: 18
    readonly property int fontHeadline: 24
    readonly property int fontDisplay: 34

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 12
    // Between content and the edge of the screen or of a card.
    readonly property int margin: 16
    readonly property int gapLarge: 22

    readonly property int radiusSmall: 6
    readonly property int radius: 10
    readonly property int radiusLarge: 14
    readonly property int radiusSheet: 20

    readonly property int statusBarHeight: 20
    readonly property int navBarHeight: 64
    // The platform's bar of 49 points, over the room kept clear along the bottom.
    readonly property int tabBarHeight: 49 + Device.bottomInset
    // The least that a finger can hit, each way.
    readonly property int touchSize: 44

    // Milliseconds
    readonly property int quick: 120
    readonly property int normal: 220
    readonly property int slow: 300
    // Easing curves: the control points of one cubic Bézier segment, for Easing.BezierSpline.
    // Slow at first, at full speed at the end.
    readonly property var easeIn: [0.42, 0, 1, 1, 1, 1]
}
