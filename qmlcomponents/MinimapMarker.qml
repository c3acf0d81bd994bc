import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One minimap marker on the marker overlay: its icon, its text as tooltip, and a short glow after it was set.
// The controller places it and hands it `minimapMarkerInfo`.
Item {
    id: marker

    property QtObject minimapMarkerInfo: null
    property int highlightShowDurationMillis: 2000
    readonly property string symbol: minimapMarkerInfo ? minimapMarkerInfo.symbol : ""
    readonly property string tooltiptext: minimapMarkerInfo ? minimapMarkerInfo.tooltiptext : ""
    readonly property var lastModifiedTimestamp: minimapMarkerInfo ? minimapMarkerInfo.lastModifiedTimestamp : undefined

    width: 12
    height: 12

    onLastModifiedTimestampChanged: {
        if (minimapMarkerInfo) {
            highlight.visible = true
            highlightTimer.restart()
        }
    }

    Image {
        id: highlight
        objectName: "markerHighlight"
        anchors.centerIn: parent
        source: "/images/minimap/background-for-highlighting-markers.png"
        visible: false
    }

    Timer {
        id: highlightTimer
        interval: marker.highlightShowDurationMillis
        onTriggered: highlight.visible = false
    }

    Image {
        objectName: "markerSymbol"
        anchors.fill: parent
        source: marker.symbol
    }

    HoverHandler {
        id: hover
        onHoveredChanged: {
            const overlay = marker.parent
            if (!overlay || overlay.infoOfCurrentlyHoveredMinimapMarker === undefined)
                return
            if (hovered)
                overlay.infoOfCurrentlyHoveredMinimapMarker = marker.minimapMarkerInfo
            else if (overlay.infoOfCurrentlyHoveredMinimapMarker === marker.minimapMarkerInfo)
                overlay.infoOfCurrentlyHoveredMinimapMarker = null
        }
    }

    ToolTip.visible: hover.hovered && marker.tooltiptext.length > 0
    ToolTip.delay: QuarnStyle.tooltipDelay
    ToolTip.text: marker.tooltiptext
}
