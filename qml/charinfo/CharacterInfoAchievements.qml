import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The achievements: points, unlocked counts by grade and kind, the filter and order and the list.
Item {
    id: achievements
    objectName: "characterInfoAchievements"
    property QtObject controller: null
    readonly property QtObject info: controller ? controller.achievementsController : null

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        Row {
            spacing: QuarnStyle.marginRelated
            Image { source: "/images/icon-achievement.png" }
            QuarnText {
                text: qsTrId("charinfo_achievement_points").arg(achievements.info ? achievements.info.achievementPointsSum : 0)
                ToolTip.visible: pointsHover.containsMouse
                ToolTip.text: qsTrId("charinfo_achievement_points_tooltip")
                MouseArea {
                    id: pointsHover
                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
        }
        Row {
            spacing: 2 * QuarnStyle.marginRelated
            Repeater {
                model: achievements.info ? [
                    { id: QT_TRID_NOOP("charinfo_achievement_points_grade1"),
                      count: achievements.info.unlockedGrade1Achievements },
                    { id: QT_TRID_NOOP("charinfo_achievement_points_grade2"),
                      count: achievements.info.unlockedGrade2Achievements },
                    { id: QT_TRID_NOOP("charinfo_achievement_points_grade3"),
                      count: achievements.info.unlockedGrade3Achievements },
                    { id: QT_TRID_NOOP("charinfo_achievement_points_grade4"),
                      count: achievements.info.unlockedGrade4Achievements } ] : []
                delegate: QuarnText { text: qsTrId(modelData.id).arg(modelData.count) }
            }
        }
        Row {
            spacing: 2 * QuarnStyle.marginRelated
            QuarnText {
                text: qsTrId("charinfo_achievement_regular") + " " + qsTrId("charinfo_achievement_progressbar_text")
                    .arg(achievements.info ? achievements.info.unlockedRegularAchievements : 0)
                    .arg(achievements.info ? achievements.info.totalRegularAchievements : 0)
            }
            QuarnText {
                text: qsTrId("charinfo_achievement_secret") + " " + qsTrId("charinfo_achievement_progressbar_text")
                    .arg(achievements.info ? achievements.info.unlockedSecretAchievements : 0)
                    .arg(achievements.info ? achievements.info.totalSecretAchievements : 0)
            }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: [ { id: QT_TRID_NOOP("charinfo_achievement_filter_all"), value: AchievementController.All },
                    { id: QT_TRID_NOOP("charinfo_achievement_filter_locked"), value: AchievementController.Locked },
                    { id: QT_TRID_NOOP("charinfo_achievement_filter_discovered"), value: AchievementController.Discovered } ]
                delegate: QuarnRadioButton {
                    text: qsTrId(modelData.id)
                    checked: achievements.info !== null && achievements.info.filterCriterion === modelData.value
                    onClicked: achievements.info.filterCriterion = modelData.value
                }
            }
            QuarnText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("charinfo_achievement_sorting")
            }
            QuarnComboBox {
                objectName: "characterInfoAchievementSorting"
                readonly property bool withDate: achievements.info !== null
                    && achievements.info.filterCriterion !== AchievementController.Locked
                textRole: "text"
                model: withDate
                    ? [ { text: qsTrId("charinfo_achievement_sorting_alphabetically"), value: AchievementController.Name },
                        { text: qsTrId("charinfo_achievement_sorting_grade"), value: AchievementController.Grade },
                        { text: qsTrId("charinfo_achievement_sorting_unlockdate"), value: AchievementController.UnlockDate } ]
                    : [ { text: qsTrId("charinfo_achievement_sorting_alphabetically"), value: AchievementController.Name },
                        { text: qsTrId("charinfo_achievement_sorting_grade"), value: AchievementController.Grade } ]
                onActivated: achievements.info.sortingCriterion = model[index].value
            }
        }
        ListView {
            objectName: "characterInfoAchievementList"
            width: parent.width
            height: parent.height - 120
            clip: true
            model: achievements.info ? achievements.info.achievementList : []
            delegate: Column {
                width: ListView.view.width
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnText {
                        font.bold: true
                        textFormat: Text.PlainText
                        text: modelData.secret ? qsTrId("charinfo_achievement_name_secret").arg(modelData.name)
                                               : modelData.name
                    }
                    QuarnText { text: modelData.unlockDateString }
                }
                QuarnText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: modelData.description
                }
            }
        }
    }
}
