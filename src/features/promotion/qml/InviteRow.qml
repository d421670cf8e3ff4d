import QtQuick
import Fenniq.Promotion

// A row of an InviteList.
PairRow {
    required property string date
    required property string nick

    width: ListView.view.width
    first: date
    second: nick
}
