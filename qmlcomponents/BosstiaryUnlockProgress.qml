import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A boss's kills towards its three bosstiary grades: one star per grade (bronze, silver, gold once reached, dark
// before), the total kills and a bar filled up to the mastery grade.
Column {
    id: root

    property int kills: 0
    property int killsForProwess: 0
    property int killsForExpertise: 0
    property int killsForMastery: 0

    readonly property var grades: [
        { kills: killsForProwess, reached: "/images/icon-star-bronze.png" },
        { kills: killsForExpertise, reached: "/images/icon-star-silver.png" },
        { kills: killsForMastery, reached: "/images/icon-star-gold.png" } ]

    spacing: 2

    Row {
        spacing: 2
        Repeater {
            model: root.grades
            Image {
                objectName: "bosstiaryGradeStar"
                source: root.kills >= modelData.kills && root.kills > 0 ? modelData.reached : "/images/icon-star-dark.png"
            }
        }
    }
    QuarnText {
        objectName: "bosstiaryTotalKills"
        text: qsTrId("bosstiary_total_kills").arg(root.kills)
    }
    SlimProgressbar {
        width: 100
        height: 6
        percent: root.kills / Math.max(root.killsForMastery, 1)
        barColor: root.kills >= root.killsForMastery && root.kills > 0 ? "#c8a040" : "#d08020"
    }
}
