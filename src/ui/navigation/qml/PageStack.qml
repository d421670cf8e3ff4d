pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// Draws a pile of pages.
Item {
    id: root

    required property QVX_NavigationController pages

    // Whether the page at `index` is hidden behind one that has come to rest.
    function isBuried(index: int): bool {
        for (let above = index + 1; above < hosts.count; ++above) {
            const host = hosts.itemAt(above) as PageHost;
            if (host?.opaque)
                return true;
        }
        return false;
    }

    function topHost(): PageHost {
        return hosts.itemAt(hosts.count - 1) as PageHost;
    }

    function refresh() {
        for (let index = 0; index < hosts.count; ++index) {
            const host = hosts.itemAt(index);
            if (host)
                host.visible = !isBuried(index);
        }
    }

    Repeater {
        id: hosts

        model: root.pages
        onCountChanged: root.refresh()

        PageHost {
            anchors.fill: root
            onOpaqueChanged: root.refresh()
        }
    }
}
