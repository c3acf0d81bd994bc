import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The category and object type choice of the market and the depot search: the categories, the filter buttons,
// show-locker-only, classification, tier and (for the depot search) trader lists, a name field and the object
// types they leave. It reads the controller's lists, binds the classification and tier boxes to the controller's
// `filters` and hands each filter choice, with the check boxes, to the signals of those filters; the choice of an
// object type it reports through its own signals.
Item {
    id: selection

    property QtObject controller: null
    // The classification and tier selection of the controller's list, the same kind of object in the market and the
    // depot search.
    readonly property QtObject filters: controller ? controller.filters : null
    property bool showTraderFilter: false
    // Whether one click on an object type chooses it (the depot search's list is there to search); otherwise a click
    // selects it and a double click chooses it.
    property bool chooseOnClick: false
    // In a sidebar column: the categories in a drop-down box, and the object types right below the name and the
    // category with the filters under them, so that the types show whenever the selection's top does and the wheel
    // over the categories scrolls the column, not the categories.
    property bool compact: false
    // The chosen category, -1 while a name is searched.
    property int currentCategoryIndex: -1
    // The category chosen before the name search.
    property int categoryBeforeSearch: -1
    // Enough for the name, the categories, the filters and three object types.
    readonly property real leastHeight: head.height + filters.height + typesCaption.height + 3 * typeRowHeight
        + 3 * QuarnStyle.marginRelated
    readonly property int typeRowHeight: 36
    property alias currentItemIndex: itemList.currentIndex

    signal itemSelected(int typeId, int tier)
    signal itemChosen(int typeId, int tier)
    // Any click on an object type, for the menu or the action its button and keys ask for.
    signal itemClicked(int typeId, int tier, int button, int modifiers)

    // Every choice the filters announce carries its own arguments first and then the five check boxes in this order.
    function checks() {
        return [levelFilter.checked, vocationFilter.checked, oneHandFilter.checked, twoHandFilter.checked,
            lockerOnly.checked];
    }
    function selectCategory(index) {
        selection.currentCategoryIndex = index;
        const category = selection.controller ? selection.controller.categories[index] : null;
        if (category && selection.filters)
            selection.filters.categoryChosen(category.categoryIdentifier, ...selection.checks());
    }
    function refilter() {
        if (searchField.text !== "") {
            if (selection.filters)
                selection.filters.nameTyped(searchField.text, ...selection.checks());
        } else if (selection.currentCategoryIndex >= 0)
            selectCategory(selection.currentCategoryIndex);
    }
    function selectItem(index) {
        itemList.currentIndex = index;
        if (index < 0 || !itemList.currentItem)
            return;
        if (selection.chooseOnClick)
            selection.itemChosen(itemList.currentItem.typeId, itemList.currentItem.tier);
        else
            selection.itemSelected(itemList.currentItem.typeId, itemList.currentItem.tier);
    }
    // Only the plain left click selects or chooses the type: the others ask for its menu or actions instead.
    function clickItem(index, button, modifiers) {
        const entry = itemList.itemAtIndex(index);
        if (entry)
            selection.itemClicked(entry.typeId, entry.tier, button, modifiers);
        if (button === Qt.LeftButton && modifiers === Qt.NoModifier)
            selectItem(index);
    }
    function focusNameField() { searchField.forceActiveFocus(); }
    // A name search leaves the chosen category; once the name is cleared the list shows that category again.
    function searchName(name) {
        if (name !== "" && selection.currentCategoryIndex >= 0) {
            selection.categoryBeforeSearch = selection.currentCategoryIndex;
            selection.currentCategoryIndex = -1;
        }
        if (selection.filters)
            selection.filters.nameTyped(name, ...selection.checks());
        if (name === "" && selection.categoryBeforeSearch >= 0)
            selectCategory(selection.categoryBeforeSearch);
    }

    implicitWidth: 220
    implicitHeight: 460

    Column {
        id: head
        width: parent.width
        spacing: QuarnStyle.marginRelated

        Row {
            spacing: QuarnStyle.marginRelated
            TextField {
                id: searchField
                objectName: "marketNameFilter"
                width: selection.width - clearButton.width - QuarnStyle.marginRelated
                // In a sidebar column as high as its line, so that the first object types show below it.
                height: selection.compact ? Math.ceil(contentHeight + topPadding + bottomPadding) : implicitHeight
                selectByMouse: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextEdited: selection.searchName(text)
            }
            QuarnIconButton {
                id: clearButton
                anchors.verticalCenter: searchField.verticalCenter
                iconSource: "/images/icon-erase-small.png"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("clear_search_tooltip")
                onClicked: {
                    searchField.text = "";
                    selection.searchName("");
                }
            }
        }
        QuarnText { visible: !selection.compact; text: qsTrId("market_categories"); font.bold: true }
        ListView {
            id: categoryList
            objectName: "marketCategoryList"
            visible: !selection.compact
            width: parent.width
            height: 110
            clip: true
            model: !selection.compact && selection.controller ? selection.controller.categories : []
            // More categories than the list shows: the bar says so and scrolls them.
            ScrollBar.vertical: QuarnScrollBar { objectName: "marketCategoryScrollBar" }
            delegate: QuarnText {
                objectName: "marketCategory"
                width: categoryList.width - (categoryList.ScrollBar.vertical.needed ? QuarnStyle.scrollBarWidth : 0)
                text: modelData.text
                elide: Text.ElideRight
                color: index === selection.currentCategoryIndex ? QuarnStyle.highlightColor : QuarnStyle.textColor
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        searchField.text = "";
                        selection.selectCategory(index);
                    }
                }
            }
        }
        // Closed, the box takes no wheel: over it the wheel scrolls what holds the selection. It names the chosen
        // category, or what it offers while none is chosen: the box itself would show its first entry then.
        QuarnComboBox {
            id: categoryBox
            objectName: "marketCategoryBox"
            readonly property QtObject chosen: selection.compact && selection.controller
                ? selection.controller.categories[selection.currentCategoryIndex] || null : null
            visible: selection.compact
            width: parent.width
            model: selection.compact && selection.controller ? selection.controller.categories : []
            textRole: "text"
            displayText: chosen ? chosen.text : qsTrId("market_categories")
            onActivated: {
                searchField.text = "";
                selection.selectCategory(index);
            }
            Connections {
                target: categoryBox.popup
                function onAboutToShow() { categoryBox.currentIndex = selection.currentCategoryIndex; }
            }
        }
    }
    Column {
        id: filters
        width: parent.width
        spacing: QuarnStyle.marginRelated
        anchors.top: selection.compact ? undefined : head.bottom
        anchors.topMargin: QuarnStyle.marginRelated
        anchors.bottom: selection.compact ? parent.bottom : undefined

        Flow {
            width: parent.width
            QuarnMenuOptionCheckBox {
                id: levelFilter
                text: qsTrId("market_level_filter_tooltip")
                onToggled: selection.refilter()
            }
            QuarnMenuOptionCheckBox {
                id: vocationFilter
                text: qsTrId("market_vocation_filter_button")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("market_vocation_filter_tooltip")
                onToggled: selection.refilter()
            }
            QuarnMenuOptionCheckBox {
                id: oneHandFilter
                text: qsTrId("market_onehand_filter_button")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("market_onehand_filter_tooltip")
                onToggled: selection.refilter()
            }
            QuarnMenuOptionCheckBox {
                id: twoHandFilter
                text: qsTrId("market_twohand_filter_button")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("market_twohand_filter_tooltip")
                onToggled: selection.refilter()
            }
            QuarnMenuOptionCheckBox {
                id: lockerOnly
                objectName: "marketShowLockerOnly"
                text: qsTrId("market_show_locker_only")
                checked: selection.controller ? selection.controller.showLockerOnly : false
                onToggled: selection.refilter()
            }
        }
        // While a list offers no classification, its box names only what it would filter by: it offers no choice of
        // "any", so it does not promise one.
        QuarnComboBox {
            objectName: "marketClassification"
            width: parent.width
            displayText: currentText !== "" ? currentText : qsTrId("market_filter_class_caption")
            enabled: selection.filters ? selection.filters.enableTierAndClassificationSelection : false
            model: selection.filters ? selection.filters.availableClassifications : []
            currentIndex: selection.filters ? selection.filters.indexOfSelectedClassification : -1
            onActivated: if (selection.filters)
                selection.filters.classificationRowChosen(index, searchField.text, ...selection.checks())
        }
        QuarnComboBox {
            objectName: "marketTier"
            width: parent.width
            displayText: currentText !== "" ? currentText : qsTrId("market_filter_tier_caption")
            enabled: selection.filters ? selection.filters.enableTierSelection : false
            model: selection.filters ? selection.filters.availableTiers : []
            currentIndex: selection.filters ? selection.filters.indexOfSelectedTier : -1
            onActivated: if (selection.filters)
                selection.filters.tierRowChosen(index, searchField.text, ...selection.checks())
        }
        QuarnComboBox {
            objectName: "depotSearchTrader"
            visible: selection.showTraderFilter
            width: parent.width
            model: selection.controller && selection.showTraderFilter ? selection.controller.availableNPCs : []
            currentIndex: selection.controller && selection.showTraderFilter
                ? selection.controller.indexOfSelectedNPC : -1
            onActivated: if (selection.filters)
                selection.filters.traderRowChosen(index, searchField.text, ...selection.checks())
        }
    }
    QuarnText {
        id: typesCaption
        anchors.top: selection.compact ? head.bottom : filters.bottom
        anchors.topMargin: QuarnStyle.marginRelated
        text: qsTrId("market_object_types")
        font.bold: true
    }
    ListView {
        id: itemList
        objectName: "marketItemList"
        anchors.top: typesCaption.bottom
        anchors.topMargin: QuarnStyle.marginRelated
        anchors.bottom: selection.compact ? filters.top : parent.bottom
        anchors.bottomMargin: selection.compact ? QuarnStyle.marginRelated : 0
        width: parent.width
        clip: true
        currentIndex: -1
        model: selection.controller ? selection.controller.appearanceTypeListModel : null
        delegate: Row {
            objectName: "marketItem"
            readonly property int typeId: model.displayTypeID
            readonly property int tier: model.upgradeTier
            readonly property int count: model.typeCount
            spacing: QuarnStyle.marginRelated
            height: selection.typeRowHeight
            ContainerSlot {
                typeID: model.displayTypeID
                upgradeTier: model.upgradeTier
                cumulativeCount: Math.max(1, model.cumulativeCount)
                // The picture shows at most a full stack; the text tells the whole count.
                alternativeSlotString: model.typeCount > 1 ? model.countString : ""
                onSlotClicked: selection.clickItem(index, button, modifiers)
            }
            QuarnText {
                width: itemList.width - 40
                anchors.verticalCenter: parent.verticalCenter
                text: model.typeName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: itemList.currentIndex === index ? QuarnStyle.highlightColor : QuarnStyle.textColor
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                    onClicked: selection.clickItem(index, mouse.button, mouse.modifiers)
                    onDoubleClicked: if (!selection.chooseOnClick && mouse.button === Qt.LeftButton)
                        selection.itemChosen(model.displayTypeID, model.upgradeTier)
                }
            }
        }
    }
}
