import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The answer to a player inspection: the ten equipment slots in three columns around the outfit, or the selected
// entry's details. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "inspectPlayerDialog"

    property QtObject controller: null
    readonly property var entries: controller && controller.inspectObjectList.length === 11
        ? controller.inspectObjectList : []
    readonly property int playerEntry: 10
    property int selectedEntry: playerEntry
    property bool showDetails: false
    // The slots take clicks and hovering only from the turn after the list changed.
    property bool slotsReady: false

    function pointAt(enabled) {
        if (typeof quarnMouseCursorController !== "undefined" && quarnMouseCursorController)
            quarnMouseCursorController.setPointingHand(enabled);
    }

    onEntriesChanged: {
        selectedEntry = playerEntry;
        slotsReady = false;
        Qt.callLater(function() { dialog.slotsReady = true; });
    }

    caption: qsTrId("inspect_player_caption") + " " + (entries.length === 11 ? entries[playerEntry].objectName : "")
    onReturnPressedFunction: controller ? function() { dialog.controller.okButtonClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.okButtonClicked(); } : null

    component Slot: Item {
        id: slot
        property int entry: -1
        readonly property var info: entry >= 0 && entry < dialog.entries.length ? dialog.entries[entry] : null
        readonly property bool holdsObject: info !== null && info.objectName !== ""
        objectName: "inspectPlayerSlot" + entry
        width: 36
        height: 36

        Image {
            anchors.fill: parent
            source: slot.info && !slot.holdsObject ? slot.info.backgroundImageUrl : ""
        }
        AppearanceInstanceRenderer {
            anchors.fill: parent
            shrinkToFit: true
            center: true
            appearanceInstances: slot.holdsObject ? [ picture ] : []
            ObjectAppearanceInstance {
                id: picture
                typeid: slot.holdsObject ? slot.info.appearanceID : 0
                cumulativeCount: slot.holdsObject ? slot.info.objectCount : 1
            }
        }
        QuarnText {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: slot.holdsObject ? slot.info.textOnSprite : ""
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: "white"
            visible: dialog.selectedEntry === slot.entry
        }
        MouseArea {
            anchors.fill: parent
            enabled: dialog.slotsReady && slot.holdsObject
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onClicked: dialog.selectedEntry = slot.entry
            onEntered: dialog.pointAt(true)
            onExited: dialog.pointAt(false)
        }
    }

    Column {
        width: 320
        spacing: QuarnStyle.marginRelated

        Row {
            objectName: "inspectPlayerEquipment"
            visible: !dialog.showDetails
            spacing: QuarnStyle.marginRelated
            Column {
                spacing: 4
                Repeater {
                    model: [ 1, 5, 8 ]
                    Slot { entry: modelData }
                }
            }
            Column {
                spacing: 4
                Repeater {
                    model: [ 0, 3, 6, 7 ]
                    Slot { entry: modelData }
                }
            }
            Column {
                spacing: 4
                Repeater {
                    model: [ 2, 4, 9 ]
                    Slot { entry: modelData }
                }
            }
            Item {
                id: playerView
                width: 96
                height: 96
                readonly property var player: dialog.entries.length === 11 ? dialog.entries[dialog.playerEntry] : null
                AppearanceInstanceRenderer {
                    anchors.fill: parent
                    shrinkToFit: true
                    center: true
                    appearanceInstances: playerView.player ? [ outfit ] : []
                    OutfitAppearanceInstance {
                        id: outfit
                        typeid: playerView.player ? playerView.player.appearanceID : 0
                        headColor: playerView.player ? playerView.player.headColor : "black"
                        torsoColor: playerView.player ? playerView.player.torsoColor : "black"
                        legsColor: playerView.player ? playerView.player.legsColor : "black"
                        detailColor: playerView.player ? playerView.player.detailColor : "black"
                        firstAddOn: playerView.player ? playerView.player.firstAddOn : false
                        secondAddOn: playerView.player ? playerView.player.secondAddOn : false
                    }
                }
            }
        }

        QuarnText {
            objectName: "inspectPlayerDetails"
            visible: dialog.showDetails
            width: parent.width
            text: dialog.entries.length === 11 ? dialog.entries[dialog.selectedEntry].objectInformation : ""
            textFormat: Text.RichText
            wrapMode: Text.Wrap
        }

        Row {
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "inspectPlayerDetailsButton"
                text: "?"
                implicitWidth: QuarnStyle.controlHeight
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: dialog.showDetails ? qsTrId("inspect_equipment_details_tooltip")
                                                 : qsTrId("inspect_player_details_toolitp")
                onClicked: {
                    dialog.selectedEntry = dialog.playerEntry;
                    dialog.showDetails = !dialog.showDetails;
                }
            }
            QuarnButton {
                objectName: "inspectPlayerCopy"
                text: "C"
                implicitWidth: QuarnStyle.controlHeight
                // The button's name gives way to the sign of the copy while that shows.
                ToolTip.visible: hovered && !playerCopied.visible
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId("inspect_copy_information")
                onClicked: {
                    if (dialog.controller && dialog.entries.length === 11) {
                        dialog.controller.copyToClipboarClicked(dialog.entries[dialog.selectedEntry].clipboardReadyText);
                        playerCopied.open();
                    }
                }
                CopiedSign {
                    id: playerCopied
                    objectName: "inspectPlayerCopied"
                }
            }
            QuarnButton {
                objectName: "inspectPlayerSkillWheel"
                text: "W"
                implicitWidth: QuarnStyle.controlHeight
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId("inspect_character_skillwheel_tooltip")
                onClicked: if (dialog.controller) dialog.controller.openSkillWheelDialog()
            }
            QuarnButton {
                objectName: "inspectPlayerCharacterInfo"
                visible: dialog.controller ? dialog.controller.showCharacterInfoButton : false
                text: qsTrId("inspect_open_charinfo")
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId("inspect_open_charinfo_tooltip")
                onClicked: if (dialog.controller) dialog.controller.openCharacterInfoClicked()
            }
            QuarnButton {
                objectName: "inspectPlayerClose"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
            }
        }
    }
}
