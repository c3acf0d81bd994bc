pragma Singleton
import QtQuick 2.15
import QtQuick.Controls 2.15

// The shared look of the building blocks; they read their colours and sizes from here.
QtObject {
    // Warnings, such as a key combination that is already taken.
    readonly property color red1: "#f86060"

    // The key of the drop areas that take a dragged object.
    readonly property string dragKeyMoveQuarnObject: "application/x-move-quarn-object"

    // Spacing between related elements.
    readonly property int marginRelated: 5
    readonly property font defaultTextFont: Qt.font({ family: "DejaVu Sans", pixelSize: 11 })
    readonly property color darkTextColor: "#202020"

    readonly property int tooltipBorderMargin: 4
    readonly property color tooltipBackgroundColor: "#c0c0c0"
    readonly property font tooltipFont: defaultTextFont
    readonly property color tooltipTextColor: darkTextColor
    readonly property int tooltipDelay: 500
    // A tooltip goes when the pointer leaves or presses anywhere, its own control included: a click there has done
    // what the tip told, and the tip would otherwise lie over what the click opened while the pointer rests. The
    // control's hover does not change with the click, so the tip comes back only when the pointer leaves and returns.
    // Escape is not its own: it belongs to the dialog or the game under it, which would otherwise lose the key to
    // whatever tooltip happens to show.
    readonly property int tooltipClosePolicy: Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside
    readonly property int tooltipRestrictedWidth: 450
    readonly property int guiHelpTooltipWidth: tooltipRestrictedWidth
    readonly property int actionBarTooltipMaxWidth: tooltipRestrictedWidth

    // Action bars: one button slot and the gap between slots, the lock button beside a bar area.
    readonly property int actionBarSlotSize: 36
    readonly property int actionBarSlotMargin: 2
    readonly property int actionBarLockButtonWidth: 14
    readonly property int actionBarLockButtonHeight: 14
    // A held button runs its action again after the first delay, then at the repeat interval;
    // text buttons repeat more slowly, so that a held key does not flood the chat.
    readonly property int actionBarPressedTriggerDelay: 500
    readonly property int actionBarReapeatDealy: 100
    readonly property int actionBarReapeatTextDelay: 1000
    // How long an equip button shows its new state before the server has confirmed it.
    readonly property int actionBarServerEquipDelay: 1000

    readonly property color lenshelpBackgroundColor: "#80000000"
    readonly property int lenshelpCornerRadius: marginRelated
    readonly property int lenshelpBorderWidth: 2
    readonly property color lenshelpBorderColor: "grey"
    readonly property int lenshelpContentMargin: lenshelpCornerRadius + lenshelpBorderWidth
    readonly property color lenshelpTextColor: "#f0f0f0"
    readonly property color lenshelpCaptionOutlineColor: "black"
    readonly property font lenshelpCaptionFont: Qt.font({ family: "DejaVu Sans", pixelSize: 12, bold: true })

    // Bevelled frames: the light and the dark edge, the fill of raised frames and panels, captions.
    readonly property color frameLightColor: "#8a8a8a"
    readonly property color frameDarkColor: "#1c1c1c"
    readonly property color frameFillColor: "#363636"
    readonly property color panelFillColor: "#2a2a2a"
    readonly property color captionBarColor: "#4a4a4a"
    readonly property int captionBarHeight: 18
    readonly property font captionFont: Qt.font({ family: "DejaVu Sans", pixelSize: 11, bold: true })

    // Buttons and other controls.
    readonly property color buttonColor: "#505050"
    readonly property color buttonHoveredColor: "#5e5e5e"
    readonly property color buttonPressedColor: "#3a3a3a"
    readonly property color textColor: "#d8d8d8"
    readonly property color disabledTextColor: "#7a7a7a"
    // A text that stands back behind the line it explains, still readable on frames and panels.
    readonly property color secondaryTextColor: "#a8a8a8"
    readonly property color highlightColor: "#c8a040"
    readonly property color selectedRowColor: "#32465e"
    // Texts in tables: a plain row and a selected one.
    readonly property color textFieldTextColor: textColor
    readonly property color textFieldSelectionTextColor: "#ffffff"
    readonly property color disabledOverlayColor: "#a0000000"
    readonly property int controlHeight: 22
    // Scroll bars: wide enough to take, a light handle on a dark groove.
    readonly property int scrollBarWidth: 10
    readonly property color scrollBarGrooveColor: "#1a1a1a"
    readonly property color scrollBarHandleColor: "#a8a8a8"
    readonly property color scrollBarHandleHoveredColor: "#c8c8c8"
    readonly property color scrollBarHandlePressedColor: highlightColor
    readonly property int maxCharacterNameLength: 29

    // Amounts the player cannot afford.
    // Readable on the frames and panels it is written on.
    readonly property color tooLowBalanceTextColor: "#ff8080"
    readonly property color gaugeFillColor: "#3c8c3c"
    readonly property color gaugeOverTargetColor: "#c8a040"
    readonly property color graphLineColor: "#40c0f0"

    // The VIP list: group headings and names by state (a VIP that just came online is highlighted).
    readonly property color vipGroupColor: "#c0c0c0"
    readonly property color vipHighlightColor: "#ffffff"
    readonly property color vipOfflineColor: "#f86060"
    readonly property color vipOnlineColor: "#60f860"
    readonly property color vipPendingColor: "#f8a060"
    readonly property color vipExerciseWeaponTrainingColor: "#60c0f8"
    readonly property int numberOfVipIcons: 11
    readonly property int maxDescriptionLength: 128

    // The skills widget's values above, below and at nothing against their base.
    readonly property color skillModifierPositiveColor: "#44ad25"
    readonly property color skillModifierNegativeColor: "#d33c3c"
    readonly property color skillModifierZeroColor: "#7a7a7a"

    // The exaltation forge: the objects its currencies are drawn as, the size of its object pictures and the
    // colours of its result animation.
    readonly property int exaltedDustId: 37160
    readonly property int exaltedslivertId: 37109
    readonly property int exaltedCoreId: 37110
    readonly property int goldCoinId: 3031
    readonly property real exaltationForgeItemScaleFactor: 1.5
    // The imbuing dialog's item and its astral sources.
    readonly property real imbuingImbuedItemScaleFactor: 2
    readonly property real imbuingAstralSourcesScaleFactor: 1
    readonly property color black2: "#cc000000"
    readonly property color white4: "#e0ffffff"
    readonly property color red2: "#d33c3c"
    readonly property color red3: "#a0ff2020"
    readonly property color green1: "#44ad25"
    readonly property color transparent: "transparent"
}
