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

    property int type: QVX_ErrorView.NoData
    // These three shape the look for no data; without a `buttonText` it has no button.
    property string text: "发现0条数据"
    property string picture: "EmptyData"
    property string buttonText
    readonly property bool offline: type === QVX_ErrorView.NoNetwork

    signal clicked

    width: parent ? parent.width : 0
    spacing: Theme.gap

    // A page's own button stands for itself; otherwise the whole view takes the tap.
    TapHandler {
        enabled: root.offline || root.type === QVX_ErrorView.Title
        onTapped: root.clicked()
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.type !== QVX_ErrorView.Title
        name: root.offline ? "GlobalNONetwork" : root.picture
        size: 100
    }
    Label {
        x: 2 * Theme.gapLarge
        width: root.width - 2 * x
        bottomPadding: Theme.gapTiny
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textMuted
        text: root.offline ? "哦豁～网络跑丢了～\n请检查网络连接后重试" : root.text
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(120, implicitWidth)
        height: 40
        visible: text !== ""
        fontSize: Theme.fontBody
        text: root.offline ? "点击重试" : root.buttonText
        onClicked: root.clicked()
    }
}
