import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia's bosstiary tab: a name search and the category switches on the left, a page of eight bosses with
// their picture, rarity and grade progress on the right, and the page arrows below. A boss never killed shows
// no name. Nothing is called while "controller" is null.
Item {
    id: page
    objectName: "bosstiaryPage"

    property QtObject controller: null
    readonly property var gradeTexts: [
        { caption: QT_TRID_NOOP("bosstiary_prowess"), tooltip: QT_TRID_NOOP("bosstiary_prowess_explanation_tooltip") },
        { caption: QT_TRID_NOOP("bosstiary_expertise"), tooltip: QT_TRID_NOOP("bosstiary_expertise_explanation_tooltip") },
        { caption: QT_TRID_NOOP("bosstiary_mastery"), tooltip: QT_TRID_NOOP("bosstiary_mastery_explanation_tooltip") } ]

    implicitWidth: 760
    implicitHeight: 480

    // A filter switch bound to one of the controller's flags.
    component FilterSwitch: QuarnMenuOptionCheckBox {
        property string flag
        property string tooltip
        objectName: "bosstiaryFilter_" + flag
        checked: page.controller ? page.controller[flag] : false
        onToggled: if (page.controller) page.controller[flag] = checked
        ToolTip.visible: hovered && tooltip !== ""
        ToolTip.text: tooltip
    }

    Row {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        Column {
            width: 180
            spacing: QuarnStyle.marginRelated

            TextField {
                objectName: "bosstiarySearch"
                width: parent.width
                selectByMouse: true
                placeholderText: qsTrId("type_to_search_placeholder")
                text: page.controller ? page.controller.searchString : ""
                onTextEdited: if (page.controller) page.controller.searchString = text
            }
            QuarnText {
                text: qsTrId("bosstiary_filter_header")
                font.bold: true
            }
            FilterSwitch {
                flag: "showBaneBosses"
                text: qsTrId("bosstiary_bane")
                tooltip: page.controller ? page.controller.baneTooltip : ""
            }
            FilterSwitch {
                flag: "showArchfoeBosses"
                text: qsTrId("bosstiary_archfoe")
                tooltip: page.controller ? page.controller.archfoeTooltip : ""
            }
            FilterSwitch {
                flag: "showNemesisBosses"
                text: qsTrId("bosstiary_nemesis")
                tooltip: page.controller ? page.controller.nemesisTooltip : ""
            }
            FilterSwitch { flag: "showNoKillBosses"; text: qsTrId("bosstiary_no_kills") }
            FilterSwitch { flag: "showFewKillsBosses"; text: qsTrId("bosstiary_few_kills") }
            FilterSwitch {
                flag: "showProwessBosses"
                text: qsTrId(page.gradeTexts[0].caption)
                tooltip: qsTrId(page.gradeTexts[0].tooltip)
            }
            FilterSwitch {
                flag: "showExpertiseBosses"
                text: qsTrId(page.gradeTexts[1].caption)
                tooltip: qsTrId(page.gradeTexts[1].tooltip)
            }
            FilterSwitch {
                flag: "showMasteryBosses"
                text: qsTrId(page.gradeTexts[2].caption)
                tooltip: qsTrId(page.gradeTexts[2].tooltip)
            }
        }

        Column {
            width: parent.width - 180 - parent.spacing
            height: parent.height
            spacing: QuarnStyle.marginRelated

            GridView {
                id: grid
                objectName: "bosstiaryBosses"
                width: parent.width
                height: parent.height - pager.height - parent.spacing
                cellWidth: width / 4
                cellHeight: height / 2
                interactive: false
                model: page.controller ? page.controller.bosses : null
                delegate: Rectangle {
                    objectName: "bosstiaryBoss"
                    width: grid.cellWidth - 4
                    height: grid.cellHeight - 4
                    color: QuarnStyle.panelFillColor
                    border.color: "#606060"

                    Column {
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 4

                        AppearanceInstanceRenderer {
                            objectName: "bosstiaryBossPicture"
                            width: parent.width
                            height: 64
                            center: true
                            shrinkToFit: true
                            property var race: null
                            // A turned page gives the cell another boss: its picture follows the row's race.
                            property int raceId: model.bossRaceId
                            appearanceInstances: race ? [ race ] : []
                            onRaceIdChanged: race = createAppearanceInstanceByRaceID(raceId)
                            Component.onCompleted: race = createAppearanceInstanceByRaceID(raceId)
                        }
                        QuarnText {
                            objectName: "bosstiaryBossName"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.kills === 0 ? qsTrId("bosstiary_unknown_boss_name")
                                : model.name !== "" ? model.name : qsTrId("dummy_unknown")
                        }
                        Image {
                            objectName: "bosstiaryBossRarity"
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: model.bossRaritySource
                            MouseArea {
                                id: rarityHover
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                            ToolTip.visible: rarityHover.containsMouse
                            ToolTip.text: model.bossRarityTooltip
                        }
                        BosstiaryUnlockProgress {
                            anchors.horizontalCenter: parent.horizontalCenter
                            kills: model.kills
                            killsForProwess: model.killsForProwess
                            killsForExpertise: model.killsForExpertise
                            killsForMastery: model.killsForMastery
                        }
                    }
                }
            }

            Row {
                id: pager
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: QuarnStyle.marginRelated
                readonly property int current: page.controller ? page.controller.currentPage : 1
                readonly property int total: page.controller ? page.controller.numberOfPages : 1

                QuarnIconButton {
                    objectName: "bosstiaryPreviousPage"
                    enabled: pager.current > 1
                    iconSource: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                    rotation: 180
                    onClicked: if (page.controller) page.controller.requestPreviousPage()
                }
                QuarnText {
                    objectName: "bosstiaryPageText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("count_slash_total").arg(pager.current).arg(pager.total)
                }
                QuarnIconButton {
                    objectName: "bosstiaryNextPage"
                    enabled: pager.current < pager.total
                    iconSource: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                    onClicked: if (page.controller) page.controller.requestNextPage()
                }
            }
        }
    }
}
