import QtQuick
import Fenniq.Ui

// Shows a controller's view.
Loader {
    id: root

    property QVX_BaseViewController controller

    function load() {
        if (controller)
            setSource(controller.view, {
                    "controller": controller
                });
        else
            source = "";
    }

    focus: true
    onControllerChanged: load()
}
