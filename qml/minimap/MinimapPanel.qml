import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The sidebar's minimap: the explored map around the player with the crosshair and the markers, the compass rose
// with the time-of-day dial, the zoom buttons, the floor slider and the button that opens the cyclopedia map. Every
// input goes to the panel's controller.
QuarnSidebarPanel {
    id: minimapPanel

    readonly property int mapSide: 110
    readonly property int dragThreshold: 4

    Item {
        width: minimapPanel.width
        height: minimapPanel.mapSide + 8

        Minimap {
            id: minimap
            objectName: "minimap"
            x: 4
            y: 4
            width: minimapPanel.mapSide
            height: minimapPanel.mapSide
            clip: true

            Image {
                objectName: "crosshair"
                visible: minimap.crosshairVisible
                x: minimap.crosshairX - width / 2
                y: minimap.crosshairY - height / 2
                source: minimap.crosshairIsDark ? "/images/automap-crosshair-dark.png"
                                                : "/images/automap-crosshair-light.png"
            }

            MouseArea {
                id: mouseArea
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true

                property point pressPoint
                property point lastPoint
                property bool dragging: false

                onPositionChanged: {
                    const controller = minimapPanel.panelController
                    if (!controller)
                        return
                    controller.onMinimapMouseMoved(mouse.x, mouse.y)
                    if (!pressed)
                        return
                    if (!dragging && Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y)
                            >= minimapPanel.dragThreshold)
                        dragging = true
                    if (dragging) {
                        // Dragging the map moves the view the other way.
                        controller.onMinimapDragged(lastPoint.x - mouse.x, lastPoint.y - mouse.y)
                        lastPoint = Qt.point(mouse.x, mouse.y)
                    }
                }
                onPressed: {
                    pressPoint = Qt.point(mouse.x, mouse.y)
                    lastPoint = pressPoint
                    dragging = false
                }
                onReleased: {
                    const controller = minimapPanel.panelController
                    if (!controller || dragging)
                        return
                    const marker = markerOverlay.infoOfCurrentlyHoveredMinimapMarker
                    if (marker)
                        controller.onMinimapMarkerClick(marker, mouse.button, mouse.modifiers)
                    else
                        controller.onMinimapClick(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                }
                onWheel: {
                    const controller = minimapPanel.panelController
                    if (!controller)
                        return
                    if (wheel.angleDelta.y > 0)
                        controller.onZoomInButtonClicked()
                    else if (wheel.angleDelta.y < 0)
                        controller.onZoomOutButtonClicked()
                }
            }

            // Above the mouse area: a marker under the pointer gets the hover, the click still reaches the map.
            Item {
                id: markerOverlay
                objectName: "minimapMarkerOverlay"
                anchors.fill: parent

                property QtObject infoOfCurrentlyHoveredMinimapMarker: null
            }

            // The floor shown, counted from the ground floor (7): the slider's handle moves only a few pixels a
            // floor, so the map names it.
            Rectangle {
                readonly property int shownFloor: minimapPanel.panelController ? minimapPanel.panelController.currentLayer : 7
                x: 2
                y: parent.height - height - 2
                width: floorName.implicitWidth + 4
                height: floorName.implicitHeight
                color: "#a0000000"

                QuarnText {
                    id: floorName
                    objectName: "minimapFloorName"
                    x: 2
                    font.pixelSize: 10
                    text: parent.shownFloor === 7 ? qsTrId("minimap_floor_ground")
                        : parent.shownFloor < 7 ? qsTrId("minimap_floor_above").arg(7 - parent.shownFloor)
                        : qsTrId("minimap_floor_below").arg(parent.shownFloor - 7)
                }
            }
        }

        Column {
            x: minimap.x + minimap.width + 4
            y: 4
            spacing: 2

            QuarnMinimapRose {
                objectName: "minimapRose"
                timeOfDay: minimapPanel.panelController ? minimapPanel.panelController.timeOfDayNormalized : 0
                onMouseButtonClicked: {
                    if (minimapPanel.panelController)
                        minimapPanel.panelController.onMinimapRoseButtonClicked(offsetX, offsetY)
                }
            }

            Row {
                spacing: 2

                Column {
                    spacing: 2

                    QuarnIconButton {
                        objectName: "zoomOutButton"
                        iconSource: pressed ? "/images/automap-button-zoomout-down.png"
                                            : "/images/automap-button-zoomout-up.png"
                        ToolTip.visible: hovered
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("minimap_zoom_out_tooltip")
                        onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onZoomOutButtonClicked()
                    }
                    QuarnIconButton {
                        objectName: "zoomInButton"
                        iconSource: pressed ? "/images/automap-button-zoomin-down.png"
                                            : "/images/automap-button-zoomin-up.png"
                        ToolTip.visible: hovered
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("minimap_zoom_in_tooltip")
                        onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onZoomInButtonClicked()
                    }
                    QuarnIconButton {
                        objectName: "cyclopediaMapButton"
                        iconSource: pressed ? "/images/automap-button-cyclopediamap-down.png"
                                            : "/images/automap-button-cyclopediamap-up.png"
                        ToolTip.visible: hovered
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("minimap_cyclopedia_map_tooltip")
                        onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onCyclopediaMapButtonClicked()
                    }
                }

                QuarnMapLayersSlider {
                    id: floorSlider
                    objectName: "floorSlider"
                    implicitHeight: 60
                    // Not a property binding: the slider sets its floor itself when moved, which would end that
                    // binding, while this one goes on showing every floor the panel turns to.
                    Binding {
                        target: floorSlider
                        property: "currentLayer"
                        value: minimapPanel.panelController ? minimapPanel.panelController.currentLayer : 7
                    }
                    onCurrentLayerChanged: {
                        if (minimapPanel.panelController && minimapPanel.panelController.currentLayer !== currentLayer)
                            minimapPanel.panelController.currentLayer = currentLayer
                    }
                    ToolTip.visible: hovered
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: qsTrId("minimap_change_layer_tooltip")
                }
            }
        }

        // Shown only in the lens help mode, and then over everything.
        Lenshelp {
            anchors.fill: parent
            caption: qsTrId("minimap_lenshelp_caption")
            content: qsTrId("minimap_lenshelp")
        }
    }
}
