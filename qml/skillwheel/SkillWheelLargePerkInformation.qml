import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The panel of one quarter: its large perk's name, stage and description.
ColumnLayout {
    id: panel

    property QtObject information: null

    spacing: 2

    QuarnText {
        objectName: "largePerkName"
        font: QuarnStyle.captionFont
        text: information ? information.perkName : ""
    }
    // Without a chosen quarter there is no stage to tell.
    QuarnText {
        objectName: "largePerkStage"
        visible: information !== null && information.perkName !== ""
        text: information ? information.currentLevelName + " (" + information.currentSkillPoints + " / "
            + information.nextSkillPointThreshold + ")" : ""
    }
    QuarnText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: information ? information.shortInformation : ""
    }
    QuarnText {
        objectName: "largePerkDescription"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: information ? information.detailedInformation : ""
    }
}
