import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The item summary: the places to show, a name search and the list or grid of object types with their amounts.
Item {
    id: items
    objectName: "characterInfoItems"
    property QtObject controller: null
    readonly property QtObject summary: controller ? controller.itemSummary : null
    property bool gridLayout: false

    component PlaceBox: CheckBox {
        property string place
        checked: items.summary !== null && items.summary[place]
        onToggled: if (items.summary) items.summary[place] = checked
    }

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        Row {
            spacing: QuarnStyle.marginRelated
            PlaceBox { place: "showInventory"; text: qsTrId("charinfo_items_inventory") }
            PlaceBox { place: "showStash"; text: qsTrId("charinfo_items_stash") }
            PlaceBox { place: "showDepot"; text: qsTrId("charinfo_items_depot") }
            PlaceBox { place: "showInbox"; text: qsTrId("charinfo_items_inbox") }
            PlaceBox { place: "showStoreInbox"; text: qsTrId("charinfo_items_storeinbox") }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            TextField {
                objectName: "characterInfoItemSearch"
                width: 200
                selectByMouse: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextEdited: if (items.summary) items.summary.updateNameFilter(text)
            }
            QuarnButton {
                text: qsTrId("charinfo_items_layout_list")
                checked: !items.gridLayout
                onClicked: items.gridLayout = false
            }
            QuarnButton {
                text: qsTrId("charinfo_items_layout_grid")
                checked: items.gridLayout
                onClicked: items.gridLayout = true
            }
        }
        GridView {
            objectName: "characterInfoItemList"
            width: parent.width
            height: parent.height - 70
            clip: true
            cellWidth: items.gridLayout ? 44 : width
            cellHeight: 40
            model: items.summary
            delegate: Row {
                spacing: QuarnStyle.marginRelated
                ToolTip.visible: itemHover.containsMouse
                ToolTip.text: qsTrId("charinfo_items_amount_origin_tooltip").arg(model.name).arg(model.inventoryAmount)
                    .arg(model.stashAmount).arg(model.depotAmount).arg(model.inboxAmount).arg(model.storeInboxAmount)
                Item {
                    width: 36
                    height: 36
                    Image {
                        anchors.fill: parent
                        source: model.lootValueSourceUnder
                    }
                    AppearanceInstanceRenderer {
                        anchors.fill: parent
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [ picture ]
                        ObjectAppearanceInstance {
                            id: picture
                            typeid: model.appearanceTypeID
                        }
                    }
                    Image {
                        anchors.fill: parent
                        source: model.lootValueSourceOver
                    }
                    // One click opens the object's information: nothing else waits for a click here.
                    MouseArea {
                        id: itemHover
                        objectName: "characterInfoItemPicture"
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: items.controller.openItemInformation(model.appearanceTypeID)
                    }
                }
                QuarnText {
                    visible: !items.gridLayout
                    anchors.verticalCenter: parent.verticalCenter
                    width: 250
                    textFormat: Text.PlainText
                    text: model.name
                }
                QuarnText {
                    visible: !items.gridLayout
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("charinfo_items_amount_caption").arg(model.totalAmount)
                }
            }
        }
    }
}
