import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The imbuing station's dialog: the item with its slot buttons, the imbuement to choose (or the one in the slot),
// its chance, astral sources and prices, the protection charm, and the imbue and clear buttons.
QuarnDialog {
    id: imbueDialog
    objectName: "imbuingDialog"

    property QtObject controller: null
    readonly property QtObject imbuement: controller ? controller.currentImbuementData : null
    readonly property QtObject existing: controller ? controller.existingImbuement : null
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
        ? storeAndResourceBalanceHelper : null
    readonly property real goldBalance: balances ? balances.totalGoldBalance : 0
    readonly property bool editingExistingImbuement: existing !== null
    readonly property bool noImbuementAvailable: imbuement ? imbuement.isDummyWhenNoImbuementAvailable : true
    // True while the controller sets the combo boxes, so that they do not call back.
    property bool updateFromControllerInProgress: false
    property bool useProtectionCharm: false
    property string hoverText: ""

    readonly property int imbuePrice: imbuement ? (useProtectionCharm ? imbuement.goldPlusProtectionGoldCost : imbuement.goldCost) : 0
    readonly property bool canPayGoldCost: imbuement !== null && goldBalance >= imbuePrice
    readonly property bool correctPremiumRequiredment: imbuement !== null && (!imbuement.premiumOnly || controller.isPremium)
    readonly property bool correctAstralSources: imbuement !== null && imbuement.enoughAstralSourcesForImbuement

    width: 575
    caption: qsTrId("imbuing_dialog_caption")
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() { if (controller) controller.requestClose(); }

    function updateImbuementComboBoxes(categoryIndex, imbuementIndex) {
        updateFromControllerInProgress = true;
        categoriesCombobox.currentIndex = categoryIndex;
        imbuementCombobox.currentIndex = imbuementIndex;
        updateFromControllerInProgress = false;
    }
    function aboutToBeClosed() {
        hoverText = "";
    }
    function imbuementSlotSelectionChanged() {
        useProtectionCharm = false;
    }

    ColumnLayout {
        width: imbueDialog.width - 2 * imbueDialog.margin
        spacing: QuarnStyle.marginRelated

        QuarnFrame2PixelUpFilledWithCaption {
            Layout.fillWidth: true
            implicitHeight: 32 * QuarnStyle.imbuingImbuedItemScaleFactor + QuarnStyle.captionBarHeight
                + 2 * QuarnStyle.marginRelated
            caption: qsTrId("imbuing_item_information_caption")

            RowLayout {
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated
                spacing: QuarnStyle.marginRelated * 2

                SingleObjecAppearanceInstanceRenderer {
                    objectName: "imbuedItem"
                    Layout.preferredWidth: 32 * QuarnStyle.imbuingImbuedItemScaleFactor
                    Layout.preferredHeight: Layout.preferredWidth
                    typeid: controller ? controller.imbuedItemObjectID : 0
                    cumulativeCount: controller ? controller.imbuedItemObjectCount : 1
                    liquidType: controller ? controller.imbuedItemLiquidType : 0
                    hookDirection: controller ? controller.imbuedItemHookDirection : 0
                }
                QuarnText {
                    text: qsTrId("imbuing_select_slot")
                }
                Repeater {
                    objectName: "slotButtons"
                    model: controller ? controller.imbuementSlots : []
                    delegate: Image {
                        objectName: "slotButton" + index
                        source: modelData.imageSource
                        // A slot the item does not have is shown, as the station offers three, but greyed.
                        opacity: modelData.isAvailableForImbuement ? 1.0 : 0.4
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        QuarnFrame1PixelDown {
                            anchors.fill: parent
                            raised: !modelData.isActiveInUi
                            fillColor: "transparent"
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: imbueDialog.hoverText = modelData.isAvailableForImbuement
                                ? qsTrId("imbuing_time_available_slot_tooltip") : qsTrId("imbuing_time_locked_slot_tooltip")
                            onClicked: if (modelData.isAvailableForImbuement) controller.requestSelectImbuementSlot(modelData.slotId)
                        }
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }

        QuarnFrame2PixelUpFilledWithCaption {
            Layout.fillWidth: true
            implicitHeight: choice.implicitHeight + QuarnStyle.captionBarHeight + 2 * QuarnStyle.marginRelated
            caption: editingExistingImbuement ? qsTrId("imbuing_item_existing_slot_caption")
                : qsTrId("imbuing_item_empty_slot_caption")

            ColumnLayout {
                id: choice
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated

                RowLayout {
                    QuarnComboBox {
                        id: categoriesCombobox
                        objectName: "categoriesCombobox"
                        enabled: !editingExistingImbuement
                        model: controller ? controller.imbuementCategories : []
                        onActivated: if (!updateFromControllerInProgress) controller.requestSelectImbuementCategory(index)
                    }
                    QuarnComboBox {
                        id: imbuementCombobox
                        objectName: "imbuementCombobox"
                        Layout.fillWidth: true
                        enabled: !editingExistingImbuement
                        model: controller ? controller.imbuementNamesForCategory : []
                        onActivated: if (!updateFromControllerInProgress) controller.requestSelectImbuement(index)
                    }
                    QuarnIconButton {
                        objectName: "premiumButton"
                        iconSource: controller && controller.isPremium ? "/images/imbuing/imbuing-icon-premium.png"
                            : "/images/imbuing/imbuing-icon-nopremium.png"
                        onHoveredChanged: if (hovered) imbueDialog.hoverText = controller && controller.isPremium
                            ? qsTrId("imbuing_time_premium_available_tooltip") : qsTrId("imbuing_time_premium_only_tooltip")
                        onClicked: controller.requestOpenStoreWithPremiumCategory()
                    }
                }
                QuarnText {
                    objectName: "description"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: imbuement ? imbuement.description : ""
                }
                RowLayout {
                    visible: !editingExistingImbuement
                    QuarnText {
                        objectName: "successRate"
                        text: qsTrId("imbuing_success_rate").arg(useProtectionCharm ? "100%" : (imbuement ? imbuement.successRateString : ""))
                    }
                    QuarnText { text: qsTrId("imbuing_required_materials") }
                    Repeater {
                        model: imbuement ? imbuement.astralSources : []
                        delegate: Column {
                            SingleObjecAppearanceInstanceRenderer {
                                width: 32 * QuarnStyle.imbuingAstralSourcesScaleFactor
                                height: width
                                typeid: modelData.objectID
                                cumulativeCount: modelData.objectCount
                                liquidType: modelData.liquidType
                                hookDirection: modelData.hookDirection
                                MouseArea {
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onEntered: imbueDialog.hoverText = modelData.hasEnoughToImbue
                                        ? qsTrId("imbuing_time_resource_available_tooltip")
                                        : qsTrId("imbuing_time_resource_unavailable_tooltip")
                                }
                            }
                            QuarnText {
                                text: modelData.resourceString
                                color: modelData.hasEnoughToImbue ? QuarnStyle.textColor : QuarnStyle.red1
                            }
                        }
                    }
                    QuarnIconButton {
                        objectName: "protectionCharmToggle"
                        checkable: true
                        checked: useProtectionCharm
                        enabled: !noImbuementAvailable
                        iconSource: useProtectionCharm ? "/images/imbuing/imbuing-icon-useprotection-active.png"
                            : "/images/imbuing/imbuing-icon-useprotection-disabled.png"
                        onToggled: useProtectionCharm = checked
                        onHoveredChanged: if (hovered) imbueDialog.hoverText = qsTrId("imbuing_protection_charm_tooltip")
                    }
                    QuarnCurrencyView {
                        iconKey: "GoldCoin"
                        value: imbuement ? imbuement.protectionGoldCost : 0
                    }
                }
                QuarnProgressBar {
                    id: timeLeftProgressBar
                    objectName: "timeLeftProgressBar"
                    visible: editingExistingImbuement
                    Layout.fillWidth: true
                    maximum: 1
                    value: existing ? existing.remainingDurationPercentage : 0
                    text: existing ? qsTrId("imbuing_time_remaining").arg(existing.remainingDuration) : ""
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: imbueDialog.hoverText = qsTrId("imbuing_time_remaining_tooltip")
                    }
                }
                RowLayout {
                    QuarnIconButton {
                        objectName: "imbueButton"
                        visible: !editingExistingImbuement
                        enabled: !noImbuementAvailable && canPayGoldCost && correctPremiumRequiredment && correctAstralSources
                        iconSource: enabled ? "/images/imbuing/imbuing-icon-imbue-active.png"
                            : "/images/imbuing/imbuing-icon-imbue-disabled.png"
                        onHoveredChanged: if (hovered) imbueDialog.hoverText = qsTrId("imbuing_imbue_button_tooltip")
                        onClicked: controller.requestImbue(useProtectionCharm)
                    }
                    // Named in words beside its picture, as the clear button is.
                    QuarnText {
                        visible: !editingExistingImbuement
                        text: qsTrId("imbuing_apply_imbuement")
                    }
                    QuarnCurrencyView {
                        visible: !editingExistingImbuement
                        iconKey: "GoldCoin"
                        value: imbuePrice
                        tooLowBalance: !canPayGoldCost
                    }
                    QuarnIconButton {
                        objectName: "clearButton"
                        readonly property bool canPayGoldCost: existing !== null && goldBalance >= existing.clearingGoldCost
                        visible: editingExistingImbuement
                        enabled: canPayGoldCost
                        iconSource: enabled ? "/images/imbuing/imbuing-icon-remove-active.png"
                            : "/images/imbuing/imbuing-icon-remove-disabled.png"
                        onHoveredChanged: if (hovered) imbueDialog.hoverText = qsTrId("imbuing_clear_button_tooltip")
                        onClicked: controller.requestClearImbuement()
                    }
                    QuarnText {
                        visible: editingExistingImbuement
                        text: qsTrId("imbuing_remove_imbuement")
                    }
                    QuarnCurrencyView {
                        visible: editingExistingImbuement
                        iconKey: "GoldCoin"
                        value: existing ? existing.clearingGoldCost : 0
                    }
                }
            }
        }

        QuarnFrame1PixelDown {
            Layout.fillWidth: true
            implicitHeight: hoverLabel.implicitHeight + 2 * QuarnStyle.marginRelated
            QuarnText {
                id: hoverLabel
                objectName: "hoverText"
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated
                wrapMode: Text.Wrap
                text: imbueDialog.hoverText
            }
        }

        RowLayout {
            QuarnCurrencyView {
                objectName: "goldBalance"
                iconKey: "GoldCoin"
                value: goldBalance
            }
            Item { Layout.fillWidth: true }
            QuarnButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: controller.requestClose()
            }
        }
    }
}
