import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One action-bar button: its slot, what is assigned, hotkey, amount, cooldown and tooltip.
// A left click runs the action (held, it repeats), a right click opens the bar's menu, and
// buttons, objects and spell icons can be dragged onto it.
Item {
    id: slot
    objectName: "actionBarButton"

    property QtObject button: null
    property QtObject bar: null
    readonly property QtObject display: bar ? bar.buttonsDisplayOptions : null
    readonly property int buttonType: button ? button.type : ActionButton.EMPTY
    property int remainingPercent: 0
    property int remainingValue: 0
    property bool remainingIsDurationMs: true
    // What the cooldown number reads, as a count and its unit (0 none, 1 a plain count, 2 hours, 3 minutes,
    // 4 seconds, 5 milliseconds shown in tenths of seconds). The remaining time changes every frame, these mostly
    // once a second: the number's text is made again only when they change.
    property int cooldownCount: 0
    property int cooldownUnit: 0
    // An equip button shows its new state until the server confirms it.
    property bool waitForEquipeToChange: false

    width: QuarnStyle.actionBarSlotSize
    height: QuarnStyle.actionBarSlotSize

    Connections {
        target: slot.button
        function onCooldownChanged(RemainingPercent, RemainingValue, IsDurationMs) {
            slot.remainingPercent = RemainingPercent
            slot.remainingValue = RemainingValue
            slot.remainingIsDurationMs = IsDurationMs
            slot.readCooldownCount(RemainingValue, IsDurationMs)
        }
        function onChanged() { slot.waitForEquipeToChange = false }
    }

    function readCooldownCount(value, isDurationMs) {
        var seconds = value / 1000
        var unit = value <= 0 ? 0 : !isDurationMs ? 1 : seconds >= 3600 ? 2 : seconds >= 60 ? 3 : seconds >= 10 ? 4 : 5
        cooldownCount = unit === 2 ? Math.floor(seconds / 3600)
            : unit === 3 ? Math.floor(seconds / 60)
            : unit === 4 ? Math.floor(seconds) : value
        cooldownUnit = unit
    }

    function cooldownText() {
        switch (cooldownUnit) {
        case 0:
            return ""
        case 1:
            return cooldownCount.toString()
        case 2:
            return cooldownCount + "h"
        case 3:
            return cooldownCount + "m"
        case 4:
            return cooldownCount + "s"
        default:
            return (cooldownCount / 1000).toFixed(1)
        }
    }

    Image {
        anchors.fill: parent
        source: "/images/slot-actionbar.png"
    }

    Image {
        objectName: "actionButtonIcon"
        anchors.fill: parent
        anchors.margins: 2
        visible: source != ""
        source: !slot.button ? ""
            : slot.buttonType === ActionButton.SPELL ? slot.button.spellIconUrl
            : slot.buttonType === ActionButton.PASSIVEABILITY ? slot.button.passiveAbilityIconUrl : ""
    }

    SingleObjecAppearanceInstanceRenderer {
        anchors.fill: parent
        anchors.margins: 2
        visible: slot.buttonType === ActionButton.OBJECT
        typeid: visible ? slot.button.objectID : 0
        cumulativeCount: visible ? slot.button.objectCount : 0
        liquidType: visible ? slot.button.liquidType : 0
        hookDirection: visible ? slot.button.hookDirection : 0
        smoothTextureFiltering: true
        opacity: slot.button && slot.button.isEquipeAction
            && (slot.button.objectIsEquiped !== slot.waitForEquipeToChange) ? 0.6 : 1.0
    }

    // The words start below the key, so that neither covers the other.
    Text {
        objectName: "actionButtonText"
        anchors.fill: parent
        anchors.margins: 3
        anchors.topMargin: hotkeyLabel.visible && hotkeyLabel.text !== "" ? hotkeyLabel.y + hotkeyLabel.contentHeight : 3
        visible: slot.buttonType === ActionButton.TEXT
        text: slot.button ? slot.button.text : ""
        textFormat: Text.StyledText
        wrapMode: Text.WrapAnywhere
        elide: Text.ElideRight
        font.pixelSize: 9
        color: "#f0f0f0"
    }

    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 2
        width: parent.width - 4
        visible: slot.display && slot.display.showSpellParameters && slot.buttonType === ActionButton.SPELL
        text: slot.button ? slot.button.spellParameters : ""
        textFormat: Text.StyledText
        elide: Text.ElideRight
        font.pixelSize: 9
        color: "#f0f0f0"
    }

    Rectangle {
        objectName: "actionButtonDisabled"
        anchors.fill: parent
        visible: slot.button ? !slot.button.isEnabled : false
        color: "#a0000000"
    }

    Item {
        objectName: "actionButtonCooldown"
        anchors.fill: parent
        visible: slot.display && slot.display.showCooldown && slot.remainingPercent > 0

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * slot.remainingPercent / 100
            color: "#80000000"
        }

        Image {
            anchors.fill: parent
            source: parent.visible ? "image://action-bar-cooldown/0" : ""
        }

        Text {
            anchors.centerIn: parent
            visible: slot.display && slot.display.showCooldownNumber
            text: slot.cooldownText()
            font.pixelSize: 11
            font.bold: true
            color: "#f0f0f0"
        }
    }

    // The key and the amount are outlined, so that they read over any picture.
    Text {
        id: hotkeyLabel
        objectName: "actionButtonHotkey"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        width: parent.width - 4
        horizontalAlignment: Text.AlignRight
        visible: slot.display ? slot.display.showHotkey : false
        text: slot.button ? slot.button.hotkeyShort : ""
        elide: Text.ElideLeft
        font.pixelSize: 9
        color: "#f0f0f0"
        style: Text.Outline
        styleColor: "black"
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        visible: slot.display && slot.display.showAmount && slot.buttonType === ActionButton.OBJECT
        text: slot.button ? slot.button.objectCount : ""
        font.pixelSize: 9
        color: "#f0f0f0"
        style: Text.Outline
        styleColor: "black"
    }

    Tooltip {
        anchors.fill: parent
        enabled: slot.display ? slot.display.allowTooltip : true
        useRichText: true
        maxWidth: QuarnStyle.actionBarTooltipMaxWidth
        text: slot.button && enabled ? slot.button.tooltip : ""
    }

    Timer {
        id: repeatActionTimer
        interval: QuarnStyle.actionBarPressedTriggerDelay
        repeat: true
        onTriggered: {
            interval = slot.buttonType === ActionButton.TEXT ? QuarnStyle.actionBarReapeatTextDelay
                                                              : QuarnStyle.actionBarReapeatDealy
            if (slot.button)
                slot.button.onTriggered()
        }
    }

    Timer {
        id: equipTimer
        interval: QuarnStyle.actionBarServerEquipDelay
        onTriggered: slot.waitForEquipeToChange = false
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: slot.bar && !slot.bar.locked && slot.buttonType !== ActionButton.EMPTY ? dragProxy : null
        onPressed: {
            if (!slot.button)
                return
            if (mouse.button === Qt.RightButton) {
                slot.button.contextMenuRequested()
                return
            }
            slot.button.onTriggered()
            if (slot.button.isEquipeAction) {
                slot.waitForEquipeToChange = true
                equipTimer.restart()
            }
            repeatActionTimer.interval = QuarnStyle.actionBarPressedTriggerDelay
            repeatActionTimer.restart()
        }
        onReleased: {
            repeatActionTimer.stop()
            if (dragProxy.Drag.active)
                dragProxy.Drag.drop()
            dragProxy.x = 0
            dragProxy.y = 0
        }
        onCanceled: repeatActionTimer.stop()
    }

    Item {
        id: dragProxy
        width: slot.width
        height: slot.height
        Drag.active: mouseArea.drag.active
        Drag.keys: ["dragKeyActionButton"]
        property int sourceActionBarId: slot.button ? slot.button.actionBarID : 0
        property int sourceButtonId: slot.button ? slot.button.actionButtonID : 0
        onXChanged: if (Drag.active) repeatActionTimer.stop()
    }

    DropArea {
        id: actionDropArea
        anchors.fill: parent
        keys: ["dragKeyActionButton", "dragKeySpell"]
        onDropped: {
            if (!slot.bar || !slot.button)
                return
            if (drop.keys.indexOf("dragKeyActionButton") >= 0 && drop.source)
                slot.bar.onSwapActions(drop.source.sourceActionBarId, drop.source.sourceButtonId,
                                       slot.button.actionBarID, slot.button.actionButtonID)
            else if (drop.keys.indexOf("dragKeySpell") >= 0 && drop.source)
                slot.bar.onSpellIconDropped(slot.button.actionButtonID, drop.source.spellEnumId)
            drop.accept()
        }
    }

    QuarnObjectDropArea {
        objectName: "actionButtonObjectDropArea"
        anchors.fill: parent
        onDropped: {
            drop.accept()
            if (slot.bar && slot.button)
                slot.bar.onDropped(slot.button.actionButtonID)
        }
    }
}
