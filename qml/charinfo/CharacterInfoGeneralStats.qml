import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The general statistics: the character's values, its skills and, where the account allows, its account.
Item {
    id: stats
    objectName: "characterInfoGeneralStats"
    property QtObject controller: null
    readonly property QtObject account: controller ? controller.accountInfos : null

    // The two columns share the page's width, whatever the menu beside it leaves.
    Row {
        id: columns
        anchors.fill: parent
        spacing: 2 * QuarnStyle.marginRelated
        readonly property real columnWidth: Math.floor((width - spacing) / 2)
        Column {
            width: columns.columnWidth
            Repeater {
                model: stats.controller ? stats.controller.characterStatsFirstBlock : []
                delegate: SkillWidgetEntry {
                    objectName: "characterInfoFirstBlockRow"
                    width: columns.columnWidth
                    entry: modelData
                    onStoreButtonClicked: stats.controller.openStoreWithXpBoostCategory()
                }
            }
        }
        Column {
            width: columns.columnWidth
            spacing: 2
            QuarnText {
                text: qsTrId("charinfo_skills_header")
                font.bold: true
            }
            Repeater {
                model: stats.controller ? stats.controller.characterStatsSecondBlock : []
                delegate: SkillWidgetEntry {
                    objectName: "characterInfoSecondBlockRow"
                    width: columns.columnWidth
                    entry: modelData
                }
            }
            Column {
                objectName: "characterInfoAccount"
                visible: stats.account !== null && stats.account.canShowAccountInfos
                spacing: 2
                QuarnText {
                    text: qsTrId("charinfo_account_status") + " " + (stats.account && stats.account.isPremium
                        ? qsTrId("charinfo_account_status_premium") : qsTrId("charinfo_account_status_free"))
                }
                QuarnText {
                    text: qsTrId("charinfo_account_onlinestatus") + " " + (stats.account && stats.account.isOnline
                        ? qsTrId("charinfo_account_online") : qsTrId("charinfo_account_offline"))
                }
                QuarnText {
                    textFormat: Text.PlainText
                    text: qsTrId("charinfo_loyaltytitle") + " " + (stats.account && stats.account.loyaltyTitle !== ""
                        ? stats.account.loyaltyTitle : qsTrId("charinfo_no_loyaltytitle"))
                }
                QuarnText {
                    text: qsTrId("charinfo_badges_header")
                    font.bold: true
                }
                Flow {
                    width: columns.columnWidth
                    spacing: 2
                    Repeater {
                        model: stats.account ? stats.account.accountBadges : null
                        delegate: Image {
                            source: model.badgeIcon
                            ToolTip.visible: badgeHover.containsMouse
                            ToolTip.text: model.badgeName
                            MouseArea {
                                id: badgeHover
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                        }
                    }
                }
            }
        }
    }
}
