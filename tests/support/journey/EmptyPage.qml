import QtQuick

Rectangle {
    required property QtObject controller
}
