import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The vertical scroll bar of a view (the sidebar's lists and columns, option pages, tables): shown whenever its view
// holds more than it shows, wide enough to take with the pointer, its handle light on a dark groove, so that the
// player sees at once that there is more. Attach it as the view's `ScrollBar.vertical`, or bind its size and position
// to the view's visible area where it stands beside the view.
ScrollBar {
    id: bar

    objectName: "quarnScrollBar"

    // Whether the view holds more than it shows; the bar shows only then.
    property bool needed: size < 1.0

    policy: needed ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    implicitWidth: QuarnStyle.scrollBarWidth
    implicitHeight: QuarnStyle.scrollBarWidth
    padding: 1
    minimumSize: 0.1

    background: Rectangle {
        color: QuarnStyle.scrollBarGrooveColor
        border.color: QuarnStyle.frameDarkColor
        border.width: 1
    }
    contentItem: Rectangle {
        objectName: "quarnScrollBarHandle"
        implicitWidth: QuarnStyle.scrollBarWidth - 2
        implicitHeight: QuarnStyle.scrollBarWidth - 2
        color: bar.pressed ? QuarnStyle.scrollBarHandlePressedColor
            : bar.hovered ? QuarnStyle.scrollBarHandleHoveredColor : QuarnStyle.scrollBarHandleColor
        border.color: QuarnStyle.frameDarkColor
        border.width: 1
    }
}
