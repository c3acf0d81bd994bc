import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tournament playtime left today and in the whole tournament, in a corner of the map pane on tournament worlds.
// Only the limits the tournament sets are shown; a limit with less than a quarter of an hour left turns to the
// warning colour, and a mark tells when the playtime runs down only while the battle sign is on.
Item {
    id: indicator

    // Written by the controller.
    property QtObject controller: null
    readonly property int warningSeconds: 15 * 60
    readonly property int playtimeType: controller ? controller.tournamentPlaytimeType
        : QuarnEnums.TournamentPlaytimeTypeDailyOnly
    readonly property bool showsDaily: playtimeType !== QuarnEnums.TournamentPlaytimeTypeEntireOnly
    readonly property bool showsEntire: playtimeType !== QuarnEnums.TournamentPlaytimeTypeDailyOnly

    visible: controller ? controller.visible : false
    implicitWidth: content.implicitWidth + 8
    implicitHeight: content.implicitHeight + 4
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        color: "#a0000000"
        radius: 2
    }

    Column {
        id: content
        x: 4
        y: 2
        spacing: 2

        Repeater {
            model: [
                { name: "Daily", shown: indicator.showsDaily, caption: QT_TRID_NOOP("daily_remaining_tournament_playtime_short"),
                  seconds: indicator.controller ? indicator.controller.remainingDailySeconds : 0 },
                { name: "Entire", shown: indicator.showsEntire, caption: QT_TRID_NOOP("entire_remaining_tournament_playtime_short"),
                  seconds: indicator.controller ? indicator.controller.remainingEntireSeconds : 0 }
            ]
            delegate: QuarnText {
                objectName: "tournamentPlaytime" + modelData.name
                visible: modelData.shown
                color: modelData.seconds < indicator.warningSeconds ? QuarnStyle.red1 : QuarnStyle.textColor
                text: qsTrId("tournament_playtime_indicator_line").arg(qsTrId(modelData.caption))
                    .arg(TextHelper.formatSecondsToShortHoursMinutesSecondsTimeString(Math.max(0, modelData.seconds)))
            }
        }
        QuarnText {
            objectName: "tournamentPlaytimeBattleSign"
            visible: indicator.controller ? indicator.controller.playtimeReductionOnActiveBattleSign : false
            text: qsTrId("tournament_playtime_indicator_battle_sign_only")
        }
    }
}
