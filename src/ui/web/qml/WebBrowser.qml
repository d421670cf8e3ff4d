import QtQuick
import QtWebEngine
import Fenniq.Ui

// The inside of WebView; nothing else may name this type. Pages get no files, no bridge into the app, no
// other program and no window of their own.
WebEngineView {
    id: root

    required property WebView frame
    readonly property WebKitController controller: frame.controller
    readonly property bool shown: controller.shown

    // A strip at the edge of the document, from which a swipe moves through its history.
    component Edge: MouseArea {
        property real pressX

        signal swiped(real distance)

        z: 1
        width: 14
        height: parent.height
        preventStealing: true
        onPressed: mouse => pressX = mouse.x
        onReleased: mouse => swiped(mouse.x - pressX)
    }

    objectName: "webBrowser"
    url: controller.openUrl
    focus: true
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessFileUrls: false
    settings.navigateOnDropEnabled: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    onLoadProgressChanged: frame.progress = loadProgress
    onTitleChanged: controller.takeDocumentTitle(title, url, loading)
    onLoadingChanged: loadingInfo => {
        if (loadingInfo.status === WebEngineView.LoadSucceededStatus)
            controller.takeDocumentTitle(title, url, false);
    }
    onCanGoBackChanged: controller.swipesBack = !canGoBack
    onUrlChanged: controller.currentUrl = url
    onShownChanged: {
        if (!shown)
            stop();
    }
    onNavigationRequested: request => {
        if (request.isMainFrame && !controller.allows(request.url))
            request.reject();
    }
    // A link that the user follows into a new window opens here instead.
    onNewWindowRequested: request => {
        if (request.userInitiated && controller.allows(request.requestedUrl))
            url = request.requestedUrl;
    }
    onFileDialogRequested: request => {
        request.accepted = true;
        request.dialogReject();
    }
    onContextMenuRequested: request => request.accepted = true
    // Handled, so that nothing a page prints reaches the app's log.
    onJavaScriptConsoleMessage: {
    }

    Connections {
        function onRefreshRequested() {
            root.reload();
        }

        target: root.controller
    }
    Edge {
        visible: root.canGoBack
        onSwiped: distance => {
            if (distance > 0.3 * root.width)
                root.goBack();
        }
    }
    Edge {
        anchors.right: parent.right
        visible: root.canGoForward
        onSwiped: distance => {
            if (distance < -0.3 * root.width)
                root.goForward();
        }
    }
}
