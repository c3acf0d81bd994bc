import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The NPC trade widget: buy and sell switches, the player's balance in the NPC's currency, an optional name search,
// the goods of the current direction, and the amount with its price and the button that trades it. A right click
// on a good, or the configure button, offers the sort orders and the trade options.
QuarnSidebarWidget {
    id: npcTrade

    readonly property int rowHeight: 36
    readonly property QtObject goods: widgetController ? widgetController.traderInventoryModel : null
    // The most of the selected good that can be traded now: the amount field and the slider go no further.
    readonly property int selectedMaximum: goodsList.currentItem ? goodsList.currentItem.maximumTradeAmount : 0

    caption: qsTrId("npc_trade_caption")
    iconSource: "/images/skin/classic/icon-trade.png"
    // Squeezed, the widget still shows two goods above the amount, its slider and OK.
    minContentHeight: goodsList.y + 2 * rowHeight + goodsList.anchors.bottomMargin + amountRow.height
    initialContentHeight: 7 * rowHeight

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("npc_trade_lenshelp_caption")
        content: qsTrId("npc_trade_lenshelp")
    }

    Connections {
        target: npcTrade.widgetController
        function onRequestWidgetControlToTakeFocus() { nameFilter.forceActiveFocus(); }
        function onFocusChanged() {
            if (!npcTrade.widgetController.hasFocus)
                nameFilter.focus = false;
        }
        // The list keeps its place while selling changes the amounts.
        property real savedContentY: 0
        function onRequestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate() {
            savedContentY = goodsList.contentY;
            Qt.callLater(function() { goodsList.contentY = savedContentY; });
        }
        function onSelectedTypeIdChanged() { goodsList.currentIndex = npcTrade.rowOfSelection(); }
    }

    // The first of `variants` (the longest form first: 1,234,567, 1,234 k, ...) that fits `width` once `format`
    // has put it into its text.
    function firstThatFits(variants, format, metrics, width) {
        let shown = "";
        for (const variant of variants) {
            shown = format(variant);
            if (metrics.advanceWidth(shown) <= width)
                break;
        }
        return shown;
    }

    // A typed amount counts at once, at most what can be traded: the price follows every key, and the field never
    // shows more than OK would trade.
    function applyTypedAmount(input) {
        if (!widgetController)
            return;
        const typed = parseInt(input.text, 10);
        const amount = isNaN(typed) ? 0 : Math.max(0, Math.min(typed, selectedMaximum));
        widgetController.setAmountPreselected(amount);
        if (input.text !== "" && input.text !== String(amount))
            input.text = Qt.binding(function() { return amountField.displayText; });
    }

    function rowOfSelection() {
        if (!goods || !widgetController)
            return -1;
        for (let row = 0; row < goods.rowCount(); ++row) {
            const index = goods.index(row, 0);
            if (goods.data(index, goods.appearanceIDEnumValue) === widgetController.selectedTypeId
                    && goods.data(index, goods.liquidTypeEnumValue) === widgetController.selectedLiquidType)
                return row;
        }
        return -1;
    }

    Item {
        anchors.fill: parent

        Row {
            id: directionRow
            anchors.left: parent.left
            anchors.right: configureButton.left
            anchors.top: parent.top
            spacing: 2
            ButtonGroup { id: directions }
            QuarnButton {
                objectName: "npcTradeBuyButton"
                width: (directionRow.width - 2) / 2
                height: 18
                checkable: true
                checked: npcTrade.widgetController ? npcTrade.widgetController.npcIsBuying : true
                ButtonGroup.group: directions
                text: qsTrId("buy")
                ToolTip.visible: hovered
                ToolTip.text: checked ? qsTrId("npc_trade_buy_checked_tooltip") : qsTrId("npc_trade_buy_tooltip")
                onClicked: if (npcTrade.widgetController) npcTrade.widgetController.switchToBuyItems()
            }
            QuarnButton {
                objectName: "npcTradeSellButton"
                width: (directionRow.width - 2) / 2
                height: 18
                checkable: true
                checked: npcTrade.widgetController ? !npcTrade.widgetController.npcIsBuying : false
                ButtonGroup.group: directions
                text: qsTrId("npc_trade_sell")
                ToolTip.visible: hovered
                ToolTip.text: checked ? qsTrId("npc_trade_sell_checked_tooltip") : qsTrId("npc_trade_sell_tooltip")
                onClicked: if (npcTrade.widgetController) npcTrade.widgetController.switchToSellItems()
            }
        }

        QuarnIconButton {
            id: configureButton
            objectName: "npcTradeConfigureButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("npc_trade_configure_tooltip")
            onClicked: if (npcTrade.widgetController) npcTrade.widgetController.contextMenuForObject(0, 0)
        }

        QuarnText {
            id: currencyText
            objectName: "npcTradeCurrency"
            anchors.top: directionRow.bottom
            anchors.topMargin: 2
            width: parent.width
            elide: Text.ElideRight
            // The currency's name may come from the server.
            textFormat: Text.PlainText
            // The currency, and below it the balance in the longest of its forms (1,234,567, 1,234 k, ...) that fits.
            text: {
                if (!npcTrade.widgetController)
                    return "";
                const currency = qsTrId("npc_trade_currency").arg(npcTrade.widgetController.currencyIsGold
                    ? qsTrId("npc_trade_currency_gold") : npcTrade.widgetController.currencyName);
                const stock = npcTrade.firstThatFits(npcTrade.widgetController.totalBalance.split("\u009c"),
                    function(balance) { return qsTrId("npc_trade_currency_stock").arg(balance); },
                    currencyMetrics, width);
                return currency + "\n" + stock;
            }
            FontMetrics {
                id: currencyMetrics
                font: currencyText.font
            }
            MouseArea {
                id: balanceArea
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTip.visible: balanceArea.containsMouse && npcTrade.widgetController
                             && npcTrade.widgetController.currencyIsGold
            ToolTip.text: npcTrade.widgetController ? qsTrId("gold_balance_tooltip")
                .arg(npcTrade.widgetController.bankBalance).arg(npcTrade.widgetController.inventoryBalance) : ""
        }

        TextField {
            id: nameFilter
            objectName: "npcTradeNameFilter"
            anchors.top: currencyText.bottom
            anchors.topMargin: 2
            width: parent.width
            height: visible ? 18 : 0
            visible: npcTrade.widgetController ? npcTrade.widgetController.showNameFilter : false
            font.pixelSize: 10
            placeholderText: qsTrId("type_to_search_placeholder")
            onPressed: if (npcTrade.widgetController) npcTrade.widgetController.takeFocus()
            onTextEdited: if (npcTrade.widgetController) npcTrade.widgetController.requestFilterByName(text)
        }

        ListView {
            id: goodsList
            objectName: "npcTradeGoods"
            anchors.top: nameFilter.bottom
            anchors.topMargin: 2
            anchors.bottom: amountRow.top
            anchors.bottomMargin: 2
            width: parent.width
            clip: true
            model: npcTrade.goods
            highlightFollowsCurrentItem: true
            highlight: Rectangle { color: "#40ffffff" }

            delegate: Item {
                objectName: "npcTradeGood"
                readonly property int maximumTradeAmount: model.maximumTradeAmount
                width: ListView.view.width
                height: npcTrade.rowHeight
                opacity: model.canBeTraded ? 1.0 : 0.5

                ContainerSlot {
                    id: goodSlot
                    anchors.verticalCenter: parent.verticalCenter
                    typeID: model.appearanceID
                    liquideType: model.liquidType
                    hookDirection: model.hookDirection
                    // Selling, the picture tells how many of the good the player has to sell.
                    alternativeSlotString: npcTrade.widgetController && !npcTrade.widgetController.npcIsBuying
                        && model.maximumTradeAmount > 0 ? String(model.maximumTradeAmount) : ""
                }
                Column {
                    anchors.left: goodSlot.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    QuarnText {
                        objectName: "npcTradeGoodName"
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.name !== "" ? model.name : qsTrId("dummy_unknown")
                    }
                    QuarnText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: model.priceAndWeight
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (!npcTrade.widgetController)
                            return;
                        if (mouse.button === Qt.RightButton)
                            npcTrade.widgetController.contextMenuForObject(model.appearanceID, model.liquidType);
                        else
                            npcTrade.widgetController.traderObjectSelected(model.appearanceID, model.liquidType);
                    }
                }
            }
        }

        Column {
            id: amountRow
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 2
            Row {
                width: parent.width
                spacing: 4
                QuarnText {
                    id: amountLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("npc_trade_amount")
                }
                SpinBox {
                    id: amountField
                    objectName: "npcTradeAmount"
                    height: 18
                    width: 70
                    font.pixelSize: 10
                    editable: true
                    // Narrow "-" and "+" at the ends, so that the amount between them has room; no padding above and
                    // below, where the style's own would leave the digits less than their height in this low field.
                    leftPadding: down.indicator.width + 2
                    rightPadding: up.indicator.width + 2
                    topPadding: 0
                    bottomPadding: 0
                    // The style's own text places its focus frame by its own paddings; this one frames the field
                    // between the "-" and the "+".
                    contentItem: TextInput {
                        z: 2
                        text: amountField.displayText
                        font: amountField.font
                        color: amountField.palette.text
                        selectionColor: amountField.palette.highlight
                        selectedTextColor: amountField.palette.highlightedText
                        horizontalAlignment: Qt.AlignHCenter
                        verticalAlignment: Qt.AlignVCenter
                        readOnly: !amountField.editable
                        validator: amountField.validator
                        inputMethodHints: amountField.inputMethodHints
                        selectByMouse: true
                        Rectangle {
                            x: -2
                            width: parent.width + 4
                            height: parent.height
                            visible: amountField.activeFocus
                            color: "transparent"
                            border.color: amountField.palette.highlight
                            border.width: 1
                        }
                    }
                    // A "-" or "+" that can take the amount no further is greyed.
                    down.indicator: Rectangle {
                        x: 0
                        width: 16
                        height: amountField.height
                        opacity: enabled ? 1.0 : 0.4
                        color: amountField.down.pressed ? QuarnStyle.buttonPressedColor : QuarnStyle.buttonColor
                        border.color: QuarnStyle.frameDarkColor
                        QuarnText {
                            anchors.centerIn: parent
                            text: "\u2212"
                            color: QuarnStyle.textColor
                        }
                    }
                    up.indicator: Rectangle {
                        objectName: "npcTradeAmountUp"
                        x: amountField.width - width
                        width: 16
                        height: amountField.height
                        opacity: enabled ? 1.0 : 0.4
                        color: amountField.up.pressed ? QuarnStyle.buttonPressedColor : QuarnStyle.buttonColor
                        border.color: QuarnStyle.frameDarkColor
                        QuarnText {
                            anchors.centerIn: parent
                            text: "+"
                            color: QuarnStyle.textColor
                        }
                    }
                    from: 0
                    to: npcTrade.selectedMaximum
                    value: npcTrade.widgetController ? npcTrade.widgetController.amountPreselected : 0
                    // Plain digits, so that what the player types and what the field shows read alike. Any number of
                    // up to five digits is taken, also one above the limit, which applyTypedAmount then shows as the
                    // limit: the spin box's own validator refuses a key that makes the number longer than the limit.
                    textFromValue: function(value) { return String(value); }
                    valueFromText: function(text) { return parseInt(text, 10) || 0; }
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,5}/ }
                    onValueModified: if (npcTrade.widgetController) npcTrade.widgetController.setAmountPreselected(value)
                    // Return in the typed amount does what OK does.
                    Keys.onReturnPressed: okButton.buyOrSell()
                    Keys.onEnterPressed: okButton.buyOrSell()
                    Connections {
                        target: amountField.contentItem
                        function onTextEdited() { npcTrade.applyTypedAmount(amountField.contentItem); }
                        // Typing an amount holds the keyboard as typing a name does, so that the field's own editing
                        // keys (select all, copy, paste) edit the amount instead of reaching the hotkeys.
                        function onActiveFocusChanged() {
                            if (amountField.contentItem.activeFocus && npcTrade.widgetController)
                                npcTrade.widgetController.takeFocus();
                        }
                    }
                }
                Item {
                    width: parent.width - amountLabel.width - amountField.width - okButton.width - 3 * parent.spacing
                    height: 1
                }
                QuarnButton {
                    id: okButton
                    objectName: "npcTradeOkButton"
                    height: 18
                    width: 40
                    text: qsTrId("ok")
                    enabled: npcTrade.widgetController && npcTrade.widgetController.amountPreselected > 0
                    ToolTip.visible: hovered
                    ToolTip.text: !npcTrade.widgetController ? ""
                        : npcTrade.widgetController.selectedTypeId === 0
                            ? (npcTrade.widgetController.npcIsBuying ? qsTrId("npc_trade_select_goods_to_buy_tooltip")
                                                                     : qsTrId("npc_trade_select_goods_to_sell_tooltip"))
                            : (npcTrade.widgetController.npcIsBuying ? qsTrId("npc_trade_ok_buy_tooltip")
                                                                     : qsTrId("npc_trade_ok_sell_tooltip"))
                    onClicked: buyOrSell()

                    function buyOrSell() {
                        if (enabled)
                            npcTrade.widgetController.buyOrSellSelectedGoods(npcTrade.widgetController.amountPreselected);
                    }
                }
            }
            Row {
                width: parent.width
                spacing: 4
                Slider {
                    id: amountSlider
                    objectName: "npcTradeAmountSlider"
                    width: parent.width - priceText.width - 4
                    height: 18
                    from: 0
                    to: Math.max(1, npcTrade.selectedMaximum)
                    stepSize: 1
                    value: npcTrade.widgetController ? npcTrade.widgetController.amountPreselected : 0
                    onMoved: if (npcTrade.widgetController) npcTrade.widgetController.setAmountPreselected(Math.round(value))
                    // A knob as high as the row, so that it is drawn whole above the widget's lower edge, light on the
                    // dark groove.
                    handle: Rectangle {
                        objectName: "npcTradeAmountSliderKnob"
                        x: amountSlider.leftPadding + amountSlider.visualPosition * (amountSlider.availableWidth - width)
                        y: amountSlider.topPadding + (amountSlider.availableHeight - height) / 2
                        implicitWidth: 14
                        implicitHeight: 14
                        radius: 7
                        color: amountSlider.pressed ? QuarnStyle.scrollBarHandlePressedColor
                            : amountSlider.hovered ? QuarnStyle.scrollBarHandleHoveredColor : QuarnStyle.scrollBarHandleColor
                        border.color: QuarnStyle.frameDarkColor
                    }
                }
                // The price of the amount beside the slider, which keeps its length: the longest of the price's
                // forms (1,234,567, 1,234 k, ...) that fits.
                QuarnText {
                    id: priceText
                    objectName: "npcTradePrice"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(parent.width * 0.45)
                    elide: Text.ElideRight
                    text: npcTrade.firstThatFits(
                        npcTrade.widgetController ? npcTrade.widgetController.buyOrSellPrice.split("\u009c") : [""],
                        function(price) { return qsTrId("npc_trade_price") + " " + price; }, priceMetrics, width)
                    FontMetrics {
                        id: priceMetrics
                        font: priceText.font
                    }
                }
            }
        }
    }
}
