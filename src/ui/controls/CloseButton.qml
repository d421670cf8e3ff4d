import QtQuick
import Fenniq.Ui

IconButton {
    objectName: "close"
    icon: "alertCloseBtn"
    iconSize: 22
    color: Theme.textSecondary
    text: "关闭"
}
