import QtQuick
import Fenniq.Ui

// Lets a drag to the left pull the next page in. Lay it around a page's content, and push in `onPushBegan`.
// Released within three tenths of the width, the new page goes again.
SwipeArea {
    id: root

    // That of the page being pulled in.
    property PageHost host
    property bool began: false

    signal pushBegan

    function topHost(): PageHost {
        let item = parent;
        while (item && !(item instanceof PageStack))
            item = item.parent;
        return (item as PageStack)?.topHost() ?? null;
    }

    vertical: false
    onTranslationChanged: {
        // A drag that begins on the tab bar or near it is not meant for this.
        if (!began && translation < 0 && mouseY < height - 95) {
            began = true;
            const before = topHost();
            pushBegan();
            host = topHost() === before ? null : topHost();
        }
        host?.holdAt(Math.max(0, Math.min(1, -translation / width)));
    }
    onSwiped: translation => {
        if (-translation > 0.3 * width)
            host?.slideTo(1);
        else
            host?.controller.close();
        host = null;
        began = false;
    }
}
