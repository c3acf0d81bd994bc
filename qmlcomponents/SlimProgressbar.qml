import QtQuick 2.15

// A thin bar with a black frame, filled from the left by `percent` (0 to 1) in `barColor`.
Rectangle {
    id: root

    property real percent: 1.0
    property color barColor: "green"

    color: "black"

    Rectangle {
        x: 1
        y: 1
        height: Math.max(0, root.height - 2)
        width: Math.max(0, Math.min(1, root.percent)) * Math.max(0, root.width - 2)
        color: root.barColor
    }
}
