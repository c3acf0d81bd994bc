import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The store's home page: the featured banners, turning on by themselves, and the recently added offers.
Item {
    id: page
    objectName: "storeMainPage"

    property QtObject controller: null
    readonly property var banners: controller ? controller.featuredOffers : []
    readonly property int bannerIndex: controller ? controller.featuredOfferIndex : -1

    Column {
        anchors.fill: parent
        spacing: 8

        Item {
            width: parent.width
            height: 160
            visible: page.bannerIndex >= 0

            Image {
                id: banner
                objectName: "storeFeaturedBanner"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: page.bannerIndex >= 0 && page.bannerIndex < page.banners.length ? page.banners[page.bannerIndex] : ""
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.controller.onFeaturedOfferClicked()
                }
            }
            QuarnButton {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 24
                text: "<"
                onClicked: page.controller.getPreviousFeaturedOffer()
            }
            QuarnButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 24
                text: ">"
                onClicked: page.controller.getNextFeaturedOffer()
            }
            Timer {
                interval: page.controller ? Math.max(page.controller.displayTimePerFeature, 1000) : 1000
                running: page.bannerIndex >= 0 && page.controller !== null && page.controller.displayTimePerFeature > 0
                repeat: true
                onTriggered: page.controller.getNextFeaturedOffer()
            }
        }

        QuarnText { text: qsTrId("store_recently_added") }

        GridView {
            objectName: "storeRecentlyAdded"
            width: parent.width
            height: 220
            clip: true
            cellWidth: 110
            cellHeight: 100
            model: page.controller ? page.controller.availableOffers : []
            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                width: 106
                height: 96

                Column {
                    width: parent.width
                    spacing: 2

                    DynamicallyLoadedImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64
                        height: 64
                        dynamicallyLoadedImageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                        sourceImageSize: bigSize64
                        imageKey: modelData.visualisation ? modelData.visualisation.imageIdentifier : ""
                    }
                    // Offer names are long: two lines of them, the whole in a tooltip where even those are too few.
                    QuarnElidedText {
                        objectName: "storeRecentlyAddedName"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        textFormat: Text.PlainText
                        text: modelData.name
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (modelData.quantities.length > 0)
                        page.controller.requestJumpToOfferWithID(modelData.quantities[0].offerID)
                }
            }
        }
    }
}
