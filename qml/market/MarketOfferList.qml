import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One side of offers (display offers of the market controller) as a table with a header: amount, piece price,
// total, end time and bidder or status; the chosen row is `currentOffer`.
Column {
    id: offerList

    property string caption: ""
    property var offers: []
    // The history shows when an offer ended and its state instead of who made it.
    property bool showsHistory: false
    readonly property QtObject currentOffer: rows.currentIndex >= 0 && rows.currentIndex < offers.length
        ? offers[rows.currentIndex] : null
    // The item column takes what the list has left, so that the bidder's name fits beside the item.
    readonly property var columnWidths: [70, 90, 100, 140, Math.max(130, width - 400)]

    spacing: 2

    // The item with the offer's bidder (or, in the history, its state) in brackets. Anonymous offers and the
    // player's own offers come without a bidder: they show the item alone.
    function itemText(offer) {
        const note = showsHistory ? offer.auctionStatus : offer.bidder;
        return note.length > 0 ? offer.itemNameWithTier + " (" + note + ")" : offer.itemNameWithTier;
    }

    QuarnText { text: offerList.caption; font.bold: true }
    Row {
        Repeater {
            model: [qsTrId("market_amount_header"), qsTrId("market_piece_price_header"),
                qsTrId("market_total_price_header"),
                offerList.showsHistory ? qsTrId("market_ended_at_header") : qsTrId("market_ends_at_header"),
                qsTrId("market_item_name_header")]
            QuarnElidedText {
                width: offerList.columnWidths[index]
                text: modelData
            }
        }
    }
    ListView {
        id: rows
        objectName: "marketOfferRows"
        width: offerList.width
        height: Math.max(0, offerList.height - y)
        clip: true
        currentIndex: -1
        model: offerList.offers
        onModelChanged: currentIndex = -1
        delegate: Rectangle {
            objectName: "marketOfferRow"
            width: rows.width
            height: 18
            readonly property QtObject offer: modelData
            color: rows.currentIndex === index ? QuarnStyle.selectedRowColor : "transparent"
            Row {
                Repeater {
                    model: [offer.amountText, offer.piecePriceText, offer.totalPriceText, offer.endsAtTime,
                        offerList.itemText(offer)]
                    // A bidder's name that the column cuts shows whole in the cell's tooltip.
                    QuarnElidedText {
                        objectName: index === 4 ? "marketOfferItem" : ""
                        width: offerList.columnWidths[index]
                        // Amount texts hold their variants, longest first; the first one stands for the row.
                        text: String(modelData).split("\u009c")[0]
                        textFormat: Text.PlainText
                        // A piece price far from what the item usually fetches is marked.
                        color: index === 1 && offer.isDubious ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: rows.currentIndex = index
            }
        }
    }
}
