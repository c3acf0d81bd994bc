import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Recent deaths or recent kills, a page of them: when, the server's description (plain text: it comes from the
// server) and for kills their kind, with the paging buttons below.
Item {
    id: results
    objectName: "characterInfoBattleResults"
    property QtObject controller: null
    property bool showKills: false
    readonly property var entries: controller ? (showKills ? controller.characterKills : controller.characterDeaths) : []

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnText {
                width: 140
                font.bold: true
                text: qsTrId("charinfo_datetime_header")
            }
            QuarnText {
                font.bold: true
                text: results.showKills ? qsTrId("charinfo_killdescription_header")
                                        : qsTrId("charinfo_deathdescription_header")
            }
        }
        ListView {
            width: parent.width
            height: parent.height - 60
            clip: true
            model: results.entries
            delegate: Row {
                spacing: QuarnStyle.marginRelated
                QuarnText {
                    width: 140
                    text: modelData.timestamp
                }
                QuarnText {
                    objectName: "characterInfoBattleDescription"
                    width: results.width - 150 - (results.showKills ? 110 : 0)
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: modelData.description
                }
                QuarnText {
                    visible: results.showKills
                    width: 100
                    text: results.showKills ? modelData.unjustified : ""
                }
            }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "characterInfoPreviousPage"
                text: qsTrId("charinfo_pagination_previous")
                enabled: results.controller !== null && results.controller.currentPage > 1
                onClicked: results.controller.previousPaginatedPage()
            }
            QuarnText {
                objectName: "characterInfoPageText"
                anchors.verticalCenter: parent.verticalCenter
                text: results.controller ? qsTrId("charinfo_pagination_text").arg(results.controller.currentPage)
                                                .arg(results.controller.numberOfPages) : ""
            }
            QuarnButton {
                objectName: "characterInfoNextPage"
                text: qsTrId("charinfo_pagination_next")
                enabled: results.controller !== null && results.controller.currentPage < results.controller.numberOfPages
                onClicked: results.controller.nextPaginatedPage()
            }
        }
    }
}
