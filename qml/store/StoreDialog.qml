import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The in-game store: the categories on the left (the home page, the server's categories with their subcategories
// and, after a search, its results), the search field, the coin balance and the store's buttons on top, and the
// page the last arrival asked for: the home page, a list of offers or the transaction history.
QuarnDialog {
    id: dialog
    objectName: "storeDialog"

    property QtObject controller: null
    readonly property string selectedName: controller ? controller.selectedCategoryName : ""
    readonly property bool showsHistory: selectedName === ""
    readonly property bool showsHome: selectedName === "Home"

    caption: qsTrId("store_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: 8

        Row {
            spacing: 8

            TextField {
                id: searchField
                objectName: "storeSearchField"
                width: 190
                placeholderText: qsTrId("type_to_search_placeholder")
                maximumLength: 30
                selectByMouse: true
                // Return searches and goes no further: the dialog's own Return would close the store, and the results
                // would open it again without the searched text.
                function search() {
                    if (text.length > 0)
                        dialog.controller.requestSearch(text);
                }
                Keys.onReturnPressed: search()
                Keys.onEnterPressed: search()
                // The field takes no more than its limit: while the text is at it, the player reads why nothing more
                // is taken.
                ToolTip {
                    objectName: "storeSearchLimit"
                    // Below the field, over the category list, inside the store.
                    x: 0
                    y: searchField.height + 4
                    // It only tells: Escape stays with the store.
                    closePolicy: Popup.NoAutoClose
                    visible: searchField.activeFocus && searchField.length >= searchField.maximumLength
                    text: qsTrId("store_search_text_limit").arg(searchField.maximumLength)
                }
            }
            // The coins held; only the market deals in their transferable part. The balance has the room of the
            // largest one, right-aligned, so that the buttons beside it stay where they are when it changes.
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: coinBalance.spacing + 12 + largestBalance.advanceWidth
                height: coinBalance.height

                TextMetrics {
                    id: largestBalance
                    font: coinBalance.amountText.font
                    text: "2,147,483,647"
                }
                QuarnCurrencyView {
                    id: coinBalance
                    objectName: "storeCoinBalance"
                    anchors.right: parent.right
                    iconKey: "coins"
                    value: typeof storeAndResourceBalanceHelper !== "undefined"
                        && storeAndResourceBalanceHelper.storeBalance
                        ? storeAndResourceBalanceHelper.storeBalance.totalBalance : 0
                }
            }
            QuarnButton {
                objectName: "storeGetCoinsButton"
                text: qsTrId("store_get_coins")
                onClicked: dialog.controller.openGetCoinsUrl()
            }
            QuarnButton {
                objectName: "storeTransferCoinsButton"
                text: qsTrId("store_transfer_coins_tooltip")
                onClicked: dialog.controller.requestTransferCredits()
            }
            QuarnButton {
                objectName: "storeTradeCharacterButton"
                text: qsTrId("store_trade_character_tooltip")
                onClicked: dialog.controller.requestTradeCharacter()
            }
            QuarnButton {
                objectName: "storeHistoryButton"
                text: qsTrId("history")
                onClicked: dialog.controller.openTransactionHistory()
            }
        }

        Row {
            spacing: 8

            QuarnFrame1PixelDown {
                width: 192
                height: 420
                fillColor: QuarnStyle.panelFillColor

                Flickable {
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    contentHeight: categoryColumn.height
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: categoryColumn
                        objectName: "storeCategoryList"

                        Repeater {
                            model: dialog.controller ? dialog.controller.categoryList : []
                            delegate: StoreCategoryWithSubcategory {
                                category: modelData
                                selectedName: dialog.selectedName
                                imageManager: dialog.controller ? dialog.controller.dynamicallyLoadedImageManager : null
                                iconSource: modelData.name === "Home" ? "/images/icon-store-home.png" : ""
                                onCategoryClicked: dialog.controller.selectCategory(name)
                            }
                        }
                        StoreCategoryWithSubcategory {
                            visible: dialog.controller !== null
                                && dialog.selectedName === dialog.controller.searchResultCategory.name
                            category: dialog.controller ? dialog.controller.searchResultCategory : null
                            selectedName: dialog.selectedName
                            iconSource: "/images/icon-store-search-result.png"
                            onCategoryClicked: dialog.controller.selectCategory(name)
                        }
                    }
                }
            }

            Loader {
                id: pageLoader
                objectName: "storePageLoader"
                width: 560
                height: 420
                source: dialog.showsHistory ? "qrc:/qml/StoreTransactionHistoryPage.qml"
                    : dialog.showsHome ? "qrc:/qml/StoreMainPage.qml" : "qrc:/qml/StoreOfferPage.qml"
                onLoaded: item.controller = Qt.binding(function() { return dialog.controller; })
            }
        }

        QuarnButton {
            anchors.right: parent.right
            objectName: "storeCloseButton"
            text: qsTrId("close")
            onClicked: dialog.controller.requestClose()
        }
    }
}
