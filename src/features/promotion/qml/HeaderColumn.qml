import QtQuick
import Fenniq.Ui

// The header of a HeadedList.
Column {
    width: ListView.view.width
    topPadding: Theme.margin
    bottomPadding: Theme.gapTiny
    spacing: Theme.gap
}
