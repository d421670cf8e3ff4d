import QtQuick
import Fenniq.Ui

// A list of the user's records. Its empty view holds the picture, 100 wide, at half the width less 40, and
// the text in white at 0.6, centred in a box 44 high that keeps 35 from either side, 112 under the
// picture's top.
PagedListView {
    emptyColor: Qt.rgba(1, 1, 1, 0.6)
    emptyPictureX: width / 2 - 40
    emptyTextInset: 35
    emptyTextHeight: 44
}
