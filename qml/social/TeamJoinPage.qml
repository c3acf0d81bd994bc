import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The join-a-team tab of the social dialog: the filters, the listed teams and the join or leave button of the
// selected team.
Item {
    id: page
    objectName: "teamJoinPage"
    property QtObject controller: null
    readonly property QtObject teams: controller ? controller.teamsList : null
    readonly property int searchDelay: 300
    // The teams table's columns, shared by its header and its rows: after the activity, the level range, size,
    // vocations, start time and leader; the activity takes the width the others, the status icon and the row's
    // button leave, so that the whole row lies inside the page.
    readonly property var fixedColumnWidths: [ 70, 50, 150, 90, 130 ]
    readonly property int statusWidth: 12
    readonly property int buttonWidth: 18
    readonly property var columnWidths: {
        var taken = statusWidth + buttonWidth + (fixedColumnWidths.length + 2) * QuarnStyle.marginRelated;
        for (var i = 0; i < fixedColumnWidths.length; ++i)
            taken += fixedColumnWidths[i];
        return [ Math.max(80, width - taken) ].concat(fixedColumnWidths);
    }

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        QuarnFrame2PixelUpFilledWithCaption {
            id: filterFrame
            objectName: "teamJoinFilterFrame"
            width: parent.width
            // As high as its filters, which wrap to the frame's width.
            height: QuarnStyle.captionBarHeight + filters.height + 2 * QuarnStyle.marginRelated
            caption: qsTrId("teamfinder_filter_teams")
            enabled: page.teams !== null

            Flow {
                id: filters
                x: QuarnStyle.marginRelated
                y: QuarnStyle.marginRelated
                width: parent.width - 2 * QuarnStyle.marginRelated
                spacing: 3 * QuarnStyle.marginRelated

                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnText { text: qsTrId("level"); anchors.verticalCenter: parent.verticalCenter }
                    TextField {
                        objectName: "teamJoinFilterLevel"
                        width: 50
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                        text: page.teams ? page.teams.filterLevel : ""
                        onTextChanged: if (page.teams) page.teams.filterLevel = text
                    }
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    Repeater {
                        model: [ { property: "knightWanted", id: QT_TRID_NOOP("knight") },
                                 { property: "paladinWanted", id: QT_TRID_NOOP("paladin") },
                                 { property: "sorcererWanted", id: QT_TRID_NOOP("sorcerer") },
                                 { property: "druidWanted", id: QT_TRID_NOOP("druid") } ]
                        delegate: CheckBox {
                            objectName: "teamJoinFilter_" + modelData.property
                            text: qsTrId(modelData.id)
                            checked: page.teams ? page.teams[modelData.property] : false
                            onToggled: page.teams[modelData.property] = checked
                        }
                    }
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnText { text: qsTrId("teamfinder_activity_type"); anchors.verticalCenter: parent.verticalCenter }
                    Repeater {
                        model: [ { property: "showBosses", id: QT_TRID_NOOP("teamfinder_activty_boss") },
                                 { property: "showHunts", id: QT_TRID_NOOP("teamfinder_activty_hunt") },
                                 { property: "showQuests", id: QT_TRID_NOOP("teamfinder_activty_quest") },
                                 { property: "showOther", id: QT_TRID_NOOP("teamfinder_activty_other") } ]
                        delegate: CheckBox {
                            objectName: "teamJoinFilter_" + modelData.property
                            text: qsTrId(modelData.id)
                            checked: page.teams ? page.teams[modelData.property] : true
                            onToggled: page.teams[modelData.property] = checked
                        }
                    }
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnText { text: qsTrId("teamfinder_team_size"); anchors.verticalCenter: parent.verticalCenter }
                    TextField {
                        objectName: "teamJoinFilterMinTeamSize"
                        width: 40
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                        text: page.teams ? page.teams.minTeamSize : ""
                        onTextChanged: if (page.teams) page.teams.minTeamSize = text
                    }
                    QuarnText { text: "-"; anchors.verticalCenter: parent.verticalCenter }
                    TextField {
                        objectName: "teamJoinFilterMaxTeamSize"
                        width: 40
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                        text: page.teams ? page.teams.maxTeamSize : ""
                        onTextChanged: if (page.teams) page.teams.maxTeamSize = text
                    }
                }
                Row {
                    id: startTimeRow
                    spacing: QuarnStyle.marginRelated
                    readonly property QtObject startTime: page.teams ? page.teams.startTimeManager : null
                    QuarnText { text: qsTrId("teamfinder_start_time"); anchors.verticalCenter: parent.verticalCenter }
                    CheckBox {
                        objectName: "teamJoinFilterStartImmediately"
                        text: qsTrId("teamfinder_start_time_immediately")
                        checked: startTimeRow.startTime ? startTimeRow.startTime.startImmediately : false
                        onToggled: startTimeRow.startTime.startImmediately = checked
                    }
                    SpinBox {
                        id: joinHour
                        objectName: "teamJoinFilterHour"
                        width: 100
                        enabled: startTimeRow.startTime !== null && !startTimeRow.startTime.startImmediately
                        from: -1
                        to: 23
                        value: startTimeRow.startTime ? startTimeRow.startTime.hour : -1
                        // -1: no time picked yet.
                        textFromValue: function(value) { return value < 0 ? "--" : ("0" + value).slice(-2); }
                        onValueModified: joinTimePicked.restart()
                    }
                    SpinBox {
                        id: joinMinute
                        objectName: "teamJoinFilterMinute"
                        width: 100
                        enabled: joinHour.enabled
                        from: -1
                        to: 59
                        value: startTimeRow.startTime ? startTimeRow.startTime.minute : -1
                        textFromValue: joinHour.textFromValue
                        onValueModified: joinTimePicked.restart()
                    }
                    Timer {
                        id: joinTimePicked
                        interval: page.searchDelay
                        onTriggered: startTimeRow.startTime.setTime(joinHour.value, joinMinute.value)
                    }
                    QuarnText {
                        objectName: "teamJoinFilterTimeText"
                        anchors.verticalCenter: parent.verticalCenter
                        // The server's time only beside a picked time: both name a missing one alike.
                        text: !startTimeRow.startTime ? "" : startTimeRow.startTime.hour < 0
                            ? startTimeRow.startTime.localDateString
                            : startTimeRow.startTime.localDateString + " (" + startTimeRow.startTime.serverTimeString + ")"
                    }
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnText { text: qsTrId("teamfinder_start_time_offest_prefix"); anchors.verticalCenter: parent.verticalCenter }
                    QuarnComboBox {
                        objectName: "teamJoinFilterJitter"
                        readonly property var minutes: [ 0, 15, 30, 60, 120, 180, 360, 720 ]
                        width: 80
                        model: [ "0min", "15min", "30min", "1h", "2h", "3h", "6h", "12h" ]
                        currentIndex: page.teams ? Math.max(0, minutes.indexOf(page.teams.jitterTime)) : 0
                        onActivated: page.teams.jitterTime = minutes[index]
                    }
                    QuarnText { text: qsTrId("teamfinder_start_time_offest_sufix"); anchors.verticalCenter: parent.verticalCenter }
                }
                // Searches the activity, the team's name and its leader.
                TextField {
                    objectName: "teamJoinFilterName"
                    width: 200
                    selectByMouse: true
                    placeholderText: qsTrId("type_to_search_placeholder")
                    text: page.teams ? page.teams.nameFilter : ""
                    onTextChanged: if (page.teams) page.teams.nameFilter = text
                }
            }
        }

        Row {
            id: columnHeader
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: [ QT_TRID_NOOP("teamfinder_activity"), QT_TRID_NOOP("level"), QT_TRID_NOOP("teamfinder_size"),
                         QT_TRID_NOOP("teamfinder_vocations"), QT_TRID_NOOP("teamfinder_start_time"),
                         QT_TRID_NOOP("teamfinder_leader") ]
                delegate: QuarnText {
                    objectName: "teamJoinColumnHeader"
                    width: page.columnWidths[index]
                    elide: Text.ElideRight
                    font.bold: true
                    text: qsTrId(modelData)
                }
            }
        }

        ListView {
            id: teamsView
            objectName: "teamJoinTeamsList"
            width: parent.width
            // What the filters, the header and the notices below leave of the page.
            height: page.height - filterFrame.height - columnHeader.height - 4 * QuarnStyle.marginRelated - 40
            clip: true
            model: page.teams
            currentIndex: -1
            // The selected team by its id: the list re-sorts and re-filters while it is open, making its rows anew,
            // and a row number would then name another team.
            property var selectedTeamId: null
            QuarnRowPressArea {
                list: teamsView
                onRowClicked: if (shown !== null) teamsView.selectedTeamId = shown
            }
            delegate: Item {
                id: teamRow
                width: teamsView.width
                height: 22
                // Without map data the rows have no id, and none is selected.
                readonly property bool selected: model.teamId !== undefined
                    && teamsView.selectedTeamId === model.teamId
                readonly property var rowShows: model.teamId
                Rectangle {
                    anchors.fill: parent
                    color: QuarnStyle.buttonHoveredColor
                    visible: teamRow.selected
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: QuarnStyle.marginRelated
                    QuarnText {
                        objectName: "teamJoinActivity"
                        width: page.columnWidths[0]
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.typeName + " " + model.name
                    }
                    QuarnText { width: page.columnWidths[1]; elide: Text.ElideRight; text: model.levelRange }
                    QuarnText { width: page.columnWidths[2]; elide: Text.ElideRight; text: model.teamSizeString }
                    QuarnText { width: page.columnWidths[3]; elide: Text.ElideRight; text: model.vocationString }
                    QuarnText {
                        width: page.columnWidths[4]
                        elide: Text.ElideRight
                        text: model.startTimeString
                        TooltipArea {
                            anchors.fill: parent
                            delegate: Component { TooltipTemplate { text: model.startTimeDetailString } }
                        }
                    }
                    Row {
                        id: leaderCell
                        width: page.columnWidths[5]
                        spacing: 2
                        Image { id: leaderIcon; source: "/images/icon-leader.png"; visible: model.isLeader }
                        QuarnText {
                            objectName: "teamJoinLeader"
                            width: leaderCell.width - (leaderIcon.visible ? leaderIcon.width + leaderCell.spacing : 0)
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.leaderName
                        }
                    }
                    QuarnTeamFinderStatus { width: page.statusWidth; status: model.status }
                    QuarnIconButton {
                        objectName: "teamJoinEditButton"
                        width: page.buttonWidth
                        height: page.buttonWidth
                        visible: teamRow.selected && !model.isLeader
                            && model.status !== QuarnEnums.TeamFinderStatusRejected
                        iconSource: "/images/icon-edit.png"
                        ToolTip.text: qsTrId("teamfinder_join_leave_tooltip")
                        onClicked: page.controller.onJoinLeaveTeamClicked(model.teamId, model.status)
                    }
                }
            }
        }

        QuarnText {
            objectName: "teamJoinNoTeams"
            visible: page.teams !== null && page.teams.numberOfTeams === 0
            text: qsTrId(page.controller && page.controller.hasPremium ? "teamfinder_no_teams" : "teamfinder_no_teams_no_premium")
        }

        Row {
            spacing: QuarnStyle.marginRelated
            visible: page.controller !== null && !page.controller.hasPremium
            QuarnText { text: qsTrId("teamfinder_premium_required"); anchors.verticalCenter: parent.verticalCenter }
            QuarnButton {
                objectName: "teamJoinGetPremium"
                text: qsTrId("get_premium")
                onClicked: page.controller.getPremiumClicked()
            }
        }
    }
}
