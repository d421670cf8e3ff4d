import QtQuick
import Fenniq.Ui

// A word at the right of the navigation bar.
Button {
    kind: Button.Plain
    fontSize: Theme.fontBody
    textColor: Theme.textSecondary
}
