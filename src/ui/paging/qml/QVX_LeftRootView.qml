import QtQuick
import Fenniq.Ui

// Two screens, one above the other; a drag turns from one to the other. The two children are the screens.
PageTurner {
    id: root

    default property alias screens: column.data

    index: 0
    count: 2
    clip: true
    onDragEnded: translation => {
        if (Math.abs(translation) > 50)
            index = translation < 0 ? 1 : 0;
    }

    children: Column {
        id: column

        y: -root.position * root.height
    }
}
