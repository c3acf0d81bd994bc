import QtQuick 2.15
import QtQuick.Controls 2.15

// Picks the auction's end between the earliest and the latest the server allows, by the hour.
Column {
    id: picker
    property QtObject configuration: null
    spacing: 2
    Text {
        objectName: "characterTradeAuctionEnd"
        color: "#f0f0f0"
        textFormat: Text.PlainText
        text: qsTrId("charactertrade_end_time") + " " + (picker.configuration
            ? new Date(picker.configuration.auctionEndTimestamp * 1000).toLocaleString(Qt.locale(), "yyyy-MM-dd, HH:mm")
            : "")
    }
    Slider {
        objectName: "characterTradeAuctionEndSlider"
        width: parent.width
        from: picker.configuration ? picker.configuration.minimumAuctionEndTimestamp : 0
        to: picker.configuration ? picker.configuration.maximumAuctionEndTimestamp : 0
        stepSize: 3600
        value: picker.configuration ? picker.configuration.auctionEndTimestamp : 0
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("charactertrade_change_auction_end_time")
        onMoved: if (picker.configuration) picker.configuration.auctionEndTimestamp = Math.round(value)
    }
}
