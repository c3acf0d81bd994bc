import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The outfits, mounts and summon skins: the kind, where they came from, and a grid of them in the character's
// colours; a click opens the outfit dialog's preview.
Item {
    id: outfits
    objectName: "characterInfoOutfits"
    property QtObject controller: null
    readonly property QtObject list: controller ? controller.outfitMountModel : null
    readonly property int kind: list ? list.typeFilter : OutfitMountSummonSkinsListDataModelSortFilterProxy.Outfits

    readonly property var sourceChoices: {
        const F = OutfitMountSummonSkinsListDataModelSortFilterProxy
        if (kind === F.Mounts)
            return [ { text: qsTrId("charinfo_mounts_sourcefilter_all"), value: F.All },
                { text: qsTrId("charinfo_mounts_sourcefilter_quest"), value: F.Quest },
                { text: qsTrId("charinfo_mounts_sourcefilter_store"), value: F.Store } ]
        if (kind === F.SummonSkins)
            return [ { text: qsTrId("charinfo_summonskins_sourcefilter_all"), value: F.All },
                { text: qsTrId("charinfo_summonskins_sourcefilter_standard"), value: F.Standard },
                { text: qsTrId("charinfo_summonskins_sourcefilter_quest"), value: F.Quest } ]
        return [ { text: qsTrId("charinfo_outfits_sourcefilter_all"), value: F.All },
            { text: qsTrId("charinfo_outfits_sourcefilter_standard"), value: F.Standard },
            { text: qsTrId("charinfo_outfits_sourcefilter_quest"), value: F.Quest },
            { text: qsTrId("charinfo_outfits_sourcefilter_store"), value: F.Store } ]
    }

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        Row {
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: [ { id: QT_TRID_NOOP("charinfo_outfitsmounts_typefilter_outfits"),
                           value: OutfitMountSummonSkinsListDataModelSortFilterProxy.Outfits },
                    { id: QT_TRID_NOOP("charinfo_outfitsmounts_typefilter_mounts"),
                      value: OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts },
                    { id: QT_TRID_NOOP("charinfo_outfitsmounts_typefilter_summonskins"),
                      value: OutfitMountSummonSkinsListDataModelSortFilterProxy.SummonSkins } ]
                delegate: QuarnButton {
                    text: qsTrId(modelData.id)
                    checked: outfits.kind === modelData.value
                    onClicked: if (outfits.list) outfits.list.typeFilter = modelData.value
                }
            }
            QuarnComboBox {
                objectName: "characterInfoOutfitSource"
                textRole: "text"
                model: outfits.sourceChoices
                onActivated: if (outfits.list) outfits.list.sourceFilter = model[index].value
            }
        }
        GridView {
            objectName: "characterInfoOutfitList"
            width: parent.width
            height: parent.height - 40
            clip: true
            cellWidth: 84
            cellHeight: 96
            model: outfits.list
            delegate: Column {
                width: 80
                Item {
                    objectName: "characterInfoOutfit"
                    width: 64
                    height: 64
                    AppearanceInstanceRenderer {
                        anchors.fill: parent
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [ look ]
                        OutfitAppearanceInstance {
                            id: look
                            typeid: model.outfitID
                            headColor: outfits.list.headColor
                            torsoColor: outfits.list.torsoColor
                            legsColor: outfits.list.legsColor
                            detailColor: outfits.list.detailColor
                            firstAddOn: model.hasFirstAddon
                            secondAddOn: model.hasSecondAddon
                        }
                    }
                    Image {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        visible: model.source === OutfitsMountsSummonSkinsModel.Store
                        source: "/images/icon-quarnstore.png"
                        ToolTip.visible: storeHover.containsMouse
                        ToolTip.text: model.isMount ? qsTrId("charinfo_outfitsmounts_tooltip_storemounts")
                                                    : qsTrId("charinfo_outfitsmounts_tooltip_storeoutfits")
                        MouseArea {
                            id: storeHover
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: outfits.controller.openOutfitDialog(model.outfitID, model.isOutfit, model.isMount,
                            model.isSummonSkin)
                    }
                }
                QuarnText {
                    width: 80
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.name
                }
            }
        }
    }
}
