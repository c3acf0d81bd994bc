import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia's houses tab: the filters on top, the picked house's map view on the left, the house list in the
// middle and the picked house's details with its actions on the right; an action opens its form over the page and
// its confirm button hands the values to the controller, which asks once more before it sends. Nothing is called
// while "controller" is null.
Item {
    id: page
    objectName: "housesInfoPage"

    property QtObject controller: null
    readonly property var house: housesListView.currentItem ? housesListView.currentItem.row : null
    readonly property bool houseSelected: controller !== null && controller.currentHouseId !== 0 && house !== null
    // The shown action form, by its house action (0 for none).
    property int shownAction: 0
    property real zoomTarget: 0.5
    readonly property var zoomSteps: [ 0.25, 0.5, 1, 2 ]

    implicitWidth: 760
    implicitHeight: 480

    onControllerChanged: {
        if (!controller)
            return;
        controller.setHouseWorldMapQuickItem(houseView);
        controller.setHouseCameraViewport(cameraViewport);
        controller.refresh();
        selectFirstDelayed.restart();
    }

    function changeZoom(direction) {
        let index = 0;
        while (index < zoomSteps.length - 1 && zoomSteps[index] < zoomTarget)
            ++index;
        zoomTarget = zoomSteps[Math.max(0, Math.min(zoomSteps.length - 1, index + direction))];
    }

    function selectCurrentRow() {
        if (!controller || controller.disableQmlSelect || !housesListView.currentItem)
            return;
        controller.selectHouse(housesListView.currentItem.row.houseId);
    }

    // The list's row of the picked house, after a context restored it.
    function showCurrentHouseInList() {
        if (!controller)
            return;
        const houses = controller.housesModel;
        for (let row = 0; row < houses.rowCount(); ++row) {
            if (houses.data(houses.index(row, 0), houses.houseIdEnumValue) === controller.currentHouseId) {
                housesListView.currentIndex = row;
                return;
            }
        }
    }

    Connections {
        target: page.controller
        function onHouseActionConfirmed() { page.shownAction = 0; }
        // Another filter or order puts another house in the current row.
        function onTownFilterChanged() { selectFirstDelayed.restart(); }
        function onStateFilterChanged() { selectFirstDelayed.restart(); }
        function onHouseTypeFilterChanged() { selectFirstDelayed.restart(); }
        function onSortOrderChanged() { selectFirstDelayed.restart(); }
        function onDisableQmlSelectChanged() { if (!page.controller.disableQmlSelect) page.showCurrentHouseInList(); }
    }

    Timer {
        id: selectFirstDelayed
        objectName: "selectFirstDelayed"
        interval: 1
        onTriggered: {
            if (housesListView.count > 0 && (housesListView.currentIndex < 0
                    || housesListView.currentIndex >= housesListView.count))
                housesListView.currentIndex = 0;
            page.selectCurrentRow();
        }
    }

    Row {
        id: filterRow
        width: parent.width
        height: QuarnStyle.controlHeight
        spacing: QuarnStyle.marginRelated

        QuarnComboBox {
            objectName: "townFilterComboBox"
            width: 150
            model: page.controller ? page.controller.townFilterModel : []
            currentIndex: page.controller ? page.controller.townFilterCurrentIndex : 0
            onActivated: page.controller.setTownFilter(textAt(index))
        }
        QuarnComboBox {
            objectName: "stateFitlerComboBox"
            width: 130
            model: page.controller ? page.controller.statesFitlerModel : []
            textRole: "text"
            currentIndex: page.controller ? page.controller.stateFilterCurrentIndex : 0
            onActivated: page.controller.setStateFilter(model[index].state)
        }
        QuarnComboBox {
            objectName: "sortOrderComboBox"
            width: 140
            model: page.controller ? page.controller.sortOrderModel : []
            textRole: "text"
            currentIndex: page.controller ? page.controller.sortOrderCurrentIndex : 0
            onActivated: page.controller.setSortOrder(model[index].sortOrder)
        }
        QuarnRadioButton {
            objectName: "houseOrFlatRadioButton"
            text: qsTrId("houses_filter_houses_flats")
            checked: page.controller ? page.controller.houseType === QuarnEnums.HouseTypeHouseOrFlat : true
            onToggled: page.controller.setHouseTypeFilter(QuarnEnums.HouseTypeHouseOrFlat)
        }
        QuarnRadioButton {
            objectName: "guildHallRadioButton"
            text: qsTrId("houses_filter_guildhalls")
            checked: page.controller ? page.controller.houseType === QuarnEnums.HouseTypeGuildHall : false
            onToggled: page.controller.setHouseTypeFilter(QuarnEnums.HouseTypeGuildHall)
        }
    }

    Row {
        anchors.top: filterRow.bottom
        anchors.topMargin: QuarnStyle.marginRelated
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: QuarnStyle.marginRelated

        // ---- the picked house's map view
        Item {
            id: mapArea
            width: 250
            height: parent.height
            clip: true

            MinimapRenderer {
                id: minimapBehind
                anchors.fill: parent
                opacity: 0.8
            }

            WorldMap {
                id: houseView
                objectName: "houseView"
                anchors.fill: parent
                visible: page.houseSelected
            }

            WorldMapCameraViewport {
                id: cameraViewport
                objectName: "cameraViewport"
                size: Qt.size(mapArea.width, mapArea.height)
                scaleFactor: 0.5
                onViewportChanged: {
                    minimapBehind.camera.scaleFactor = scaleFactor;
                    minimapBehind.camera.topLeftSubfieldCoordinate = centerLayerTopLeftSubfieldCoordinate;
                }
            }

            Behavior on zoomTargetProxy { NumberAnimation { duration: 250 } }
            property real zoomTargetProxy: page.zoomTarget
            onZoomTargetProxyChanged: cameraViewport.zoomAtPoint(zoomTargetProxy,
                Qt.point(mapArea.width / 2, mapArea.height / 2))

            MouseArea {
                objectName: "houseViewMouseArea"
                anchors.fill: parent
                property point pressPoint
                onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    const grabbed = cameraViewport.convertToWorldMapSubfieldCoordinate(pressPoint);
                    cameraViewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(grabbed,
                        Qt.point(mouse.x, mouse.y));
                    pressPoint = Qt.point(mouse.x, mouse.y);
                }
                onWheel: {
                    if (wheel.modifiers & Qt.ShiftModifier) {
                        const floor = cameraViewport.centerSubfieldCoordinate.z + (wheel.angleDelta.y > 0 ? -1 : 1);
                        if (page.controller && floor >= page.controller.minimumHouseLayer
                            && floor <= page.controller.maximumHouseLayer)
                            cameraViewport.translateToLayer(floor);
                    } else {
                        page.changeZoom(wheel.angleDelta.y > 0 ? 1 : -1);
                    }
                }
            }

            QuarnText {
                objectName: "housesNoHouseSelected"
                anchors.centerIn: parent
                visible: !page.houseSelected
                text: qsTrId("houses_no_house_selected")
            }

            Column {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: QuarnStyle.marginRelated
                spacing: 2
                visible: page.houseSelected

                QuarnMinimapRose {
                    timeOfDay: page.controller ? page.controller.timeOfDayNormalized : 0
                }
                QuarnButton {
                    objectName: "houseZoomInButton"
                    text: "+"
                    width: 24
                    ToolTip.text: qsTrId("cyclopedia_map_zoom_in_tooltip")
                    ToolTip.visible: hovered
                    onClicked: page.changeZoom(1)
                }
                QuarnButton {
                    text: "-"
                    width: 24
                    ToolTip.text: qsTrId("cyclopedia_map_zoom_out_tooltip")
                    ToolTip.visible: hovered
                    onClicked: page.changeZoom(-1)
                }
                QuarnMapLayersSlider {
                    objectName: "houseLayerSlider"
                    height: 90
                    from: page.controller ? page.controller.maximumHouseLayer : 15
                    to: page.controller ? page.controller.minimumHouseLayer : 0
                    currentLayer: cameraViewport.centerSubfieldCoordinate.z
                    ToolTip.text: qsTrId("cyclopedia_map_change_layer_tooltip")
                    ToolTip.visible: hovered
                    onMoved: cameraViewport.translateToLayer(currentLayer)
                }
            }

            QuarnButton {
                objectName: "houseShowOnMapButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.margins: QuarnStyle.marginRelated
                visible: page.houseSelected
                text: qsTrId("houses_details_show_on_map")
                onClicked: page.controller.showOnCyclopediaMap()
            }
        }

        // ---- the house list
        ListView {
            id: housesListView
            objectName: "housesListView"
            width: 270
            height: parent.height
            clip: true
            focus: true
            currentIndex: -1
            model: page.controller ? page.controller.housesModel : null
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            onCurrentIndexChanged: page.selectCurrentRow()
            onCountChanged: selectFirstDelayed.restart()
            Keys.onUpPressed: decrementCurrentIndex()
            Keys.onDownPressed: incrementCurrentIndex()

            delegate: Rectangle {
                id: rowItem
                // The row's roles as one object, for the details beside the list.
                readonly property var row: model
                objectName: "houseRow"
                width: housesListView.width
                height: 58
                color: ListView.isCurrentItem ? QuarnStyle.buttonPressedColor : QuarnStyle.panelFillColor
                border.color: QuarnStyle.frameLightColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: { housesListView.currentIndex = index; housesListView.forceActiveFocus(); }
                }
                Column {
                    anchors.fill: parent
                    anchors.margins: 3
                    spacing: 1
                    Row {
                        spacing: QuarnStyle.marginRelated
                        QuarnElidedText {
                            objectName: "houseRowName"
                            width: 170
                            textFormat: Text.PlainText
                            font.bold: true
                            text: model.name
                        }
                        // The house's marks, each named in a tooltip while the pointer rests on it.
                        Repeater {
                            model: [
                                { shown: rowItem.row.isOwnHouse, mark: "\u2302",
                                  tip: QT_TRID_NOOP("houses_your_house_tooltip") },
                                { shown: rowItem.row.state === QuarnEnums.HouseStateTransferPending
                                      && rowItem.row.isOwnHouse,
                                  mark: "\u2192", tip: QT_TRID_NOOP("houses_outgoing_transfer_tooltip") },
                                { shown: rowItem.row.isHouseOfferedToMe, mark: "\u2190",
                                  tip: QT_TRID_NOOP("houses_incoming_transfer_tooltip") },
                                { shown: rowItem.row.isShop, mark: "$", tip: QT_TRID_NOOP("houses_house_is_shop_tooltip") },
                                { shown: !rowItem.row.isRentable, mark: "!",
                                  tip: QT_TRID_NOOP("houses_scheduled_for_renovation_toolitp") }
                            ]
                            QuarnText {
                                objectName: "houseRowMark"
                                visible: modelData.shown
                                text: modelData.mark
                                ToolTip.text: qsTrId(modelData.tip)
                                ToolTip.visible: markHover.hovered
                                ToolTip.delay: QuarnStyle.tooltipDelay

                                HoverHandler {
                                    id: markHover
                                }
                            }
                        }
                    }
                    QuarnText {
                        textFormat: Text.PlainText
                        text: qsTrId("houses_details_label_size") + " " + model.size + " " + qsTrId("houses_details_label_sqm")
                            + "   " + qsTrId("houses_details_label_beds") + " " + model.maxBeds
                            + "   " + qsTrId("houses_details_label_rent") + " " + TextHelper.formatNumberWithThousandSeparators(model.rent)
                    }
                    QuarnElidedText {
                        width: parent.width
                        textFormat: Text.StyledText
                        text: qsTrId("houses_details_label_status") + " " + model.shortStatusString
                            + (model.state === QuarnEnums.HouseStateAuctioned && model.hasBids
                                ? "  " + qsTrId("houses_state_auction_bid") + " " + TextHelper.formatNumberWithThousandSeparators(model.highestBid)
                                    + "  " + qsTrId("houses_state_auction_end") + " " + model.timeUntilAuctionEndString
                                : "")
                    }
                }
            }
        }

        // ---- the picked house's details and actions
        Item {
            width: parent.width - mapArea.width - housesListView.width - 2 * QuarnStyle.marginRelated
            height: parent.height

            Column {
                objectName: "houseDetails"
                anchors.fill: parent
                spacing: 3
                visible: page.houseSelected

                QuarnText {
                    objectName: "houseDetailsCaption"
                    font.bold: true
                    text: !page.house ? ""
                        : page.house.state === QuarnEnums.HouseStateAuctioned ? qsTrId("houses_state_auction_caption")
                        : page.house.state === QuarnEnums.HouseStateUnoccupied ? qsTrId("houses_state_empty_caption")
                        : page.house.state === QuarnEnums.HouseStateRented ? qsTrId("houses_state_rented_caption")
                        : page.house.state === QuarnEnums.HouseStateTransferPending
                            ? qsTrId("houses_state_transfer_pending_caption")
                        : page.house.state === QuarnEnums.HouseStateMoveOutPending
                            ? qsTrId("houses_state_move_out_pending_caption")
                        : qsTrId("houses_state_updating_caption")
                }
                QuarnText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: page.house ? page.house.description : ""
                }

                // Auctioned
                Column {
                    visible: page.house !== null && page.house.state === QuarnEnums.HouseStateAuctioned
                    spacing: 2
                    QuarnText {
                        visible: page.house !== null && !page.house.hasBids
                        text: qsTrId("houses_details_auction_no_bids")
                    }
                    QuarnText {
                        visible: page.house !== null && page.house.hasBids
                        textFormat: Text.PlainText
                        text: page.house ? qsTrId("houses_label_highest_bidder") + " " + page.house.highestBidderName : ""
                    }
                    QuarnText {
                        textFormat: Text.PlainText
                        text: page.house ? qsTrId("houses_label_end_time") + " " + page.house.auctionEndString : ""
                    }
                    QuarnText {
                        visible: page.house !== null && page.house.hasBids
                        text: page.house ? qsTrId("houses_label_highest_bid") + " "
                            + TextHelper.formatNumberWithThousandSeparators(page.house.highestBid) : ""
                    }
                    QuarnText {
                        visible: page.house !== null && page.house.ownLimitSet
                        text: page.house ? qsTrId("houses_label_your_limit") + " " + page.house.ownBidLimit : ""
                    }
                    QuarnHouseActionButton {
                        objectName: "houseBidButton"
                        text: qsTrId("houses_action_name_bid")
                        disabledReason: page.house ? page.house.disableBidReasonString : ""
                        onClicked: page.shownAction = QuarnEnums.HouseActionBid
                    }
                }

                // Unoccupied
                QuarnText {
                    visible: page.house !== null && page.house.state === QuarnEnums.HouseStateUnoccupied
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("houses_details_unoccupied")
                }

                // Rented, transfer pending, move-out pending
                Column {
                    visible: page.house !== null && page.house.state >= QuarnEnums.HouseStateRented
                        && page.house.state <= QuarnEnums.HouseStateMoveOutPending
                    spacing: 2
                    QuarnText {
                        textFormat: Text.PlainText
                        text: page.house ? qsTrId("houses_label_rentee") + " " + page.house.renterName : ""
                    }
                    QuarnText {
                        textFormat: Text.PlainText
                        text: page.house ? qsTrId("houses_label_paid_until") + " " + page.house.paidUntilString : ""
                    }
                    Column {
                        visible: page.house !== null && page.house.state === QuarnEnums.HouseStateTransferPending
                        spacing: 2
                        QuarnText {
                            textFormat: Text.PlainText
                            text: page.house ? qsTrId("houses_label_new_owner") + " " + page.house.newOwnerName : ""
                        }
                        QuarnText {
                            textFormat: Text.PlainText
                            text: page.house ? qsTrId("houses_label_date") + " " + page.house.transferTimestampString
                                : ""
                        }
                        QuarnText {
                            text: page.house ? qsTrId("houses_label_price") + " "
                                + TextHelper.formatNumberWithThousandSeparators(page.house.transferPrice) : ""
                        }
                    }
                    QuarnText {
                        visible: page.house !== null && page.house.state === QuarnEnums.HouseStateMoveOutPending
                        textFormat: Text.PlainText
                        text: page.house ? qsTrId("houses_label_date") + " " + page.house.moveOutTimestampString : ""
                    }
                    Flow {
                        width: parent.parent.width
                        spacing: 2
                        QuarnHouseActionButton {
                            visible: page.house !== null && page.house.isOwnHouse
                                && page.house.state === QuarnEnums.HouseStateRented
                            objectName: "houseMoveOutButton"
                            text: qsTrId("houses_action_name_move_out")
                            disabledReason: page.house ? page.house.disableMoveOutReasonString : ""
                            onClicked: page.shownAction = QuarnEnums.HouseActionMoveOut
                        }
                        QuarnHouseActionButton {
                            visible: page.house !== null && page.house.isOwnHouse
                                && page.house.state === QuarnEnums.HouseStateRented
                            objectName: "houseTransferButton"
                            text: qsTrId("houses_action_name_transfer")
                            disabledReason: page.house ? page.house.disableTransferReasonString : ""
                            onClicked: page.shownAction = QuarnEnums.HouseActionTransfer
                        }
                        QuarnHouseActionButton {
                            visible: page.house !== null && page.house.isOwnHouse
                                && page.house.state === QuarnEnums.HouseStateMoveOutPending
                            objectName: "houseCancelMoveOutButton"
                            text: qsTrId("houses_action_name_cancel_move_out")
                            disabledReason: page.house ? page.house.disableCancelMoveOutReasonString : ""
                            onClicked: page.shownAction = QuarnEnums.HouseActionCancelMoveOut
                        }
                        QuarnHouseActionButton {
                            visible: page.house !== null && page.house.isOwnHouse
                                && page.house.state === QuarnEnums.HouseStateTransferPending
                            objectName: "houseCancelTransferButton"
                            text: qsTrId("houses_action_name_cancel_transfer")
                            disabledReason: page.house ? page.house.disableCancelTransferReasonString : ""
                            onClicked: page.shownAction = QuarnEnums.HouseActionCancelTransfer
                        }
                        QuarnHouseActionButton {
                            visible: page.house !== null && page.house.isHouseOfferedToMe
                            objectName: "houseAcceptTransferButton"
                            text: qsTrId("houses_action_name_accept_transfer")
                            disabledReason: page.house ? page.house.disableAcceptTransferReasonString : ""
                            onClicked: page.shownAction = QuarnEnums.HouseActionAcceptTransfer
                        }
                        QuarnHouseActionButton {
                            visible: page.house !== null && page.house.isHouseOfferedToMe
                            objectName: "houseRejectTransferButton"
                            text: qsTrId("houses_action_name_reject_transfer")
                            disabledReason: page.house ? page.house.disableRejectTransferReasonString : ""
                            onClicked: page.shownAction = QuarnEnums.HouseActionRejectTransfer
                        }
                    }
                }

                // Unknown
                QuarnText {
                    visible: page.house !== null && page.house.state === QuarnEnums.HouseStateUnknown
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("houses_details_updating")
                }
            }
        }
    }

    // ---- the action forms
    Rectangle {
        id: actionForm
        objectName: "houseActionForm"
        anchors.centerIn: parent
        width: 380
        height: formColumn.height + 2 * QuarnStyle.marginRelated
        visible: page.shownAction !== 0 && page.house !== null
        color: QuarnStyle.panelFillColor
        border.color: QuarnStyle.frameLightColor

        readonly property var captions: ({
            1: qsTrId("houses_action_auction_dialog_caption"),
            2: qsTrId("houses_action_move_out_dialog_caption"),
            3: qsTrId("houses_action_transfer_dialog_caption"),
            4: qsTrId("houses_action_cancel_move_out_dialog_caption"),
            5: qsTrId("houses_action_cancel_transfer_dialog_caption"),
            6: qsTrId("houses_action_accept_transfer_dialog_caption"),
            7: qsTrId("houses_action_reject_transfer_dialog_caption") })
        readonly property var actionNames: ({
            1: qsTrId("houses_action_name_bid"),
            2: qsTrId("houses_action_name_move_out"),
            3: qsTrId("houses_action_name_transfer"),
            4: qsTrId("houses_action_name_cancel_move_out"),
            5: qsTrId("houses_action_name_cancel_transfer"),
            6: qsTrId("houses_action_name_accept_transfer"),
            7: qsTrId("houses_action_name_reject_transfer") })
        readonly property bool isDateAction: page.shownAction === QuarnEnums.HouseActionMoveOut
            || page.shownAction === QuarnEnums.HouseActionTransfer
        // The picked day: that many days after the last server save.
        readonly property date pickedDate: page.controller
            ? new Date(page.controller.lastServerSave.getTime() + dayOffset.value * 86400000) : new Date()
        readonly property bool futureDate: pickedDate.getTime() > Date.now()
        readonly property bool notMoreThan30Days: page.controller
            ? pickedDate.getTime() <= page.controller.in30DaysServerSave.getTime() : false
        readonly property real bidLimit: bidTextField.text.length > 0 ? parseInt(bidTextField.text, 10) : 0
        readonly property bool lessThanCurrentBid: page.house !== null && page.house.hasBids
            && bidLimit <= page.house.highestBid
        readonly property bool transferComplete: newOwnerField.text.length > 0 && priceTextField.text.length > 0
            && (!page.house || !page.house.isGuildHall || guildHallRead.checked)
        readonly property bool formComplete: page.shownAction === QuarnEnums.HouseActionBid
            ? bidTextField.text.length > 0 && !lessThanCurrentBid
            : isDateAction ? futureDate && notMoreThan30Days
                && (page.shownAction !== QuarnEnums.HouseActionTransfer || transferComplete)
            : true

        onVisibleChanged: if (visible) forceInitialFocusToGivenItemTimer.restart()

        Timer {
            id: forceInitialFocusToGivenItemTimer
            objectName: "forceInitialFocusToGivenItemTimer"
            interval: 1
            onTriggered: if (page.shownAction === QuarnEnums.HouseActionBid) bidTextField.forceActiveFocus()
                else if (page.shownAction === QuarnEnums.HouseActionTransfer) newOwnerField.forceActiveFocus()
        }

        Column {
            id: formColumn
            x: QuarnStyle.marginRelated
            y: QuarnStyle.marginRelated
            width: parent.width - 2 * QuarnStyle.marginRelated
            spacing: 3

            QuarnText {
                font.bold: true
                text: actionForm.captions[page.shownAction] || ""
            }
            QuarnText {
                textFormat: Text.PlainText
                text: page.house ? qsTrId("houses_label_name") + " " + page.house.name : ""
            }

            // Bid
            Column {
                visible: page.shownAction === QuarnEnums.HouseActionBid
                spacing: 2
                QuarnText { text: qsTrId("houses_action_dialog_section_property_information_caption") }
                QuarnText { text: qsTrId("houses_action_dialog_section_auction_information_caption") }
                QuarnText {
                    text: page.house && page.house.hasBids ? qsTrId("houses_label_highest_bid") + " "
                        + TextHelper.formatNumberWithThousandSeparators(page.house.highestBid)
                        : qsTrId("houses_action_dialog_no_bids_information")
                }
                QuarnText { text: qsTrId("houses_label_set_bid_limit") }
                TextField {
                    id: bidTextField
                    objectName: "bidTextField"
                    width: 160
                    height: QuarnStyle.controlHeight
                    text: "0"
                    maximumLength: 11
                    selectByMouse: true
                    placeholderText: qsTrId("houses_palceholder_bid_limit")
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
                }
                QuarnText {
                    objectName: "lessThanCurrentBid"
                    visible: actionForm.lessThanCurrentBid
                    color: QuarnStyle.red1
                    text: qsTrId("houses_action_dialog_bid_less_than_current_hover_text")
                }
                QuarnText {
                    width: formColumn.width
                    wrapMode: Text.Wrap
                    text: qsTrId("houses_action_dialog_bids_increase_by_one_hover_text") + " "
                        + qsTrId("houses_action_dialog_winning_bid_information")
                }
            }

            // Move out and transfer
            Column {
                visible: actionForm.isDateAction
                spacing: 2
                QuarnText {
                    text: page.shownAction === QuarnEnums.HouseActionMoveOut
                        ? qsTrId("houses_action_dialog_section_move_information_caption")
                        : qsTrId("houses_action_dialog_section_transfer_information_caption")
                }
                QuarnText {
                    text: page.shownAction === QuarnEnums.HouseActionMoveOut ? qsTrId("houses_label_move_date")
                        : qsTrId("houses_label_transfer_date")
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    SpinBox {
                        id: dayOffset
                        objectName: "houseActionDayOffset"
                        from: 0
                        to: 31
                        value: 1
                        height: QuarnStyle.controlHeight
                    }
                    QuarnText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Qt.formatDate(actionForm.pickedDate, "yyyy-MM-dd")
                    }
                }
                QuarnText {
                    objectName: "futureDate"
                    visible: !actionForm.futureDate
                    color: QuarnStyle.red1
                    text: qsTrId("houses_action_dialog_date_not_in_future_hover_text")
                }
                QuarnText {
                    objectName: "notMoreThan30Days"
                    visible: !actionForm.notMoreThan30Days
                    color: QuarnStyle.red1
                    text: qsTrId("houses_error_message_own_house18")
                }
                QuarnText {
                    width: formColumn.width
                    wrapMode: Text.Wrap
                    text: page.shownAction === QuarnEnums.HouseActionMoveOut
                        ? qsTrId("houses_action_dialog_move_on_server_save_hover_text") + " "
                            + qsTrId("houses_action_dialog_move_empties_house")
                        : qsTrId("houses_action_dialog_transfer_on_server_save_hover_text")
                }
                Column {
                    visible: page.shownAction === QuarnEnums.HouseActionTransfer
                    spacing: 2
                    TextField {
                        id: newOwnerField
                        objectName: "newOwnerTextField"
                        width: 200
                        height: QuarnStyle.controlHeight
                        maximumLength: 29
                        selectByMouse: true
                        placeholderText: qsTrId("houses_palceholder_new_owner")
                        ToolTip.visible: hovered
                        ToolTip.text: text.length === 0 ? qsTrId("houses_action_dialog_empty_field_not_allowed_hover_text")
                            : qsTrId("houses_action_dialog_new_owner_accept_hover_text")
                    }
                    QuarnText { text: qsTrId("houses_label_transfer_price") }
                    TextField {
                        id: priceTextField
                        objectName: "priceTextField"
                        width: 160
                        height: QuarnStyle.controlHeight
                        text: "0"
                        maximumLength: 11
                        selectByMouse: true
                        placeholderText: qsTrId("houses_palceholder_price")
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
                    }
                    QuarnText {
                        visible: page.house !== null && page.house.isGuildHall
                        width: formColumn.width
                        wrapMode: Text.Wrap
                        text: qsTrId("houses_action_dialog_read_more_guildhall_information")
                        ToolTip.text: qsTrId("houses_action_dialog_guildhall_additional_information_hover_text")
                    }
                    CheckBox {
                        id: guildHallRead
                        visible: page.house !== null && page.house.isGuildHall
                        height: 18
                        text: qsTrId("houses_action_dialog_guhildhall_info_read_information")
                    }
                    QuarnText {
                        width: formColumn.width
                        wrapMode: Text.Wrap
                        text: qsTrId("houses_action_dialog_transfer_information")
                    }
                }
            }

            QuarnText {
                visible: page.shownAction >= QuarnEnums.HouseActionCancelMoveOut
                width: formColumn.width
                wrapMode: Text.Wrap
                text: page.shownAction === QuarnEnums.HouseActionCancelMoveOut
                    ? qsTrId("houses_action_dialog_cancel_move_out_information")
                    : page.shownAction === QuarnEnums.HouseActionAcceptTransfer
                        ? qsTrId("houses_action_dialog_accept_transfer_information")
                    : page.shownAction === QuarnEnums.HouseActionRejectTransfer
                        ? qsTrId("houses_action_dialog_reject_transfer_information") : ""
            }

            Row {
                spacing: QuarnStyle.marginRelated
                QuarnButton {
                    objectName: "confirmHouseActionButton"
                    text: actionForm.actionNames[page.shownAction] || ""
                    enabled: actionForm.formComplete
                    ToolTip.visible: hovered && !enabled
                    ToolTip.text: qsTrId("houses_action_dialog_form_not_completed_tooltip")
                    onClicked: {
                        const form = formColumn.parent;
                        switch (page.shownAction) {
                        case QuarnEnums.HouseActionBid:
                            page.controller.onActionBidClicked(actionForm.bidLimit);
                            break;
                        case QuarnEnums.HouseActionMoveOut:
                            page.controller.onActionMoveOutClicked(actionForm.pickedDate);
                            break;
                        case QuarnEnums.HouseActionTransfer:
                            page.controller.onActionTransferClicked(actionForm.pickedDate, newOwnerField.text,
                                parseInt(priceTextField.text, 10));
                            break;
                        case QuarnEnums.HouseActionCancelMoveOut:
                            page.controller.onActionCancelMoveOutClicked();
                            break;
                        case QuarnEnums.HouseActionCancelTransfer:
                            page.controller.onActionCancelTransferClicked();
                            break;
                        case QuarnEnums.HouseActionAcceptTransfer:
                            page.controller.onActionAcceptTransferClicked();
                            break;
                        case QuarnEnums.HouseActionRejectTransfer:
                            page.controller.onActionRejectTransferClicked();
                            break;
                        }
                    }
                }
                QuarnButton {
                    objectName: "cancelHouseActionButton"
                    text: qsTrId("cancel")
                    onClicked: page.shownAction = 0
                }
            }
        }
    }
}
