import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia's map tab: the world map with hover tooltips and clicks handed to the controller as pixels of the
// renderer, and beside it the display, navigation and selection panels. Nothing is called while "controller" is null.
Item {
    id: page
    objectName: "cyclopediaMapPage"

    property QtObject controller: null
    readonly property QtObject selected: controller ? controller.selectedItem : null
    // Scale factors of the zoom buttons, from far to near: from half a pixel a field, where the view spans a thousand
    // fields (an area, as a raid's announcement shows it), to 64 pixels a field.
    readonly property var zoomSteps: [ 1 / 64, 1 / 32, 1 / 16, 1 / 8, 1 / 4, 1 / 2, 1, 2 ]

    implicitWidth: 760
    implicitHeight: 480

    function changeZoom(direction) {
        const current = renderer.camera.scaleFactor;
        let index = 0;
        while (index < zoomSteps.length - 1 && zoomSteps[index] < current)
            ++index;
        index = Math.max(0, Math.min(zoomSteps.length - 1, index + direction));
        renderer.camera.referencePoint = Qt.point(renderer.width / 2, renderer.height / 2);
        renderer.camera.scaleFactor = zoomSteps[index];
    }

    onControllerChanged: if (controller) controller.setMinimapRendererQuickItem(renderer)

    Connections {
        target: page.controller
        function onShowTooltip() { tooltip.visible = tooltip.text.length > 0; }
        function onCurrentTooltipChanged() { tooltip.visible = false; }
        function onRequestSetScaleFactor(ScaleFactor) { renderer.camera.referencePoint
            = Qt.point(renderer.width / 2, renderer.height / 2); }
    }

    Row {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        Item {
            width: 500
            height: parent.height
            clip: true

            // Under the map, so that the names of the areas that the renderer lays over it take their clicks.
            MouseArea {
                id: mapMouse
                objectName: "cyclopediaMapMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                property point pressPoint
                property bool dragged: false
                // An area's name over the map takes its click first and passes it on: the name's area is chosen, and
                // the map below does not choose what lies under the name after it.
                property bool takenByAreaName: false
                onPressed: {
                    pressPoint = Qt.point(mouse.x, mouse.y);
                    dragged = false;
                    // The camera moves by distances from the map point it remembers under its reference point: a
                    // drag measures from the point pressed, so that the map follows the pointer the whole way.
                    if (mouse.button === Qt.MiddleButton)
                        renderer.camera.referencePoint = pressPoint;
                }
                onPositionChanged: {
                    if (pressed && (mouse.buttons & Qt.MiddleButton)) {
                        renderer.camera.moveDistanceRelativeToReferencePoint(
                            Qt.point(pressPoint.x - mouse.x, pressPoint.y - mouse.y));
                        dragged = true;
                    }
                    if (page.controller)
                        page.controller.hoverAtPixelCoordinate(mouse.x, mouse.y);
                    tooltip.x = Math.min(mouse.x + 12, width - tooltip.width);
                    tooltip.y = Math.min(mouse.y + 16, height - tooltip.height);
                }
                onClicked: {
                    if (takenByAreaName) {
                        takenByAreaName = false;
                        return;
                    }
                    if (page.controller && !dragged)
                        page.controller.onClickAtPixelCoordinate(mouse.x, mouse.y, mouse.button, mouse.modifiers);
                }
                onExited: {
                    tooltip.visible = false;
                    if (page.controller)
                        page.controller.onMouseExited();
                }
                onWheel: page.changeZoom(wheel.angleDelta.y > 0 ? 1 : -1)
            }

            MinimapRenderer {
                id: renderer
                objectName: "cyclopediaMapRenderer"
                anchors.fill: parent
                // The view buttons choose which map pictures are drawn.
                tileType: userSelectedTileType
                onAreaClicked: mapMouse.takenByAreaName = true
            }

            Rectangle {
                id: tooltip
                objectName: "cyclopediaMapTooltip"
                property alias text: tooltipText.text
                visible: false
                width: tooltipText.implicitWidth + 2 * QuarnStyle.tooltipBorderMargin
                height: tooltipText.implicitHeight + 2 * QuarnStyle.tooltipBorderMargin
                color: QuarnStyle.tooltipBackgroundColor
                QuarnText {
                    id: tooltipText
                    x: QuarnStyle.tooltipBorderMargin
                    y: QuarnStyle.tooltipBorderMargin
                    textFormat: Text.PlainText
                    color: QuarnStyle.tooltipTextColor
                    text: page.controller ? page.controller.currentTooltip : ""
                }
            }
        }

        Column {
            width: parent.width - 500 - QuarnStyle.marginRelated
            spacing: QuarnStyle.marginRelated

            QuarnPanel2PixelUpFilledWithCaption {
                objectName: "cyclopediaMapDisplayPanel"
                width: parent.width
                height: 112
                visible: page.controller ? page.controller.showMapMarkerPanel : false
                caption: qsTrId("cyclopedia_map_information_panel_display_caption")
                Column {
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    spacing: 2
                    QuarnText {
                        objectName: "cyclopediaMapMarkersHeading"
                        text: qsTrId("cyclopedia_map_information_panel_map_markers_caption")
                        font.bold: true
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "cyclopediaMapShowAllMarkers"
                        text: qsTrId("cyclopedia_map_information_panel_show_all")
                        onToggled: {
                            const filter = [];
                            for (let i = 0; i < 20; ++i)
                                filter.push(checked);
                            renderer.minimapMarkersFilter = filter;
                        }
                    }
                    QuarnText {
                        text: qsTrId("cyclopedia_map_information_panel_views_caption")
                        font.bold: true
                    }
                    Row {
                        spacing: QuarnStyle.marginRelated
                        QuarnRadioButton {
                            objectName: "cyclopediaMapSurfaceView"
                            text: qsTrId("cyclopedia_map_information_panel_surface_view")
                            checked: renderer.userSelectedTileType === MinimapRenderer.Satellite
                            onToggled: renderer.userSelectedTileType = MinimapRenderer.Satellite
                        }
                        QuarnRadioButton {
                            objectName: "cyclopediaMapMapView"
                            text: qsTrId("cyclopedia_map_information_panel_map_view")
                            checked: renderer.userSelectedTileType === MinimapRenderer.Minimap
                            onToggled: renderer.userSelectedTileType = MinimapRenderer.Minimap
                        }
                    }
                }
            }

            QuarnPanel2PixelUpFilledWithCaption {
                objectName: "cyclopediaMapNavigationPanel"
                width: parent.width
                height: 110
                visible: page.controller ? page.controller.showNavigationPanel : false
                caption: qsTrId("cyclopedia_map_navigation_panel_caption")
                Row {
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    spacing: QuarnStyle.marginRelated
                    Column {
                        width: parent.width - layers.width - QuarnStyle.marginRelated
                        spacing: 2
                        QuarnText {
                            text: qsTrId("player_area_headline_text")
                            font.bold: true
                        }
                        QuarnText {
                            objectName: "cyclopediaMapPlayerArea"
                            width: parent.width
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: page.controller ? page.controller.currentPlayerAreaName : ""
                        }
                        Row {
                            spacing: QuarnStyle.marginRelated
                            QuarnMinimapRose {
                                objectName: "cyclopediaMapRose"
                                timeOfDay: page.controller ? page.controller.timeOfDayNormalized : 0
                                onMouseButtonClicked: {
                                    if (offsetX === 0 && offsetY === 0) {
                                        if (page.controller)
                                            page.controller.centerToPlayer();
                                        return;
                                    }
                                    // From the map point now at the centre, not the one a drag started from.
                                    renderer.camera.referencePoint = Qt.point(renderer.width / 2, renderer.height / 2);
                                    renderer.camera.moveDistanceRelativeToReferencePoint(
                                        Qt.point(offsetX * renderer.width / 4, offsetY * renderer.height / 4));
                                }
                            }
                            Column {
                                spacing: 2
                                QuarnButton {
                                    objectName: "cyclopediaMapZoomIn"
                                    text: "+"
                                    width: 24
                                    ToolTip.text: qsTrId("cyclopedia_map_zoom_in_tooltip")
                                    ToolTip.visible: hovered
                                    onClicked: page.changeZoom(1)
                                    // A quick second click is a step too, not a double click that does nothing.
                                    onDoubleClicked: page.changeZoom(1)
                                }
                                QuarnButton {
                                    objectName: "cyclopediaMapZoomOut"
                                    text: "-"
                                    width: 24
                                    ToolTip.text: qsTrId("cyclopedia_map_zoom_out_tooltip")
                                    ToolTip.visible: hovered
                                    onClicked: page.changeZoom(-1)
                                    onDoubleClicked: page.changeZoom(-1)
                                }
                            }
                        }
                    }
                    // Follows the camera's floor by its signal, not by a binding: reading the camera's corner
                    // refreshes it, which would tell the binding of a change while it reads.
                    QuarnMapLayersSlider {
                        id: layers
                        objectName: "cyclopediaMapLayers"
                        height: parent.height
                        ToolTip.text: qsTrId("cyclopedia_map_change_layer_tooltip")
                        ToolTip.visible: hovered
                        onMoved: renderer.camera.changeLayerWithIsometricProjection(currentLayer)
                        Component.onCompleted: currentLayer = renderer.camera.topLeftSubfieldCoordinate.z
                        Connections {
                            target: renderer.camera
                            function onCameraViewportChanged() {
                                layers.currentLayer = renderer.camera.topLeftSubfieldCoordinate.z;
                            }
                        }
                    }
                }
            }

            QuarnPanel2PixelUpFilledWithCaption {
                id: selectionPanel
                objectName: "cyclopediaMapSelectionPanel"
                width: parent.width
                height: 248
                visible: page.selected !== null
                    && (page.controller ? page.controller.showAreaAndSubAreaInfoPanel : false)
                caption: !page.selected ? ""
                    : page.selected.selectionType === QuarnEnums.SelectionTypeArea ? qsTrId("cyclopedia_map_area")
                    : page.selected.selectionType === QuarnEnums.SelectionTypeSubArea
                        ? qsTrId("cyclopedia_map_subarea") : qsTrId("cyclopedia_map_passage")
                readonly property bool showsArea: page.selected !== null
                    && page.selected.selectionType !== QuarnEnums.SelectionTypePassage
                readonly property bool showsSubArea: page.selected !== null
                    && page.selected.selectionType === QuarnEnums.SelectionTypeSubArea
                readonly property var occurrences: !page.selected ? []
                    : showsSubArea ? [ page.selected.creatureOccurrences ]
                    : showsArea ? [] : page.selected.reachableCreatureOccurrences

                Flickable {
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    contentHeight: selectionColumn.height
                    clip: true
                    Column {
                        id: selectionColumn
                        width: parent.width
                        spacing: 3
                        QuarnText {
                            objectName: "cyclopediaMapSelectedName"
                            width: parent.width
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.bold: true
                            text: !page.selected ? ""
                                : selectionPanel.showsSubArea ? page.selected.subAreaName
                                : selectionPanel.showsArea ? page.selected.areaName : ""
                        }
                        QuarnText {
                            objectName: "cyclopediaMapViewpoints"
                            visible: selectionPanel.showsSubArea
                            text: selectionPanel.showsSubArea
                                ? qsTrId("cyclopedia_map_subarea_complete_caption") + " "
                                    + qsTrId("count_slash_total").arg(page.selected.viewpointsFound)
                                        .arg(page.selected.viewpointsCount) : ""
                        }
                        QuarnButton {
                            objectName: "cyclopediaMapStartExploring"
                            visible: selectionPanel.showsSubArea
                            text: selectionPanel.showsSubArea && page.selected.viewpointsCount > 0
                                ? qsTrId("cyclopedia_map_reset_points_of_interest")
                                : qsTrId("cyclopedia_map_start_exploring_button")
                            onClicked: page.controller.startExploring(page.selected.subAreaID)
                        }
                        QuarnText {
                            visible: selectionPanel.showsArea
                            textFormat: Text.PlainText
                            text: selectionPanel.showsArea ? qsTrId("cyclopedia_map_area_progress_caption") + " "
                                + page.selected.areaName + " " + Math.round(page.selected.percentExplored * 100) + "%"
                                : ""
                        }
                        QuarnProgressBar {
                            objectName: "cyclopediaMapDonationProgress"
                            visible: selectionPanel.showsArea
                            width: parent.width
                            height: 14
                            maximum: 1
                            value: selectionPanel.showsArea ? page.selected.percentUnlockedImprovedRespawn : 0
                            text: selectionPanel.showsArea ? qsTrId("area_donation_text")
                                .arg(page.selected.areaDonationString).arg(page.selected.areaDonationThreshold) : ""
                            ToolTip.text: selectionPanel.showsArea ? qsTrId("donation_progress_tooltip") + "\n"
                                + page.selected.areaDonationsTooltip : ""
                        }
                        Row {
                            visible: selectionPanel.showsArea && !page.selected.rejectDonations
                            spacing: QuarnStyle.marginRelated
                            TextField {
                                id: donation
                                objectName: "cyclopediaMapDonationAmount"
                                width: 120
                                // The digits keep their whole height inside the row's height.
                                height: QuarnStyle.controlHeight
                                topPadding: 2
                                bottomPadding: 2
                                selectByMouse: true
                                placeholderText: qsTrId("donation_textbox_text")
                                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                                // Return in the amount does what the Donate button does.
                                onAccepted: donateButton.donate()
                            }
                            QuarnButton {
                                id: donateButton
                                objectName: "cyclopediaMapDonate"
                                text: qsTrId("donation_button_text")
                                enabled: donation.text.length > 0
                                onClicked: donateButton.donate()

                                function donate() {
                                    if (enabled)
                                        page.controller.donateMoneyForArea(page.selected.areaID,
                                            parseInt(donation.text, 10));
                                }
                            }
                        }
                        Repeater {
                            model: selectionPanel.occurrences
                            delegate: Column {
                                readonly property QtObject occurrence: modelData
                                width: selectionColumn.width
                                spacing: 2
                                QuarnText {
                                    visible: !selectionPanel.showsSubArea
                                    textFormat: Text.PlainText
                                    font.bold: true
                                    text: occurrence ? occurrence.subAreaName : ""
                                }
                                Repeater {
                                    model: occurrence ? [
                                        { caption: qsTrId("cyclopedia_map_creature_occurrence_common"),
                                            creatures: occurrence.commonCreatures },
                                        { caption: qsTrId("cyclopedia_map_creature_occurrence_rare"),
                                            creatures: occurrence.rareCreatures },
                                        { caption: qsTrId("cyclopedia_map_creature_occurrence_dynamic"),
                                            creatures: occurrence.dynamicCreatures } ] : []
                                    delegate: Column {
                                        visible: modelData.creatures.length > 0
                                        QuarnText { text: modelData.caption }
                                        Flow {
                                            width: selectionColumn.width
                                            spacing: 2
                                            Repeater {
                                                model: modelData.creatures
                                                delegate: QuarnButton {
                                                    objectName: "cyclopediaMapCreature"
                                                    text: modelData.raceName
                                                    onClicked: page.controller.onCreatureClicked(modelData.raceID)
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
