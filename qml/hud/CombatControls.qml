import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The attack mode (offensive, balanced, defensive), chase, secure mode and PvP mode buttons of an inventory
// controller; the inventory panel and the status bar both show them.
Row {
    id: combatControls

    property QtObject controller: null
    // The width the nine buttons share; each is at most 20 pixels wide.
    property real availableWidth: 9 * 20 + 8 * spacing

    spacing: 2

    component ModeButton: QuarnButton {
        implicitWidth: Math.floor(Math.min(20, (combatControls.availableWidth + combatControls.spacing) / 9
                                               - combatControls.spacing))
        implicitHeight: 20
        checkable: false
        // The letter alone does not say what the button does: its tooltip names the mode.
        property string tooltipId
        ToolTip.text: qsTrId(tooltipId)
    }

    ModeButton {
        objectName: "combatOffensiveButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_SetCombatModeOffensive")
        text: "O"
        highlighted: combatControls.controller ? combatControls.controller.combatOffensive : false
        onClicked: if (combatControls.controller) combatControls.controller.onCombatModeOffensiveRequested()
    }
    ModeButton {
        objectName: "combatBalancedButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_SetCombatModeBalanced")
        text: "B"
        highlighted: combatControls.controller ? combatControls.controller.combatBalanced : false
        onClicked: if (combatControls.controller) combatControls.controller.onCombatModeBalancedRequested()
    }
    ModeButton {
        objectName: "combatDefensiveButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_SetCombatModeDefensive")
        text: "D"
        highlighted: combatControls.controller ? combatControls.controller.combatDefensive : false
        onClicked: if (combatControls.controller) combatControls.controller.onCombatModeDefensiveRequested()
    }
    ModeButton {
        objectName: "chaseButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_ToggleChaseOpponents")
        text: "C"
        highlighted: combatControls.controller ? combatControls.controller.chaseEnabled : false
        onClicked: if (combatControls.controller) combatControls.controller.onToggleChaseMode()
    }
    ModeButton {
        objectName: "secureModeButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_ToggleSecureMode")
        text: "S"
        highlighted: combatControls.controller ? combatControls.controller.secureModeEnabled : false
        onClicked: if (combatControls.controller)
            combatControls.controller.onSecureModeEnabledRequested(!combatControls.controller.secureModeEnabled)
    }
    ModeButton {
        objectName: "pvpDoveButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_SetPvPModeDove")
        text: "1"
        highlighted: combatControls.controller ? combatControls.controller.pvpModeDove : false
        onClicked: if (combatControls.controller) combatControls.controller.onPvPModeDoveRequested()
    }
    ModeButton {
        objectName: "pvpWhiteHandButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_SetPvPModeWhiteHand")
        text: "2"
        highlighted: combatControls.controller ? combatControls.controller.pvpModeWhiteHand : false
        onClicked: if (combatControls.controller) combatControls.controller.onPvPModeWhiteHandRequested()
    }
    ModeButton {
        objectName: "pvpYellowHandButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_SetPvPModeYellowHand")
        text: "3"
        highlighted: combatControls.controller ? combatControls.controller.pvpModeYellowHand : false
        onClicked: if (combatControls.controller) combatControls.controller.onPvPModeYellowHandRequested()
    }
    ModeButton {
        objectName: "pvpRedFistButton"
        tooltipId: QT_TRID_NOOP("label_gameactionidentifier_SetPvPModeRedFist")
        text: "4"
        highlighted: combatControls.controller ? combatControls.controller.pvpModeRedFist : false
        onClicked: if (combatControls.controller) combatControls.controller.onPvPModeRedFistRequested()
    }
}
