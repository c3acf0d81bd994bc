import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The cyclopedia's items tab: categories, search, filter buttons and classification on the left with the
// object types they leave, the selected type's inspection text, prices, NPC traders, own value, drop tracking
// and quick-loot list on the right. Nothing is called while "controller" is null.
Item {
    id: page
    objectName: "itemInfoPage"

    property QtObject controller: null

    function selectCategory(index) {
        categoryList.chosen = index;
        const category = page.controller.categories[index];
        if (category)
            page.controller.requestCategorySelect(category.categoryIdentifier, levelFilter.checked,
                vocationFilter.checked, oneHandFilter.checked, twoHandFilter.checked);
    }
    function searchByName() {
        categoryList.chosen = -1;
        page.controller.requestNameSelect(searchField.text, levelFilter.checked, vocationFilter.checked,
            oneHandFilter.checked, twoHandFilter.checked);
    }
    function refilter() {
        if (searchField.text !== "")
            searchByName();
        else if (categoryList.chosen >= 0)
            selectCategory(categoryList.chosen);
    }

    implicitWidth: 760
    implicitHeight: 480

    Connections {
        target: page.controller
        function onDisconnectFromControllerRequest() { itemList.currentIndex = -1; }
        function onCategoryListSelectionRequest(index) { page.selectCategory(index); }
        function onItemListSelectionRequest(index) { itemList.currentIndex = index; }
        function onSetNameFilterRequest(text) { searchField.text = text; page.searchByName(); }
        function onFilterOptionsUpdateRequest(level, vocation, oneHand, twoHand) {
            levelFilter.checked = level;
            vocationFilter.checked = vocation;
            oneHandFilter.checked = oneHand;
            twoHandFilter.checked = twoHand;
        }
    }

    Row {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        ListView {
            id: categoryList
            objectName: "itemInfoCategories"
            // The chosen category, -1 while a search or a single type is shown.
            property int chosen: -1
            width: 150
            height: parent.height
            clip: true
            model: page.controller ? page.controller.categories : []
            delegate: QuarnText {
                objectName: "itemInfoCategory"
                width: categoryList.width
                text: modelData.text
                color: index === categoryList.chosen ? QuarnStyle.highlightColor : QuarnStyle.textColor
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        searchField.text = "";
                        page.selectCategory(index);
                    }
                }
            }
        }

        Column {
            width: 230
            spacing: QuarnStyle.marginRelated

            TextField {
                id: searchField
                objectName: "itemInfoSearch"
                width: parent.width
                selectByMouse: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextEdited: if (page.controller && text !== "") page.searchByName()
            }
            Flow {
                width: parent.width
                QuarnMenuOptionCheckBox { id: levelFilter; text: qsTrId("iteminfo_filter_level"); onToggled: page.refilter() }
                QuarnMenuOptionCheckBox { id: vocationFilter; text: qsTrId("iteminfo_filter_vocation"); onToggled: page.refilter() }
                QuarnMenuOptionCheckBox { id: oneHandFilter; text: qsTrId("iteminfo_filter_one_hand"); onToggled: page.refilter() }
                QuarnMenuOptionCheckBox { id: twoHandFilter; text: qsTrId("iteminfo_filter_two_hand"); onToggled: page.refilter() }
            }
            // While the list offers no classification, the box names what it would filter by.
            QuarnComboBox {
                objectName: "itemInfoClassification"
                width: parent.width
                displayText: currentText !== "" ? currentText : qsTrId("market_filter_class_caption")
                enabled: page.controller ? page.controller.enableTierAndClassificationSelection : false
                model: page.controller ? page.controller.availableClassifications : []
                currentIndex: page.controller ? page.controller.indexOfSelectedClassification : -1
                onActivated: if (page.controller) page.controller.onClassificationFilterWasSelected(index,
                    searchField.text, levelFilter.checked, vocationFilter.checked, oneHandFilter.checked,
                    twoHandFilter.checked, false)
            }
            ListView {
                id: itemList
                objectName: "itemInfoItems"
                width: parent.width
                height: 330
                clip: true
                currentIndex: -1
                model: page.controller ? page.controller.appearanceTypeListModel : null
                // A click on the picture or on the name picks the type.
                delegate: Row {
                    id: itemRow
                    objectName: "itemInfoItem"
                    spacing: QuarnStyle.marginRelated
                    height: 36
                    function pick() {
                        itemList.currentIndex = index;
                        if (page.controller) page.controller.requestItemSelect(model.displayTypeID);
                    }
                    ContainerSlot {
                        typeID: model.displayTypeID
                        onSlotClicked: itemRow.pick()
                    }
                    QuarnText {
                        objectName: "itemInfoItemName"
                        width: 180
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.typeName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: itemList.currentIndex === index ? QuarnStyle.highlightColor : QuarnStyle.textColor
                        MouseArea {
                            anchors.fill: parent
                            onClicked: itemRow.pick()
                        }
                    }
                }
            }
        }

        Column {
            width: 360
            spacing: QuarnStyle.marginRelated
            readonly property bool selected: page.controller ? page.controller.hasItemSelected : false

            QuarnText {
                text: qsTrId("iteminfo_no_item_selected")
                visible: !parent.selected
            }
            QuarnText {
                text: qsTrId("iteminfo_inspect_caption")
                font.bold: true
                visible: parent.selected
            }
            QuarnText {
                objectName: "itemInfoInspectionName"
                width: parent.width
                visible: parent.selected
                text: page.controller && page.controller.inspectData ? page.controller.inspectData.objectName : ""
                textFormat: Text.PlainText
                font.bold: true
            }
            QuarnText {
                objectName: "itemInfoInspectionText"
                width: parent.width
                visible: parent.selected
                // The entry escapes the server's texts before they become rich text.
                text: page.controller && page.controller.inspectData
                    ? page.controller.inspectData.objectInformation : ""
                textFormat: Text.RichText
                wrapMode: Text.Wrap
            }
            QuarnText {
                text: qsTrId("iteminfo_pricing_caption")
                font.bold: true
                visible: parent.selected
            }
            Row {
                visible: parent.selected
                spacing: QuarnStyle.marginRelated
                QuarnRadioButton {
                    objectName: "itemInfoPricingNpc"
                    text: qsTrId("iteminfo_pricing_npc")
                    checked: page.controller ? page.controller.primaryLootValueSource === 0 : false
                    onClicked: if (page.controller) page.controller.requestPrimaryLootValueSelect(0)
                }
                QuarnRadioButton {
                    objectName: "itemInfoPricingMarket"
                    text: qsTrId("iteminfo_pricing_market")
                    checked: page.controller ? page.controller.primaryLootValueSource === 1 : false
                    onClicked: if (page.controller) page.controller.requestPrimaryLootValueSelect(1)
                }
            }
            QuarnText {
                objectName: "itemInfoNpcBuyers"
                visible: parent.selected
                text: qsTrId("iteminfo_npc_buy_header") + "\n" + (page.controller ? page.controller.npcBuyData.join("\n") : "")
            }
            QuarnText {
                objectName: "itemInfoNpcSellers"
                visible: parent.selected
                text: qsTrId("iteminfo_npc_sell_header") + "\n" + (page.controller ? page.controller.npcSellData.join("\n") : "")
            }
            QuarnText {
                objectName: "itemInfoMarketAverage"
                visible: parent.selected
                text: qsTrId("iteminfo_market_average") + " " + (page.controller ? page.controller.marketValueString : "")
            }
            Row {
                visible: parent.selected
                spacing: QuarnStyle.marginRelated
                QuarnText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("iteminfo_custom_loot_value")
                }
                TextField {
                    id: ownValueField
                    objectName: "itemInfoOwnValue"
                    // Wide enough for its hint, which tells what to type.
                    width: Math.max(100, Math.ceil(ownValueHint.advanceWidth) + leftPadding + rightPadding + 2)
                    enabled: page.controller ? page.controller.isPremium : false
                    maximumLength: 9
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    placeholderText: qsTrId("insert_own_lootvalue_placeholder")
                    text: page.controller && page.controller.userDefinedValueString !== "0"
                        ? page.controller.userDefinedValueString : ""
                    onEditingFinished: if (page.controller) page.controller.requestCustomSaleValue(text)

                    TextMetrics {
                        id: ownValueHint
                        font: ownValueField.font
                        text: ownValueField.placeholderText
                    }
                }
            }
            QuarnButton {
                visible: parent.selected && page.controller && !page.controller.isPremium
                text: qsTrId("iteminfo_custom_value_needs_premium")
                onClicked: if (page.controller) page.controller.requestOpenStoreWithPremiumTime()
            }
            Row {
                visible: parent.selected
                spacing: QuarnStyle.marginRelated
                Image {
                    width: 20
                    height: 20
                    source: page.controller ? page.controller.lootValueBackgroundUrlSource : ""
                }
                QuarnText {
                    objectName: "itemInfoLootValue"
                    text: qsTrId("iteminfo_loot_value") + " " + (page.controller ? page.controller.lootValueString : "")
                }
            }
            QuarnMenuOptionCheckBox {
                objectName: "itemInfoTrack"
                visible: parent.selected
                text: qsTrId("iteminfo_notify_on_drop")
                checked: page.controller ? page.controller.isTracked : false
                enabled: page.controller ? page.controller.isTracked || page.controller.canTrackAdditionalItems : false
                ToolTip.visible: hovered && !enabled
                ToolTip.text: qsTrId("iteminfo_maximum_number_of_tracked_items")
                onToggled: if (page.controller) page.controller.requestItemTracking(checked)
            }
            QuarnMenuOptionCheckBox {
                objectName: "itemInfoQuickLootList"
                visible: parent.selected
                text: page.controller && page.controller.blackWhiteListType === 1
                    ? qsTrId("iteminfo_whitelist_item") : qsTrId("iteminfo_blacklist_item")
                checked: page.controller ? page.controller.isLootBlackWhitelisted : false
                enabled: page.controller
                    ? page.controller.isLootBlackWhitelisted || page.controller.canBlackWhitelistAdditionalItems : false
                ToolTip.visible: hovered && !enabled
                ToolTip.text: qsTrId("iteminfo_maximum_number_of_blacklisted_items")
                onToggled: if (page.controller) page.controller.requestItemBlackWhitelisting(checked)
            }
        }
    }
}
