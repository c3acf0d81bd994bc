import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The assemble-a-team tab of the social dialog: the team's settings on the left; on the right the activities to list
// the team for, and once it is listed the team with its members and applicants.
Item {
    id: page
    objectName: "teamAssemblePage"
    property QtObject controller: null
    readonly property QtObject settings: controller ? controller.teamSettings : null
    readonly property QtObject activities: controller ? controller.activityList : null
    readonly property QtObject members: controller ? controller.teamMembers : null
    readonly property bool premium: controller !== null && controller.hasPremium
    readonly property bool assembled: controller !== null && controller.assemblyStarted
    readonly property int searchDelay: 300

    // The leader's level shared fairly: members from two thirds to three halves of the highest level share.
    function setSharedExperienceLevelRange() {
        if (!controller)
            return
        const maximum = Math.floor(controller.getLeaderlevel() * 6 / 5)
        maxLevelField.text = maximum.toString()
        minLevelField.text = Math.floor(maximum * 2 / 3).toString()
    }

    // Each write makes the fields show the settings again: every field is read before the first write, so that
    // what the player typed or ticked after it is not lost.
    function copyFieldsToSettings() {
        const typed = {
            minLevel: minLevelField.text, maxLevel: maxLevelField.text, druidNeeded: druidBox.checked,
            knightNeeded: knightBox.checked, paladinNeeded: paladinBox.checked, sorcererNeeded: sorcererBox.checked,
            teamSize: teamSizeField.text, freeSlots: freeSlotsField.text, includeParty: includePartyBox.checked
        }
        for (const name in typed)
            settings[name] = typed[name]
    }

    Row {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        Column {
            width: parent.width / 2 - QuarnStyle.marginRelated
            height: parent.height
            spacing: QuarnStyle.marginRelated

            QuarnFrame2PixelUpFilledWithCaption {
                id: settingsFrame
                objectName: "teamAssembleSettingsFrame"
                width: parent.width
                // As high as its settings, whose rows wrap to the frame's width.
                height: QuarnStyle.captionBarHeight + settingsColumn.height + 2 * QuarnStyle.marginRelated
                caption: qsTrId("teamfinder_team_settings")
                Column {
                    id: settingsColumn
                    x: QuarnStyle.marginRelated
                    y: QuarnStyle.marginRelated
                    width: parent.width - 2 * QuarnStyle.marginRelated
                    spacing: QuarnStyle.marginRelated
                    Row {
                        spacing: QuarnStyle.marginRelated
                        QuarnText { text: qsTrId("teamfinder_level_range"); anchors.verticalCenter: parent.verticalCenter }
                        TextField {
                            id: minLevelField
                            objectName: "teamAssembleMinLevel"
                            width: 50
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                            text: page.settings ? page.settings.minLevel : ""
                        }
                        TextField {
                            id: maxLevelField
                            objectName: "teamAssembleMaxLevel"
                            width: 50
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                            text: page.settings ? page.settings.maxLevel : ""
                        }
                        QuarnIconButton {
                            objectName: "teamAssembleSharedExperienceButton"
                            iconSource: "image://creaturestateflags-party/5"
                            onClicked: page.setSharedExperienceLevelRange()
                            TooltipArea {
                                anchors.fill: parent
                                delegate: Component { TooltipTemplate { text: qsTrId("teamfidner_set_shared_xp_level_range") } }
                            }
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: QuarnStyle.marginRelated
                        QuarnText { text: qsTrId("teamfinder_vocations"); height: knightBox.height; verticalAlignment: Text.AlignVCenter }
                        CheckBox { id: knightBox; text: qsTrId("knight"); checked: page.settings ? page.settings.knightNeeded : true }
                        CheckBox { id: paladinBox; text: qsTrId("paladin"); checked: page.settings ? page.settings.paladinNeeded : true }
                        CheckBox { id: sorcererBox; text: qsTrId("sorcerer"); checked: page.settings ? page.settings.sorcererNeeded : true }
                        CheckBox { id: druidBox; text: qsTrId("druid"); checked: page.settings ? page.settings.druidNeeded : true }
                    }
                    Row {
                        spacing: QuarnStyle.marginRelated
                        QuarnText { text: qsTrId("teamfinder_team_size"); anchors.verticalCenter: parent.verticalCenter }
                        TextField {
                            id: teamSizeField
                            objectName: "teamAssembleTeamSize"
                            width: 40
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                            text: page.settings ? page.settings.teamSize : ""
                        }
                        QuarnText { text: qsTrId("teamfinder_free_slots"); anchors.verticalCenter: parent.verticalCenter }
                        TextField {
                            id: freeSlotsField
                            objectName: "teamAssembleFreeSlots"
                            width: 40
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                            text: page.settings ? page.settings.freeSlots : ""
                        }
                    }
                    Flow {
                        id: assembleStartTime
                        width: parent.width
                        spacing: QuarnStyle.marginRelated
                        readonly property QtObject startTime: page.settings ? page.settings.startTimeManager : null
                        QuarnText { text: qsTrId("teamfinder_start_time"); height: assembleHour.height; verticalAlignment: Text.AlignVCenter }
                        CheckBox {
                            objectName: "teamAssembleStartImmediately"
                            text: qsTrId("teamfinder_start_time_immediately")
                            checked: assembleStartTime.startTime ? assembleStartTime.startTime.startImmediately : true
                            onToggled: assembleStartTime.startTime.startImmediately = checked
                        }
                        SpinBox {
                            id: assembleHour
                            objectName: "teamAssembleHour"
                            width: 100
                            enabled: assembleStartTime.startTime !== null && !assembleStartTime.startTime.startImmediately
                            from: -1
                            to: 23
                            value: assembleStartTime.startTime ? assembleStartTime.startTime.hour : -1
                            // -1: no time picked yet.
                            textFromValue: function(value) { return value < 0 ? "--" : ("0" + value).slice(-2); }
                            onValueModified: assembleTimePicked.restart()
                        }
                        SpinBox {
                            id: assembleMinute
                            objectName: "teamAssembleMinute"
                            width: 100
                            enabled: assembleHour.enabled
                            from: -1
                            to: 59
                            value: assembleStartTime.startTime ? assembleStartTime.startTime.minute : -1
                            textFromValue: assembleHour.textFromValue
                            onValueModified: assembleTimePicked.restart()
                        }
                        Timer {
                            id: assembleTimePicked
                            interval: page.searchDelay
                            onTriggered: assembleStartTime.startTime.setTime(assembleHour.value, assembleMinute.value)
                        }
                        QuarnText {
                            objectName: "teamAssembleTimeText"
                            height: assembleHour.height
                            verticalAlignment: Text.AlignVCenter
                            // The server's time only beside a picked time: both name a missing one alike.
                            text: !assembleStartTime.startTime ? "" : assembleStartTime.startTime.hour < 0
                                ? assembleStartTime.startTime.localDateString
                                : assembleStartTime.startTime.localDateString + " ("
                                    + assembleStartTime.startTime.serverTimeString + ")"
                        }
                    }
                }
            }

            CheckBox {
                id: includePartyBox
                objectName: "teamAssembleIncludeParty"
                text: qsTrId("teamfinder_include_party")
                enabled: page.controller !== null && page.controller.isInParty
                checked: enabled && page.settings !== null && page.settings.includeParty
            }

            Row {
                spacing: QuarnStyle.marginRelated
                QuarnButton {
                    objectName: "teamAssembleStartButton"
                    text: qsTrId("teamfinder_start_team")
                    visible: page.premium && !page.assembled
                    enabled: activitiesView.currentIndex !== -1
                    onClicked: {
                        page.copyFieldsToSettings()
                        page.controller.onStartAssembleTeamClicked(activitiesView.currentIndex)
                    }
                }
                QuarnButton {
                    objectName: "teamAssembleUpdateButton"
                    text: qsTrId("teamfinder_upate_team_settings")
                    visible: page.premium && page.assembled
                    onClicked: {
                        page.copyFieldsToSettings()
                        page.controller.onUpdateTeamSettingsClicked()
                    }
                }
                QuarnButton {
                    objectName: "teamAssembleUnlistButton"
                    text: qsTrId("teamfinder_unlist_team")
                    visible: page.assembled
                    onClicked: page.controller.onUnlistTeamClicked()
                }
            }
            Row {
                spacing: QuarnStyle.marginRelated
                visible: page.controller !== null && !page.premium
                QuarnText { text: qsTrId("teamfinder_premium_required"); anchors.verticalCenter: parent.verticalCenter }
                QuarnButton {
                    objectName: "teamAssembleGetPremium"
                    text: qsTrId("get_premium")
                    onClicked: page.controller.getPremiumClicked()
                }
            }
            QuarnText {
                objectName: "teamAssembleInfo"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTrId("teamfinder_assembleteam_info")
            }
        }

        QuarnFrame2PixelUpFilledWithCaption {
            objectName: "teamAssembleTeamFrame"
            width: parent.width / 2
            height: parent.height
            caption: qsTrId("teamfinder_team")

            // Before a team is listed, the frame offers the activities to list it for.
            Column {
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated
                anchors.topMargin: QuarnStyle.captionBarHeight + QuarnStyle.marginRelated
                spacing: QuarnStyle.marginRelated
                visible: !page.assembled
                QuarnText {
                    id: noTeam
                    objectName: "teamAssembleNoTeam"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTrId("teamfinder_no_team")
                }
                Flow {
                    id: activityFilter
                    width: parent.width
                    spacing: QuarnStyle.marginRelated
                    QuarnText { text: qsTrId("teamfinder_activity_type"); height: knightBox.height; verticalAlignment: Text.AlignVCenter }
                    Repeater {
                        model: [ { property: "showBosses", id: QT_TRID_NOOP("teamfinder_activty_boss") },
                                 { property: "showHunts", id: QT_TRID_NOOP("teamfinder_activty_hunt") },
                                 { property: "showQuests", id: QT_TRID_NOOP("teamfinder_activty_quest") },
                                 { property: "showOther", id: QT_TRID_NOOP("teamfinder_activty_other") } ]
                        delegate: CheckBox {
                            text: qsTrId(modelData.id)
                            checked: page.activities ? page.activities[modelData.property] : true
                            onToggled: page.activities[modelData.property] = checked
                        }
                    }
                    TextField {
                        objectName: "teamAssembleActivityFilter"
                        width: 150
                        onTextChanged: if (page.activities) page.activities.nameFilter = text
                    }
                }

                ListView {
                    id: activitiesView
                    objectName: "teamAssembleActivities"
                    width: parent.width
                    // What the notice and the activity filter above leave of the frame.
                    height: Math.max(60, parent.height - noTeam.height - activityFilter.height - 2 * parent.spacing)
                    clip: true
                    model: page.activities
                    currentIndex: -1
                    delegate: Item {
                        width: activitiesView.width
                        height: 20
                        Rectangle {
                            anchors.fill: parent
                            color: QuarnStyle.buttonHoveredColor
                            visible: activitiesView.currentIndex === index
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: QuarnStyle.marginRelated
                            QuarnText { width: 80; text: model.typeName }
                            QuarnText { textFormat: Text.PlainText; text: model.alias === "" ? model.name : model.name + " (" + model.alias + ")" }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: activitiesView.currentIndex = index
                        }
                    }
                }
            }
            Column {
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated
                anchors.topMargin: QuarnStyle.captionBarHeight + QuarnStyle.marginRelated
                spacing: QuarnStyle.marginRelated
                visible: page.assembled
                QuarnText {
                    objectName: "teamAssembleActivityName"
                    font.bold: true
                    textFormat: Text.PlainText
                    text: page.controller ? page.controller.activityName : ""
                }
                QuarnText {
                    objectName: "teamAssembleComposition"
                    // Members of none of the four vocations are counted apart, so that the counts add up to the
                    // accepted members.
                    readonly property int others: page.members ? page.members.countAccepted - page.members.countKnight
                        - page.members.countPaladin - page.members.countSorcerer - page.members.countDruid : 0
                    text: page.members ? qsTrId("teamfinder_composition") + " " + qsTrId("knight") + " " + page.members.countKnight
                        + ", " + qsTrId("paladin") + " " + page.members.countPaladin + ", " + qsTrId("sorcerer") + " "
                        + page.members.countSorcerer + ", " + qsTrId("druid") + " " + page.members.countDruid
                        + (others > 0 ? ", " + qsTrId("teamfinder_composition_other") + " " + others : "") : ""
                }
                // Each count named by the status it counts, as the members' icons explain them.
                QuarnText {
                    objectName: "teamAssembleStatusCounts"
                    text: page.members ? qsTrId("teamfinder_status") + " " + qsTrId("teamfinder_state_accepted") + " "
                        + page.members.countAccepted + ", " + qsTrId("teamfinder_state_invited") + " "
                        + page.members.countInvited + ", " + qsTrId("teamfinder_state_pending") + " "
                        + page.members.countPending + ", " + qsTrId("teamfinder_state_rejected") + " "
                        + page.members.countRejected : ""
                }
                ListView {
                    id: membersView
                    objectName: "teamAssembleMembers"
                    width: parent.width
                    height: parent.height - 80
                    clip: true
                    model: page.members
                    currentIndex: -1
                    // The selected member by character id: the list re-sorts while it is open, making its rows
                    // anew, and a row number would then name another member.
                    property var selectedCharacterId: null
                    QuarnRowPressArea {
                        list: membersView
                        onRowClicked: if (shown !== null) membersView.selectedCharacterId = shown
                    }
                    delegate: Item {
                        width: membersView.width
                        height: 20
                        readonly property var rowShows: model.characterId
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: QuarnStyle.marginRelated
                            // The star's place is kept in every row, so that the leader's row lines up with the others.
                            Item {
                                width: leaderStar.implicitWidth
                                height: leaderStar.implicitHeight
                                Image {
                                    id: leaderStar
                                    source: "/images/icon-leader.png"
                                    visible: model.isLeader
                                    TooltipArea {
                                        anchors.fill: parent
                                        delegate: Component { TooltipTemplate { text: qsTrId("teamfinder_leader") } }
                                    }
                                }
                            }
                            QuarnText { objectName: "teamAssembleMemberName"; width: 150; textFormat: Text.PlainText; text: model.name }
                            QuarnText { width: 40; text: model.level }
                            QuarnText { objectName: "teamAssembleMemberVocation"; width: 80; text: model.vocationString }
                            QuarnTeamFinderStatus { status: model.status }
                            QuarnIconButton {
                                objectName: "teamAssembleMemberEditButton"
                                visible: membersView.selectedCharacterId === model.characterId && !model.isLeader
                                iconSource: "/images/icon-edit.png"
                                ToolTip.text: qsTrId("teamfinder_member_status_tooltip")
                                onClicked: page.controller.onEditMemberStatusClicked(model.characterId, model.status)
                            }
                        }
                    }
                }
            }
        }
    }
}
