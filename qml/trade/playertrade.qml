import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The player trade widget: the player's own offer beside the partner's counter offer, each under its name, and the
// buttons that accept the trade or reject it. A click on a slot looks at its object, a right click offers more.
QuarnSidebarWidget {
    id: playerTrade

    caption: qsTrId("player_trade_caption")
    iconSource: "/images/skin/classic/icon-trade.png"
    minContentHeight: 120
    initialContentHeight: 160

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("player_trade_lenshelp_caption")
        content: qsTrId("player_trade_lenshelp")
    }

    component OfferColumn: Column {
        id: column
        property string name
        property var offer: []
        property bool own: true
        spacing: 2
        QuarnText {
            objectName: column.own ? "playerTradeOwnName" : "playerTradePartnerName"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: column.name
        }
        Flow {
            width: parent.width
            spacing: 2
            Repeater {
                model: column.offer
                ContainerSlot {
                    objectName: column.own ? "playerTradeOwnSlot" : "playerTradeCounterSlot"
                    slotId: modelData.slotID
                    typeID: modelData.appearanceID
                    cumulativeCount: modelData.objectCount
                    upgradeTier: modelData.objectUpgradeTier
                    liquideType: modelData.liquidType
                    hookDirection: modelData.hookDirection
                    onSlotClicked: {
                        if (!playerTrade.widgetController)
                            return;
                        if (button === Qt.RightButton) {
                            if (column.own)
                                playerTrade.widgetController.showContextMenuOwnTradeSide(slot);
                            else
                                playerTrade.widgetController.showContextMenuCounterOfferTradeSide(slot);
                        } else if (column.own) {
                            playerTrade.widgetController.lookOwnTradeSide(slot);
                        } else {
                            playerTrade.widgetController.lookCounterOfferTradeSide(slot);
                        }
                    }
                }
            }
        }
    }

    Item {
        anchors.fill: parent

        Row {
            id: offers
            anchors.top: parent.top
            anchors.bottom: buttons.top
            anchors.bottomMargin: 2
            width: parent.width
            spacing: 4
            OfferColumn {
                objectName: "playerTradeOwnOffer"
                width: (offers.width - 4) / 2
                name: playerTrade.widgetController ? playerTrade.widgetController.ownName : ""
                offer: playerTrade.widgetController ? playerTrade.widgetController.ownOffer : []
                own: true
            }
            OfferColumn {
                objectName: "playerTradeCounterOffer"
                width: (offers.width - 4) / 2
                name: playerTrade.widgetController ? playerTrade.widgetController.tradePartnerName : ""
                offer: playerTrade.widgetController ? playerTrade.widgetController.counterOffer : []
                own: false
            }
        }

        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            spacing: 4
            readonly property bool hasCounterOffer: playerTrade.widgetController
                                                    && playerTrade.widgetController.counterOffer.length > 0
            // Set once the player accepted these offers; a changed offer asks again.
            property bool accepted: false
            Connections {
                target: playerTrade.widgetController
                function onOwnOfferChanged() { buttons.accepted = false; }
                function onCounterOfferChanged() { buttons.accepted = false; }
            }
            // Wraps where the widget is narrower than the text and the buttons beside it.
            QuarnText {
                id: waiting
                objectName: "playerTradeWaiting"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(waitingWidth.advanceWidth),
                                buttons.parent.width - buttons.spacing - rejectButton.width
                                - (acceptButton.visible ? acceptButton.width + buttons.spacing : 0))
                wrapMode: Text.Wrap
                visible: !buttons.hasCounterOffer || buttons.accepted
                TextMetrics {
                    id: waitingWidth
                    font: waiting.font
                    text: waiting.text
                }
                text: buttons.accepted ? qsTrId("player_trade_wait_for_partner") : qsTrId("player_trade_wait_for_offer")
            }
            QuarnButton {
                id: acceptButton
                objectName: "playerTradeAcceptButton"
                height: 18
                visible: buttons.hasCounterOffer && !buttons.accepted
                text: qsTrId("ok")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("player_trade_accept_tooltip")
                onClicked: {
                    buttons.accepted = true;
                    playerTrade.widgetController.acceptTrade();
                }
            }
            QuarnButton {
                id: rejectButton
                objectName: "playerTradeRejectButton"
                height: 18
                text: buttons.hasCounterOffer ? qsTrId("player_trade_reject") : qsTrId("cancel")
                ToolTip.visible: hovered
                ToolTip.text: buttons.hasCounterOffer ? qsTrId("player_trade_reject_tooltip")
                                                      : qsTrId("player_trade_cancel_tooltip")
                onClicked: if (playerTrade.widgetController) playerTrade.widgetController.rejectTrade()
            }
        }
    }
}
