import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0

// The character as the auction will show it: its look, name, vocation, level and world type, the minimum bid and
// end, and the chosen objects and highlights, each with a button that takes it out again.
Column {
    id: overview
    property QtObject controller: null
    readonly property QtObject character: controller ? controller.characterData : null
    spacing: 4
    Text {
        color: "#f0c040"
        font.bold: true
        text: qsTrId("charactertrade_character_overview_caption")
    }
    Row {
        spacing: 6
        AppearanceInstanceRenderer {
            width: 64
            height: 64
            shrinkToFit: true
            center: true
            appearanceInstances: [ look ]
            OutfitAppearanceInstance {
                id: look
                readonly property QtObject outfit: overview.character ? overview.character.outfitConfiguration : null
                typeid: outfit ? outfit.id : 0
                headColor: outfit ? outfit.headColor : "black"
                torsoColor: outfit ? outfit.torsoColor : "black"
                legsColor: outfit ? outfit.legsColor : "black"
                detailColor: outfit ? outfit.detailColor : "black"
                firstAddOn: outfit ? outfit.firstAddOn : false
                secondAddOn: outfit ? outfit.secondAddOn : false
            }
        }
        Column {
            Text {
                objectName: "characterTradeCharacterName"
                color: "#f0f0f0"
                textFormat: Text.PlainText
                text: overview.character ? overview.character.characterName : ""
            }
            Text {
                color: "#d8d8d8"
                textFormat: Text.PlainText
                text: overview.character ? overview.character.characterVocation + ", " + overview.character.characterLevel
                                           + ", " + overview.character.characterWorldType : ""
            }
            Text {
                color: "#d8d8d8"
                textFormat: Text.PlainText
                text: overview.controller ? qsTrId("charactertrade_auction_start_bid_text")
                                            .arg(overview.controller.auctionConfiguration.minimumBid) : ""
            }
            Text {
                objectName: "characterTradeOverviewAuctionEnd"
                color: "#d8d8d8"
                textFormat: Text.PlainText
                text: overview.controller ? qsTrId("charactertrade_auction_end_time_text").arg(
                    new Date(overview.controller.auctionConfiguration.auctionEndTimestamp * 1000)
                        .toLocaleString(Qt.locale(), "yyyy-MM-dd, HH:mm")) : ""
            }
        }
    }
    Repeater {
        model: overview.controller ? overview.controller.characterOverviewItemsModel : null
        Row {
            spacing: 4
            Text {
                width: 240
                color: "#f0f0f0"
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.amount + "x " + model.name
            }
            Button {
                objectName: "characterTradeRemoveItem"
                text: "-"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("charactertrade_remove_item_tooltip")
                onClicked: overview.controller.removeItem(model.id, model.upgradetier)
            }
        }
    }
    Repeater {
        model: overview.controller ? overview.controller.characterOverviewHighlightsModel : null
        Row {
            spacing: 4
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: model.categoryicon
            }
            Text {
                width: 220
                color: "#f0f0f0"
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.highlight
            }
            Button {
                objectName: "characterTradeRemoveHighlight"
                text: "-"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("charactertrade_remove_highlight_tooltip")
                onClicked: overview.controller.removeHighlight(model.highlightid)
            }
        }
    }
}
