import QtQuick
import Fenniq.Ui

// The creator centre's way to upload: its icon alone, on a 70 by 30 place in the bar.
IconButton {
    objectName: "settingBtn"
    width: 70
    height: 30
    icon: "iocn_up.png"
    iconSize: 24
    text: "上传"
}
