import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What the character and its account bought in the store.
Item {
    id: store
    objectName: "characterInfoStorePurchases"
    property QtObject controller: null
    readonly property QtObject purchases: controller ? controller.storePurchases : null

    component Heading: QuarnText { font.bold: true }
    component NameAndCountList: Column {
        property var listModel: null
        Repeater {
            model: listModel
            delegate: QuarnText {
                textFormat: Text.PlainText
                text: qsTrId("charinfo_store_count_display").arg(model.name).arg(model.count)
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height
        clip: true
        Column {
            id: content
            width: parent.width
            spacing: 2
            visible: store.purchases !== null
            Heading { text: qsTrId("charinfo_store_xpboosts") }
            QuarnText {
                text: qsTrId("charinfo_store_storexpboost_time").arg(store.purchases ? store.purchases.remainingStoreXpBoost : "")
            }
            QuarnText {
                text: qsTrId("charinfo_store_dailyrewardxpboost_time")
                    .arg(store.purchases ? store.purchases.remainingDailyRewardXpBoost : "")
            }
            Heading { text: qsTrId("charinfo_store_blessings") }
            QuarnText { text: qsTrId("charinfo_store_available_blessings") }
            NameAndCountList { listModel: store.purchases ? store.purchases.storeBlessings : null }
            Heading { text: qsTrId("charinfo_store_prey") }
            QuarnText { text: qsTrId("charinfo_store_preyslots").arg(store.purchases ? store.purchases.preySlots : 0) }
            QuarnText {
                text: qsTrId("charinfo_store_preywildcards").arg(store.purchases ? store.purchases.preyWildcards : 0)
            }
            Heading { text: qsTrId("charinfo_store_dailyreward") }
            QuarnText {
                text: qsTrId("charinfo_store_collectiontokens").arg(store.purchases ? store.purchases.collectionTokens : 0)
            }
            Heading { text: qsTrId("charinfo_store_charms") }
            QuarnText {
                text: qsTrId("charinfo_store_charmexpansion")
                    .arg(store.purchases && store.purchases.hasCharmExpansion ? qsTrId("yes") : qsTrId("no"))
            }
            Heading { text: qsTrId("charinfo_store_hirelings") }
            QuarnText { text: qsTrId("charinfo_store_hireling_count").arg(store.purchases ? store.purchases.hirelings : 0) }
            QuarnText {
                text: qsTrId("charinfo_store_hireling_jobs").arg(store.purchases ? store.purchases.hirelingJobs.join(", ") : "")
            }
            QuarnText { text: qsTrId("charinfo_store_hireling_outfits") }
            NameAndCountList { listModel: store.purchases ? store.purchases.hirelingOutfits : null }
            Heading { text: qsTrId("charinfo_store_available_house_items") }
            Repeater {
                model: store.purchases ? store.purchases.houseItems : null
                delegate: QuarnText {
                    textFormat: Text.PlainText
                    text: qsTrId("charinfo_store_house_item_and_count").arg(model.name).arg(model.count)
                }
            }
        }
    }
}
