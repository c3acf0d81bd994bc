import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The pane of the game screen that shows the world map at 15:11, scaled to fit, with the light
// map multiplied over it. The mouse over the map reaches the map window controller through the
// signals of "mapWindow"; nothing is called while "mapWindowController" is not set.
Item {
    id: pane

    property QtObject mapWindowController: null

    readonly property int unscaledMapWidth: 480
    readonly property int unscaledMapHeight: 352
    readonly property int margin: 4
    readonly property int frameBorderWidth: 1
    readonly property int border: 2 * (margin + frameBorderWidth)
    readonly property bool scaleOnlyByEvenMultiples: mapWindowController
        ? mapWindowController.mapWindowScaleOnlyByEvenMultiples : false
    readonly property int antialiasingMode: mapWindowController ? mapWindowController.antialiasingMode : 0

    // The largest map at 15:11 that fits the pane, at least half the unscaled size.
    readonly property int fittingMapHeight: Math.max(unscaledMapHeight / 2,
        Math.floor(Math.min(height - border, (width - border) * unscaledMapHeight / unscaledMapWidth)))
    readonly property int mapWindowHeight: scaleOnlyByEvenMultiples && fittingMapHeight >= unscaledMapHeight
        ? Math.floor(fittingMapHeight / unscaledMapHeight) * unscaledMapHeight : fittingMapHeight
    readonly property real mapWindowScaleFactor: mapWindowHeight / unscaledMapHeight
    readonly property int unusedWidth: width - frame.width - 2 * margin

    readonly property int minimumHeight: unscaledMapHeight / 2 + border
    readonly property int minimumWidth: unscaledMapWidth / 2 + border
    // The game screen makes the pane no higher: more height would only frame the map in bands above and below it.
    readonly property int maximumHeight: maximumMapHeight() + border

    // The largest map at 15:11 that the pane's width holds (scaled only by whole multiples, the largest whole
    // multiple that it holds), at least half the unscaled size. The pane's own height does not bound it, since the
    // pane's height is bounded by it.
    function maximumMapHeight() {
        var byWidth = Math.floor((width - border) * unscaledMapHeight / unscaledMapWidth);
        if (scaleOnlyByEvenMultiples && byWidth >= unscaledMapHeight)
            byWidth = Math.floor(byWidth / unscaledMapHeight) * unscaledMapHeight;
        return Math.max(unscaledMapHeight / 2, byWidth);
    }

    function calculateHeightForDesiredMapWindowHeight(desiredHeight) {
        return desiredHeight + border;
    }

    // Drops the scaling layer until the next re-evaluation.
    function clearShaders() {
        mapLayer.layer.enabled = false;
    }

    // The scaling layer, re-evaluated after every size or antialiasing change.
    // Antialiasing modes: 0 none (unsmoothed), 1 smoothed, 2 retro (rendered at the next whole
    // multiple and smoothed down).
    function updateScaling() {
        var factor = mapWindowScaleFactor;
        var retro = antialiasingMode === 2 && factor > 1;
        worldmap.renderScale = retro ? Math.ceil(factor) : 1;
        mapLayer.layer.smooth = antialiasingMode !== 0;
        mapLayer.layer.enabled = factor !== 1;
    }

    Timer {
        id: scalingTimer
        interval: 0
        onTriggered: pane.updateScaling()
    }
    onMapWindowScaleFactorChanged: scalingTimer.restart()
    onAntialiasingModeChanged: scalingTimer.restart()
    Component.onCompleted: scalingTimer.restart()

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: mapWindow.width + 2 * pane.frameBorderWidth
        height: mapWindow.height + 2 * pane.frameBorderWidth
        color: "black"
        border.color: "#505050"
        border.width: pane.frameBorderWidth

        Item {
            id: mapWindow
            objectName: "mapWindow"
            x: pane.frameBorderWidth
            y: pane.frameBorderWidth
            width: Math.round(pane.mapWindowHeight * pane.unscaledMapWidth / pane.unscaledMapHeight)
            height: pane.mapWindowHeight
            clip: true

            signal mapWindowClicked(int mouseX, int mouseY, int mouseButton, int keyboardModifiers)
            signal mapWindowStartDrag(int mouseX, int mouseY, QtObject source)
            signal mapWindowDragDropped(int mouseX, int mouseY)
            signal mapWindowTargetSelected(int mouseX, int mouseY)

            // The world map and the light map in unscaled map pixels, scaled as one to the view.
            Item {
                id: mapLayer
                width: pane.unscaledMapWidth
                height: pane.unscaledMapHeight
                scale: pane.mapWindowScaleFactor
                transformOrigin: Item.TopLeft
                visible: !lightBlend.active

                WorldMap {
                    id: worldmap
                    objectName: "worldmap"
                    property int renderScale: 1
                    width: pane.unscaledMapWidth * renderScale
                    height: pane.unscaledMapHeight * renderScale
                    scale: 1 / renderScale
                    transformOrigin: Item.TopLeft
                    renderScaleFactor: renderScale
                }
            }

            Item {
                id: lightLayer
                width: pane.unscaledMapWidth
                height: pane.unscaledMapHeight
                visible: false

                LightMap {
                    objectName: "lightmap"
                    scale: 32
                    transformOrigin: Item.TopLeft
                    smooth: true
                }
            }

            Loader {
                id: lightBlend
                objectName: "lightBlend"
                active: pane.mapWindowController !== null && pane.mapWindowController.useLightMap
                width: pane.unscaledMapWidth
                height: pane.unscaledMapHeight
                scale: pane.mapWindowScaleFactor
                transformOrigin: Item.TopLeft
                sourceComponent: Blend {
                    source: mapLayer
                    foregroundSource: lightLayer
                    mode: "multiply"
                    cached: false
                }
            }

            // Over the map, in the view's pixels: names and bars, rising numbers, texts and tutorial markers.
            Item {
                objectName: "worldmapCreatureHUDOverlay"
                anchors.fill: parent
            }
            NumericalEffectOverlay {
                objectName: "numericalEffectOverlay"
                anchors.fill: parent
                visible: pane.mapWindowController === null || pane.mapWindowController.showNumericalEffects
            }
            SpeechBubbleOvelay {
                objectName: "speechBubbleOvelay"
                anchors.fill: parent
            }
            Item {
                objectName: "tutorialMarkerOverlay"
                anchors.fill: parent
            }

            MouseArea {
                id: mapMouseArea
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true

                property point pressPosition
                property bool chord: false
                property bool dragStarted: false

                onEntered: if (pane.mapWindowController) pane.mapWindowController.onMapWindowEntered()
                onExited: if (pane.mapWindowController) pane.mapWindowController.onMapWindowExited()
                onPressed: {
                    pressPosition = Qt.point(mouse.x, mouse.y);
                    if (mouse.buttons === (Qt.LeftButton | Qt.RightButton))
                        chord = true;
                    else if (pressedButtons === mouse.button)
                        dragStarted = false;
                }
                onPositionChanged: {
                    if (dragStarted || chord || pressedButtons !== Qt.LeftButton)
                        return;
                    var dx = mouse.x - pressPosition.x;
                    var dy = mouse.y - pressPosition.y;
                    if (Math.sqrt(dx * dx + dy * dy) >= 4) {
                        dragStarted = true;
                        mapWindow.mapWindowStartDrag(pressPosition.x, pressPosition.y, mapMouseArea);
                    }
                }
                onReleased: {
                    if (mouse.buttons !== Qt.NoButton)
                        return;
                    if (chord)
                        mapWindow.mapWindowClicked(mouse.x, mouse.y, Qt.MiddleButton, Qt.NoModifier);
                    else if (!dragStarted)
                        mapWindow.mapWindowClicked(mouse.x, mouse.y, mouse.button, mouse.modifiers);
                    chord = false;
                    dragStarted = false;
                }
            }

            QuarnObjectDropArea {
                objectName: "mapWindowDropArea"
                anchors.fill: parent
                onDropped: {
                    drop.accept();
                    mapWindow.mapWindowDragDropped(drop.x, drop.y);
                }
            }

            QuarnTargetSelection {
                objectName: "mapWindowTargetSelection"
                anchors.fill: parent
                onTargetSelected: mapWindow.mapWindowTargetSelected(MouseX, MouseY)
            }
        }
    }
}
