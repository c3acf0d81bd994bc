import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The panel of one tile: its points, the small perk they grant and the tile's medium perk with its augmentations.
ColumnLayout {
    id: panel

    property QtObject information: null
    property int spentSkillPoints: 0
    property int totalSkillPoints: 0
    property bool canBeIncreased: false

    spacing: 2

    // Every tile takes points: a record without any is that of no tile, and the panel says how to choose one.
    QuarnText {
        objectName: "tilePoints"
        readonly property bool tileChosen: information !== null && information.maximumSkillPoints > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: tileChosen ? information.currentSkillPoints + " / " + information.maximumSkillPoints
                         : qsTrId("skill_wheel_dialog_choose_tile_hint")
    }
    QuarnText {
        objectName: "tileSmallPerk"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: information ? information.smallPerkSumInfo : ""
    }
    // An augmentation's name comes as its long and short form: as plain text on one line the first form that fits
    // is shown. The other labels may break lines ("<br>"), so they stay styled and wrap.
    QuarnText {
        objectName: "tileMediumPerk"
        readonly property bool textVariants: text.indexOf("\u009c") >= 0
        Layout.fillWidth: true
        wrapMode: textVariants ? Text.NoWrap : Text.Wrap
        elide: textVariants ? Text.ElideRight : Text.ElideNone
        textFormat: textVariants ? Text.PlainText : Text.StyledText
        color: information && information.mediumPerkUnlocked ? "white" : QuarnStyle.disabledTextColor
        text: information ? information.mediumPerkInfo : ""
    }
    QuarnText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        visible: text !== ""
        text: information ? information.mediumPerkAdditional : ""
    }
    QuarnText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        visible: text !== ""
        text: information ? information.aug1Info : ""
    }
    QuarnText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        visible: text !== ""
        text: information ? information.aug2Info : ""
    }
    QuarnText {
        objectName: "noSkillPointsHint"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        visible: panel.canBeIncreased && information !== null && information.canBeIncreased
            && panel.spentSkillPoints >= panel.totalSkillPoints
        text: qsTrId("skill_wheel_dialog_no_increase_because_no_skill_points")
    }
}
