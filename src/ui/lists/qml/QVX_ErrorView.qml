import QtQuick
import Fenniq.Ui

// Stands in for content that is empty or could not be loaded: a picture, a text and perhaps a button.
Column {
    id: root

    enum Type {
        NoData,
        NoNetwork,
        // The text alone.
        Title
    }
    enum Form {
        // A page's own empty view: its picture, its text and its own button, if it has one.
        PageEmpty,
        // The error view with its fixed texts and the "点击重试" button.
        Fixed,
        // The error view with the page's text: "刷新界面" under it, and no button without a connection.
        WithText
    }

    property int type: QVX_ErrorView.NoData
    property int form: QVX_ErrorView.PageEmpty
    // The text and the picture of a page's own empty view, or the text of the error view's text form.
    property string text
    // The colour of a page's empty text.
    property color pageEmptyColor: Theme.textMuted
    property string picture: "EmptyData"
    property real pictureSize: 100
    // Where a page's own picture and text stand across the view, and how high the text's box is (0 for as
    // high as its lines): the text is centred in its box.
    property real pictureX: (width - pictureSize) / 2
    property real textInset: 2 * Theme.gapLarge
    property real textHeight: 0
    // A page's own button, in its own empty view.
    property string buttonText
    // A page's own empty view has one look, whatever the type.
    readonly property bool pageEmpty: form === QVX_ErrorView.PageEmpty && type !== QVX_ErrorView.Title
    readonly property bool offline: type === QVX_ErrorView.NoNetwork && !pageEmpty

    signal clicked

    width: parent ? parent.width : 0
    // The error view keeps 10 points under its picture and its text.
    spacing: pageEmpty ? Theme.gap : 10

    // The error view takes a tap anywhere, its buttons included; a page's own button stands for itself.
    TapHandler {
        enabled: !root.pageEmpty
        onTapped: root.clicked()
    }
    Icon {
        objectName: "errorPicture"
        x: root.pageEmpty ? root.pictureX : (root.width - width) / 2
        visible: root.type !== QVX_ErrorView.Title
        name: root.offline ? "GlobalNONetwork" : root.pageEmpty ? root.picture : "EmptyData"
        size: root.pictureSize
    }
    Label {
        // The text is centred in a box: a page's own of the height it gives, the error view's 38 high; or, with
        // none (0), as high as its lines.
        readonly property real boxHeight: root.pageEmpty ? root.textHeight : root.type === QVX_ErrorView.Title ? 0 : 38

        x: root.pageEmpty ? root.textInset : 15
        width: root.width - 2 * x
        height: boxHeight > 0 ? boxHeight : implicitHeight
        verticalAlignment: Text.AlignVCenter
        bottomPadding: root.pageEmpty && boxHeight <= 0 ? Theme.gapTiny : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: root.type === QVX_ErrorView.Title ? 3 : root.pageEmpty ? 10 : 2
        size: root.pageEmpty ? Theme.fontBody : 13
        color: root.pageEmpty ? root.pageEmptyColor : Qt.rgba(1, 1, 1, 0.8)
        text: root.offline ? "哦豁～网络跑丢了～\n请检查网络连接后重试" : root.form === QVX_ErrorView.Fixed && root.type === QVX_ErrorView.NoData ? "发现0条数据" : root.text
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(120, implicitWidth)
        height: 40
        visible: root.pageEmpty && text !== ""
        fontSize: Theme.fontBody
        text: root.buttonText
        onClicked: root.clicked()
    }
    // Neither of the error view's buttons acts itself: the tap goes to the whole view. A hidden "点击重试" keeps
    // its place, and "刷新界面" comes 20 points under it.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 40
        radius: 20
        visible: root.type !== QVX_ErrorView.Title && root.form !== QVX_ErrorView.PageEmpty
        color: root.form === QVX_ErrorView.Fixed ? Qt.rgba(213 / 255, 105 / 255, 95 / 255) : "transparent"

        Label {
            anchors.centerIn: parent
            visible: root.form === QVX_ErrorView.Fixed
            text: "点击重试"
        }
    }
    Item {
        width: 1
        height: 20 - root.spacing
        visible: refreshButton.visible
    }
    Rectangle {
        id: refreshButton

        anchors.horizontalCenter: parent.horizontalCenter
        width: 101
        height: 40
        radius: 20
        visible: root.form === QVX_ErrorView.WithText && root.type === QVX_ErrorView.NoData
        color: Theme.background
        border.width: 1
        border.color: Qt.rgba(17 / 255, 118 / 255, 242 / 255)

        Label {
            anchors.centerIn: parent
            size: 13
            text: "刷新界面"
        }
    }
}
