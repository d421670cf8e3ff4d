import QtQuick
import Fenniq.Payments

// One channel of the selected way.
OptionTile {
    required property int index
    required property string name

    width: 100
    height: 48
    text: "通道" + (index + 1)
    detail: name
}
