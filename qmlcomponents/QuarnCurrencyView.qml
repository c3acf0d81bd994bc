import QtQuick 2.15
import "qrc:/qmlcomponents"

// An amount of a currency: its icon (chosen by `iconKey`, e.g. "gold" or "coins") and `value` times
// `count` in English digit grouping, in red when `tooLowBalance` says the player cannot afford it.
Row {
    id: view

    property string iconKey: "gold"
    property real value: 0
    property int count: 1
    property bool tooLowBalance: false
    readonly property alias amountText: amount

    spacing: 3

    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        source: view.iconKey ? "/images/icon-currency-" + view.iconKey + ".png" : ""
    }
    QuarnText {
        id: amount
        objectName: "currencyAmount"
        anchors.verticalCenter: parent.verticalCenter
        text: Number(view.value * view.count).toLocaleString(Qt.locale("en_US"), "f", 0)
        color: view.tooLowBalance ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
    }
}
