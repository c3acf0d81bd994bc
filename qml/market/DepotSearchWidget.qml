import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The depot search: the object types of the depot, stash and inbox by category, filters and name, and for a
// searched type where it lies (depot, stash or inbox) with the retrieve button.
QuarnSidebarWidget {
    id: depotSearch
    objectName: "depotSearchWidget"

    readonly property int slotSize: 34
    readonly property bool detailList: widgetController ? widgetController.showDetailList : false
    // 0 depot, 1 supply stash, 2 inbox.
    property int storageLocation: 0
    // The name of the object whose places are shown; empty while the list of types is.
    property string foundObject: ""

    function countTooltip(count, countString) {
        return count === 1 ? qsTrId("depot_search_storage_location_count_tooltip_singular")
            : qsTrId("depot_search_storage_location_count_tooltip").arg(countString.split("\u009c")[0]);
    }
    // The place's name and what it holds of the object: "Depot: 100 pieces".
    function placeText(location) {
        const place = places.model[location];
        return widgetController ? qsTrId("depot_search_storage_location_tooltip").arg(qsTrId(place.name)).arg(
            countTooltip(widgetController[place.count], widgetController[place.count + "String"])) : "";
    }

    caption: qsTrId("depot_search_caption")
    iconSource: "/images/icon-widget-search.png"
    showLevelUpButton: detailList
    // Room for the name field, the category, a few rows of the list below them and the filters under the list:
    // shrunk further, the filters would be cut, so a full column scrolls instead; the name field and the list come
    // first, in view whenever the widget's top is.
    minContentHeight: Math.ceil(toolRow.height + selection.leastHeight)
    initialContentHeight: 540

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("depot_search_lenshelp_caption")
        content: qsTrId("depot_search_lenshelp")
    }

    Connections {
        target: depotSearch.widgetController
        function onRequestWidgetControlToTakeFocus() { selection.focusNameField(); }
        function onCategoryListSelectionRequest(index) { selection.currentCategoryIndex = index; }
        // A newly found object shows at a place that holds it: the place chosen before stays while it holds some
        // too. A place emptied by a retrieval stays chosen.
        function onDetailListDataChanged() {
            const controller = depotSearch.widgetController;
            if (controller.detailListObjectName === depotSearch.foundObject)
                return;
            depotSearch.foundObject = controller.detailListObjectName;
            const counts = places.model.map(function(place) { return controller[place.count]; });
            if (counts[depotSearch.storageLocation] > 0)
                return;
            const holding = counts.findIndex(function(count) { return count > 0; });
            if (holding >= 0)
                depotSearch.storageLocation = holding;
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4

        Row {
            id: toolRow
            anchors.right: parent.right
            spacing: 2
            QuarnIconButton {
                objectName: "depotSearchRefresh"
                iconSource: "/images/icon-refresh.png"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("depot_search_refresh_tooltip")
                onClicked: if (depotSearch.widgetController) depotSearch.widgetController.requestRefresh()
            }
            QuarnIconButton {
                objectName: "depotSearchSearch"
                visible: !depotSearch.detailList
                iconSource: "/images/icon-displayresults.png"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("depot_search_search_tooltip")
                onClicked: if (depotSearch.widgetController) depotSearch.widgetController.requestSearch()
            }
        }

        MarketCategorySelection {
            id: selection
            objectName: "depotSearchSelection"
            visible: !depotSearch.detailList
            anchors.top: toolRow.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            showTraderFilter: true
            chooseOnClick: true
            compact: true
            controller: depotSearch.widgetController
            onItemSelected: function(typeId, tier) { depotSearch.widgetController.requestItemSelect(typeId, tier); }
            onItemChosen: function(typeId, tier) { depotSearch.widgetController.requestItemChosen(typeId, tier); }
            onItemClicked: function(typeId, tier, button, modifiers) {
                depotSearch.widgetController.onSearchedItemClicked(typeId, tier, button, modifiers);
            }
        }

        Column {
            objectName: "depotSearchDetails"
            visible: depotSearch.detailList
            anchors.top: toolRow.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 2

            QuarnText {
                objectName: "depotSearchObjectName"
                width: parent.width
                text: depotSearch.widgetController ? depotSearch.widgetController.detailListObjectName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.bold: true
            }
            // The three places side by side, each told by its picture and the count it holds; its name shows in its
            // tooltip and, for the chosen place, below them.
            Row {
                id: places
                width: parent.width
                spacing: 2
                readonly property var model: [
                    { "icon": "/images/icon-depot.png", "count": "totalCountDepot",
                        "name": QT_TRID_NOOP("depot_search_location_depot") },
                    { "icon": "/images/icon-supplystash.png", "count": "totalCountStash",
                        "name": QT_TRID_NOOP("depot_search_location_stash") },
                    { "icon": "/images/icon-inbox.png", "count": "totalCountInbox",
                        "name": QT_TRID_NOOP("depot_search_location_inbox") }
                ]
                Repeater {
                    model: places.model
                    QuarnButton {
                        id: place
                        objectName: "depotSearchLocation" + index
                        width: (places.width - 2 * places.spacing) / 3
                        checkable: true
                        checked: depotSearch.storageLocation === index
                        text: depotSearch.widgetController
                            ? depotSearch.widgetController[modelData.count + "String"].split("\u009c")[0] : ""
                        contentItem: Item {
                            implicitWidth: placeRow.implicitWidth
                            implicitHeight: placeRow.implicitHeight
                            Row {
                                id: placeRow
                                anchors.centerIn: parent
                                spacing: 2
                                Image {
                                    objectName: "depotSearchLocationIcon"
                                    anchors.verticalCenter: parent.verticalCenter
                                    source: modelData.icon
                                }
                                QuarnText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, place.availableWidth - x)
                                    text: place.text
                                    elide: Text.ElideRight
                                }
                            }
                        }
                        ToolTip.visible: hovered
                        ToolTip.text: depotSearch.placeText(index)
                        onClicked: depotSearch.storageLocation = index
                    }
                }
            }
            QuarnText {
                objectName: "depotSearchLocationName"
                width: parent.width
                text: depotSearch.placeText(depotSearch.storageLocation)
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            // Above the stacks, so that it shows whenever the widget's top does. A disabled button hears no
            // hovering: the area around it tells why the button is greyed.
            MouseArea {
                id: retrieveArea
                // A container cannot be retrieved; nor can anything from a place that holds none of the object.
                readonly property bool retrievable: depotSearch.widgetController
                    ? depotSearch.widgetController.isAppearanceAllowedToRetrieve : false
                readonly property bool placeHoldsSome: depotSearch.widgetController
                    ? depotSearch.widgetController[places.model[depotSearch.storageLocation].count] > 0 : false
                width: retrieveButton.implicitWidth
                height: retrieveButton.implicitHeight
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                ToolTip.visible: containsMouse && !retrieveButton.enabled
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: retrievable ? depotSearch.placeText(depotSearch.storageLocation)
                                          : qsTrId("depot_search_no_containers_tooltip")
                // The shared tooltip takes its text when it opens: the retrieval that empties the place greys the
                // button under the pointer before the place's new count reaches the text.
                ToolTip.onTextChanged: {
                    if (ToolTip.toolTip.parent === retrieveArea)
                        ToolTip.toolTip.text = ToolTip.text;
                }

                QuarnButton {
                    id: retrieveButton
                    objectName: "depotSearchRetrieve"
                    anchors.fill: parent
                    text: qsTrId("depot_search_retrieve_displayed")
                    enabled: parent.retrievable && parent.placeHoldsSome
                    // The area around shows the tooltip.
                    ToolTip.text: ""
                    onClicked: {
                        const controller = depotSearch.widgetController;
                        if (depotSearch.storageLocation === 1 && objects.count > 0)
                            controller.requestRetrieveFromStash(objects.itemAtIndex(0).typeID);
                        else
                            controller.requestRetrieveFromDepotInbox(depotSearch.storageLocation);
                    }
                }
            }
            GridView {
                id: objects
                objectName: "depotSearchObjects"
                width: parent.width
                height: Math.max(0, parent.height - y)
                clip: true
                cellWidth: depotSearch.slotSize
                cellHeight: depotSearch.slotSize
                model: !depotSearch.widgetController ? null
                    : depotSearch.storageLocation === 1 ? depotSearch.widgetController.stashAppearanceTypeListModel
                    : depotSearch.storageLocation === 2 ? depotSearch.widgetController.inboxAppearanceTypeListModel
                    : depotSearch.widgetController.depotAppearanceTypeListModel
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    hoverEnabled: true
                    onEntered: if (depotSearch.widgetController) depotSearch.widgetController.emptySlotAreaEntered()
                    onExited: if (depotSearch.widgetController) depotSearch.widgetController.emptySlotAreaExited()
                }
                delegate: ContainerSlot {
                    objectName: "depotSearchSlot"
                    width: depotSearch.slotSize
                    height: depotSearch.slotSize
                    slotId: index
                    typeID: model.typeID
                    upgradeTier: model.upgradeTier
                    cumulativeCount: Math.max(1, model.cumulativeCount)
                    // A stash entry is no stack: its picture shows at most a full one, its text every piece it holds.
                    alternativeSlotString: depotSearch.storageLocation === 1 && model.typeCount > 1 ? model.countString
                                                                                                   : ""
                    onSlotClicked: if (depotSearch.widgetController) depotSearch.widgetController.slotClicked(
                        depotSearch.storageLocation, slot, button, modifiers)
                    onSlotEntered: if (depotSearch.widgetController) depotSearch.widgetController.slotEntered(
                        depotSearch.storageLocation, slot)
                    onSlotExited: if (depotSearch.widgetController) depotSearch.widgetController.slotExited(
                        depotSearch.storageLocation, slot)
                    onSlotStartDrag: if (depotSearch.widgetController) depotSearch.widgetController.slotStartDrag(
                        depotSearch.storageLocation, slot, source)
                }
            }
        }
    }
}
