import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The vertical scroll bar of a view: shown, track and handle, whenever the view holds more than it shows, so that a
// player sees there is more below; hidden otherwise. Attach it as the view's `ScrollBar.vertical`.
ScrollBar {
    id: bar

    objectName: "quarnScrollBar"
    readonly property bool needed: parent ? parent.contentHeight > parent.height + 1 : false

    policy: needed ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    width: 10
    padding: 1

    background: Rectangle {
        color: QuarnStyle.frameDarkColor
    }
    contentItem: Rectangle {
        implicitWidth: 8
        implicitHeight: 16
        color: bar.pressed || bar.hovered ? QuarnStyle.textColor : QuarnStyle.frameLightColor
    }
}
