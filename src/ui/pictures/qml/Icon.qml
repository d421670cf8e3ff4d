import QtQuick
import Fenniq.Ui

// An interface picture by name, at its own size unless `size` (or a width and height) says otherwise.
// `color` tints it.
Picture {
    property string name
    property real size: 0

    implicitWidth: size || placeholderSize.width
    implicitHeight: size || placeholderSize.height
    placeholder: name
    fillMode: Picture.Fit
}
