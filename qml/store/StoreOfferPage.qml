import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The offers of a category or a search: filter and sort on top, the list on the left, the selected offer with its
// picture, its description and its bundle on the right.
Item {
    id: page
    objectName: "storeOfferPage"

    property QtObject controller: null
    readonly property var offers: controller ? controller.availableOffers : []
    readonly property QtObject selectedOffer: controller && controller.selectedOfferIndex >= 0
        && controller.selectedOfferIndex < offers.length ? offers[controller.selectedOfferIndex] : null

    Column {
        anchors.fill: parent
        spacing: 8

        Row {
            spacing: 8

            QuarnComboBox {
                objectName: "storeFilterTags"
                model: page.controller ? page.controller.filterTagsModel : []
                currentIndex: page.controller ? page.controller.selectedFilterTagIndex : 0
                onActivated: page.controller.selectedFilterTagIndex = index
            }
            QuarnComboBox {
                objectName: "storeSortOrder"
                model: page.controller ? page.controller.sortOrderModel : []
                currentIndex: page.controller ? page.controller.selectedSortOrderIndex : 0
                onActivated: page.controller.selectedSortOrderIndex = index
            }
        }

        Row {
            spacing: 8

            QuarnFrame1PixelDown {
                width: 240
                height: 380
                fillColor: QuarnStyle.panelFillColor

                ListView {
                    id: offerList
                    objectName: "storeOfferList"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: page.offers
                    currentIndex: page.controller ? page.controller.selectedOfferIndex : -1
                    ScrollBar.vertical: ScrollBar {}

                    delegate: Rectangle {
                        width: ListView.view.width
                        height: 36
                        color: index === offerList.currentIndex ? QuarnStyle.selectedRowColor : "transparent"

                        DynamicallyLoadedImage {
                            objectName: "storeOfferPicture"
                            x: 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            dynamicallyLoadedImageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                            sourceImageSize: smallSize32
                            imageKey: modelData.visualisation ? modelData.visualisation.imageIdentifier : ""
                        }
                        QuarnText {
                            x: 40
                            width: parent.width - x
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: modelData.name
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.selectedOfferIndex = index
                        }
                    }
                }
            }

            Column {
                width: 300
                spacing: 6
                visible: page.selectedOffer !== null

                DynamicallyLoadedImage {
                    objectName: "storeSelectedOfferPicture"
                    width: 64
                    height: 64
                    dynamicallyLoadedImageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                    sourceImageSize: bigSize64
                    imageKey: page.selectedOffer && page.selectedOffer.visualisation
                        ? page.selectedOffer.visualisation.imageIdentifier : ""
                }
                QuarnText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: page.selectedOffer ? page.selectedOffer.name : ""
                }
                Repeater {
                    model: page.selectedOffer ? page.selectedOffer.quantities : []
                    delegate: Column {
                        width: parent.width
                        spacing: 2
                        Row {
                            spacing: 8
                            QuarnText {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: qsTrId("store_buy_quantity").arg(modelData.quantity) + "  " + modelData.priceString
                            }
                            QuarnButton {
                                objectName: "storeBuyButton"
                                enabled: modelData.canBeBought
                                text: qsTrId(page.selectedOffer.needsUserConfiguration ? "configure" : "buy")
                                onClicked: page.controller.buyOffer(modelData.offerID)
                            }
                        }
                        // Why the server will not sell this amount.
                        QuarnText {
                            objectName: "storeDisabledReasons"
                            visible: !modelData.canBeBought && modelData.disabledReasons.length > 0
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            color: QuarnStyle.tooLowBalanceTextColor
                            text: modelData.disabledReasons.join("<br/>")
                        }
                    }
                }
                QuarnButton {
                    objectName: "storeTryOutfitButton"
                    visible: page.selectedOffer !== null && page.selectedOffer.canTryOn
                    text: qsTrId("store_try_outfit")
                    onClicked: page.controller.tryOutfitForCurrentOffer()
                }
                QuarnText {
                    objectName: "storeOfferDescription"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    text: page.selectedOffer ? page.selectedOffer.description : ""
                }
                QuarnText {
                    visible: page.selectedOffer !== null && page.selectedOffer.products.length > 0
                    text: qsTrId("store_offer_bundle_contents")
                }
                Repeater {
                    model: page.selectedOffer ? page.selectedOffer.products : []
                    delegate: QuarnText {
                        textFormat: Text.PlainText
                        text: modelData.name
                    }
                }
            }
        }
    }
}
