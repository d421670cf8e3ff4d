// fenniq-bench-window FOLDER: the reference for the launch to the tab bar. It links only Qt Quick and draws a
// window with the family that the app's font is cut from, which it needn't add first, and a tab bar of the
// same pictures, taken from FOLDER, and ends at its first frame.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickView>

#include <cstdio>

namespace {

constexpr char kWindow[] = R"(
    import QtQuick
    Rectangle {
        id: root
        width: 390; height: 844
        color: "#1C0C3D"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width; height: 54
            color: Qt.rgba(51 / 255, 72 / 255, 93 / 255, 0.99)
            Repeater {
                model: ["", "精选", "", "消息", "我的"]
                Item {
                    required property int index
                    required property string modelData
                    x: index * root.width / 5; width: root.width / 5; height: parent.height
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        color: Qt.rgba(0.85, 0.85, 0.85, 0.95)
                        font { family: "Noto Sans CJK SC"; pixelSize: 14; bold: true }
                    }
                }
            }
            Image {
                x: (root.width / 5 - 28) / 2; anchors.verticalCenter: parent.verticalCenter
                width: 28; height: 28
                source: folder + "/shouyex.png"
            }
            Image {
                anchors.centerIn: parent
                width: 45; height: 44
                source: folder + "/upvideo.png"
            }
        }
    })";

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQuickView window;
    window.rootContext()->setContextProperty("folder",
                                             QUrl::fromLocalFile(QGuiApplication::arguments().value(1)));
    QQmlComponent component(window.engine());
    component.setData(kWindow, {});
    window.setContent({}, &component, component.create());
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        std::puts("");
        std::fflush(stdout);
        std::_Exit(0);
    });
    window.show();
    return QGuiApplication::exec();
}
