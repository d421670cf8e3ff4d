import QtQuick
import Fenniq.Ui

// The header of a HeadedList, across its whole width: each child stands at the list's inset, or at its own.
Column {
    width: ListView.view.width
    topPadding: Theme.margin
    bottomPadding: Theme.gapTiny
    spacing: Theme.gap
}
