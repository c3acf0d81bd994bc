import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character information page: the character box (name, level and vocation, outfit), the category menu and the
// page of the chosen category. Nothing is called while "controller" is null.
Item {
    id: page
    objectName: "characterInfoPage"

    property QtObject controller: null
    readonly property QtObject baseInfo: controller ? controller.characterBaseInfo : null
    readonly property int category: controller ? controller.dialogCategory : CharacterInfoDialogController.GeneralStats

    implicitWidth: 760
    implicitHeight: 480

    readonly property var menuEntries: [
        { caption: QT_TRID_NOOP("charinfo_generalstats"), icon: "/images/icon-character-generalstats.png",
          category: CharacterInfoDialogController.StatsMainMenu, indent: 0 },
        { caption: QT_TRID_NOOP("charinfo_overview"), icon: "/images/icon-character-generalstats-overview.png",
          category: CharacterInfoDialogController.GeneralStats, indent: 1 },
        { caption: QT_TRID_NOOP("charinfo_combatstats"), icon: "/images/icon-character-generalstats-combatstats.png",
          category: CharacterInfoDialogController.CombatStats, indent: 1 },
        { caption: QT_TRID_NOOP("charinfo_battleresults"), icon: "/images/icon-character-battleresults.png",
          category: CharacterInfoDialogController.BattleMainMenu, indent: 0 },
        { caption: QT_TRID_NOOP("charinfo_recentdeaths"), icon: "/images/icon-character-battleresults-recentdeaths.png",
          category: CharacterInfoDialogController.Deaths, indent: 1 },
        { caption: QT_TRID_NOOP("charinfo_recentkills"), icon: "/images/icon-character-battleresults-recentpvpkills.png",
          category: CharacterInfoDialogController.Kills, indent: 1 },
        { caption: QT_TRID_NOOP("charinfo_achievements"), icon: "/images/icon-character-achievement.png",
          category: CharacterInfoDialogController.Achievements, indent: 0 },
        { caption: QT_TRID_NOOP("charinfo_itemsummary"), icon: "/images/icon-character-items.png",
          category: CharacterInfoDialogController.Items, indent: 0 },
        { caption: QT_TRID_NOOP("charinfo_outfitmountsummonskinssummary"), icon: "/images/icon-character-outfitsmounts.png",
          category: CharacterInfoDialogController.OutfitsMountsSummonSkins, indent: 0 },
        { caption: QT_TRID_NOOP("charinfo_storesummary"), icon: "/images/icon-character-store.png",
          category: CharacterInfoDialogController.StorePurchases, indent: 0 },
        { caption: QT_TRID_NOOP("charinfo_titels"), icon: "/images/icon-character-titles.png",
          category: CharacterInfoDialogController.Titles, indent: 0 }
    ]

    function pageOf(category) {
        switch (category) {
        case CharacterInfoDialogController.CombatStats: return "qrc:/qml/CharacterInfoCombatStats.qml"
        case CharacterInfoDialogController.Deaths:
        case CharacterInfoDialogController.Kills: return "qrc:/qml/CharacterInfoBattleResults.qml"
        case CharacterInfoDialogController.Achievements: return "qrc:/qml/CharacterInfoAchievements.qml"
        case CharacterInfoDialogController.Items: return "qrc:/qml/CharacterInfoItems.qml"
        case CharacterInfoDialogController.OutfitsMountsSummonSkins: return "qrc:/qml/CharacterInfoOutfits.qml"
        case CharacterInfoDialogController.StorePurchases: return "qrc:/qml/CharacterInfoStorePurchases.qml"
        case CharacterInfoDialogController.InspectCharacter: return "qrc:/qml/CharacterInfoInspection.qml"
        case CharacterInfoDialogController.Titles: return "qrc:/qml/CharacterInfoTitles.qml"
        }
        return "qrc:/qml/CharacterInfoGeneralStats.qml"
    }

    FontMetrics {
        id: menuMetrics
        font: QuarnStyle.defaultTextFont
    }

    // The menu is as wide as its longest caption needs, beside its icon and indent, so that every caption reads whole.
    Column {
        id: side
        width: {
            let widest = 0;
            for (const entry of page.menuEntries)
                widest = Math.max(widest, menuMetrics.advanceWidth(qsTrId(entry.caption)) + entry.indent * 12);
            return Math.max(180, Math.ceil(widest) + 22 + 4 * QuarnStyle.marginRelated + 4);
        }
        height: parent.height
        spacing: QuarnStyle.marginRelated

        QuarnFrame1PixelDown {
            objectName: "characterInfoBox"
            width: parent.width
            height: 150
            Column {
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated
                spacing: 2
                QuarnText {
                    objectName: "characterInfoName"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.bold: true
                    text: page.baseInfo ? page.baseInfo.name : qsTrId("charinfo_character_loading")
                }
                QuarnText {
                    objectName: "characterInfoLevel"
                    visible: page.baseInfo !== null
                    width: parent.width
                    elide: Text.ElideRight
                    text: page.baseInfo ? qsTrId("charinfo_level").arg(page.baseInfo.level).arg(page.baseInfo.vocation)
                                        : ""
                }
                Item {
                    objectName: "characterInfoLook"
                    width: parent.width
                    height: 96
                    AppearanceInstanceRenderer {
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        center: true
                        shrinkToFit: true
                        visible: page.baseInfo !== null && page.baseInfo.outfitID !== 0
                        appearanceInstances: visible ? [ look ] : []
                        OutfitAppearanceInstance {
                            id: look
                            typeid: page.baseInfo ? page.baseInfo.outfitID : 0
                            headColor: page.baseInfo ? page.baseInfo.headColor : "black"
                            torsoColor: page.baseInfo ? page.baseInfo.torsoColor : "black"
                            legsColor: page.baseInfo ? page.baseInfo.legsColor : "black"
                            detailColor: page.baseInfo ? page.baseInfo.detailColor : "black"
                            firstAddOn: page.baseInfo ? page.baseInfo.firstAddon : false
                            secondAddOn: page.baseInfo ? page.baseInfo.secondAddon : false
                        }
                    }
                    Image {
                        anchors.centerIn: parent
                        visible: page.baseInfo === null || page.baseInfo.outfitID === 0
                        source: "/images/unknownoutfit.png"
                    }
                }
            }
        }

        Repeater {
            model: page.menuEntries
            delegate: Row {
                x: modelData.indent * 12
                spacing: 2
                Image {
                    width: 20
                    height: 20
                    source: modelData.icon
                }
                QuarnButton {
                    objectName: "characterInfoMenu" + modelData.category
                    width: side.width - modelData.indent * 12 - 22
                    height: 22
                    text: qsTrId(modelData.caption)
                    checked: page.category === modelData.category
                    onClicked: if (page.controller) page.controller.setDialogCategory(modelData.category)
                }
            }
        }
    }

    Item {
        id: content
        anchors.left: side.right
        anchors.leftMargin: QuarnStyle.marginRelated
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Loader {
            id: categoryPage
            objectName: "characterInfoCategory"
            anchors.fill: parent
            visible: !loadingText.visible
            source: page.pageOf(page.category)
            onLoaded: {
                item.controller = Qt.binding(function() { return page.controller; });
                if (item.hasOwnProperty("showKills"))
                    item.showKills = Qt.binding(function() {
                        return page.category === CharacterInfoDialogController.Kills;
                    });
            }
        }
        QuarnText {
            id: loadingText
            objectName: "characterInfoLoading"
            anchors.centerIn: parent
            visible: page.controller === null || page.controller.dataIsLoading
            text: qsTrId("charinfo_data_loading")
        }
    }
}
