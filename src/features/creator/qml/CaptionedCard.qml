import QtQuick
import Fenniq.Ui

// A card that opens with a marked caption, and perhaps a note at its right.
Card {
    property alias caption: heading.caption
    property alias note: heading.note

    Caption {
        id: heading

        width: parent.width
    }
}
