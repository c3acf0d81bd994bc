import QtQuick 2.15
import "qrc:/qmlcomponents"

// The player's current balance of one currency: `balanceType` names the property of the context
// property "storeAndResourceBalanceHelper" to show (e.g. "totalGoldBalance"); 0 while there is none.
QuarnCurrencyView {
    property string balanceType: "totalGoldBalance"
    readonly property QtObject balanceHelper: typeof storeAndResourceBalanceHelper !== "undefined"
        ? storeAndResourceBalanceHelper : null

    value: balanceHelper && balanceHelper[balanceType] !== undefined ? Number(balanceHelper[balanceType]) : 0
}
