import QtQuick 2.15
import QtQml 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's fusion tab: choose an object and its resource, pay cores for a better chance, and fuse.
ColumnLayout {
    id: page
    objectName: "exaltationForgeFusionPage"

    property QtObject controller: null
    property bool readOnlyMode: false
    property bool smoothTextureFiltering: false
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
        ? storeAndResourceBalanceHelper : null

    readonly property int fusionObjectTypeId: controller ? controller.fusionObjectTypeId : 0
    readonly property int fusionObjectUpgradeTier: controller ? controller.fusionObjectUpgradeTier : 0
    readonly property int resourceObjectTypeId: controller ? controller.resourceObjectTypeId : 0
    readonly property int resourceObjectCount: controller ? controller.resourceObjectCount : 0
    readonly property int dustCost: controller ? controller.dustCostForFusion : 100
    readonly property int successChance: controller ? controller.sucessChance : 50
    readonly property int successChanceBonus: controller ? controller.sucessChanceBonus : 15
    readonly property int baseTierLoss: controller ? controller.baseTierLoss : 50
    readonly property int improvedTierLoss: controller ? controller.improvedTierLoss : 50
    readonly property real goldCost: controller ? controller.fusionGoldCost : 0
    readonly property int dustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int coreBalance: balances ? balances.exaltedCoreCount : 0
    readonly property real goldBalance: balances ? balances.totalGoldBalance : 0
    readonly property int fusionObjectCount: fusionGrid.count

    // Whether each price view shows its price as not affordable.
    readonly property bool resourceCountShort: resourceObjectCount < 1
    readonly property bool dustShort: !controller || dustBalance < dustCost
    readonly property bool goldShort: !controller || goldBalance < goldCost || goldCost === 0
    // Each checked improvement uses one core: with one core only one of them can be checked.
    readonly property bool successChanceCoreShort: coreBalance - (tierLossButton.checked ? 1 : 0) < 1
    readonly property bool tierLossCoreShort: coreBalance - (successChanceButton.checked ? 1 : 0) < 1
    readonly property bool fusionEnabled: !resourceCountShort && !dustShort && !goldShort && !readOnlyMode
        && fusionObjectTypeId !== 0 && controller !== null && resourceObjectTypeId !== 0
    readonly property string goldText: goldCost === 0 ? "???"
        : TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(goldCost).split("\u009c")[0]

    property string hoverText: ""

    function readOnlyNotice() {
        return qsTrId("exaltation_forge_readonly_mode_hover_area").arg(qsTrId("exaltation_forge_fusion"));
    }
    // An area's own text ends with a line break; read-only, the notice follows it.
    function areaText(text) {
        return text + "<br>" + (readOnlyMode ? readOnlyNotice() : "");
    }
    function selectionHoverText() {
        if (readOnlyMode)
            return readOnlyNotice();
        return areaText(fusionObjectCount === 0 ? qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text")
                                               : qsTrId("exaltation_forge_fusion_select_item_hover_text"));
    }
    function resourceHoverText() {
        if (readOnlyMode)
            return readOnlyNotice();
        if (resourceObjectTypeId !== 0)
            return areaText(qsTrId("exaltation_forge_fusion_resource_item_hover_text")
                + (fusionObjectUpgradeTier === 0 ? qsTrId("exaltation_forge_fusion_resource_item_t0_destory_hover_text")
                                                 : qsTrId("exaltation_forge_fusion_resource_item_tier_loss_hover_text")));
        return areaText(fusionObjectCount === 0 ? qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text")
                                               : qsTrId("exaltation_forge_no_item_selected_hover_text"));
    }
    function dustHoverText() {
        return areaText(dustShort ? qsTrId("exaltation_forge_fusion_dust_cost_to_expensive_hover_text").arg(dustCost)
                                  : qsTrId("exaltation_forge_fusion_dust_cost_hover_text").arg(dustCost));
    }
    function successChanceHoverText() {
        if (!controller)
            return "";
        return areaText(successChanceButton.checked
            ? qsTrId("exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text")
                .arg(successChance + successChanceBonus).arg(successChance)
            : qsTrId("exaltation_forge_fusion_improve_success_chance_hover_text")
                .arg(successChance).arg(successChance + successChanceBonus));
    }
    function tierLossHoverText() {
        if (!controller)
            return "";
        return areaText(tierLossButton.checked
            ? qsTrId("exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text")
            : qsTrId("exaltation_forge_fusion_improve_loss_chance_hover_text").arg(improvedTierLoss));
    }
    function fusionButtonHoverText() {
        if (!controller)
            return "";
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button");
        if (fusionObjectTypeId === 0 || resourceObjectTypeId === 0)
            return qsTrId("exaltation_forge_fusion_need_to_select_items_hover_text");
        if (resourceCountShort || dustShort || goldShort)
            return qsTrId("exaltation_forge_fusion_not_enough_resources_hover_text");
        return qsTrId("exaltation_forge_fusion_perform_fusion_hover_text");
    }

    spacing: QuarnStyle.marginRelated

    QuarnFrame2PixelUpFilledWithCaption {
        Layout.fillWidth: true
        Layout.preferredHeight: 90
        caption: qsTrId("exaltation_forge_select_fusion_item_caption")

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: page.hoverText = page.selectionHoverText()
            onExited: page.hoverText = ""
        }
        RowLayout {
            anchors.fill: parent
            anchors.margins: QuarnStyle.marginRelated

            QuarnItemSelectionGrid {
                id: fusionGrid
                objectName: "fusionGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.controller ? page.controller.fusionObjectsModel : null
                onClicked: if (page.controller) page.controller.fusionObjectSelected(typeID, upgradeTier)
                onSlotEntered: page.hoverText = page.selectionHoverText()
                onSlotExited: page.hoverText = ""
            }
            // A click marks its slot in the grid at once, which ends a plain binding of the marked slot; these put
            // the controller's choice back whenever it changes (a fusion or a new list clears it).
            Binding { target: fusionGrid; property: "selectedTypeID"; value: page.fusionObjectTypeId }
            Binding { target: fusionGrid; property: "selectedUpgradeTier"; value: page.fusionObjectUpgradeTier }
            Image { source: "/images/icon-arrow-rightlarge.png" }
            ExaltationForgeObject {
                objectName: "fusionResultObject"
                typeId: page.fusionObjectTypeId
                tier: page.fusionObjectUpgradeTier + 1
            }
        }
    }

    QuarnFrame2PixelUpFilledWithCaption {
        Layout.fillWidth: true
        Layout.preferredHeight: 120
        caption: qsTrId("exaltation_forge_fusion_requirements_caption")

        RowLayout {
            anchors.fill: parent
            anchors.margins: QuarnStyle.marginRelated
            spacing: QuarnStyle.marginRelated

            ExaltationForgeHoverColumn {
                hoverText: page.resourceHoverText()
                QuarnItemSelectionGrid {
                    id: resourceGrid
                    objectName: "resourceGrid"
                    visible: count > 1
                    implicitWidth: 2 * slotSize + 2
                    implicitHeight: slotSize + 2
                    model: page.controller ? page.controller.resourceObjectsModel : null
                    onClicked: if (page.controller) page.controller.resourceObjectSelected(typeID)
                }
                Binding { target: resourceGrid; property: "selectedTypeID"; value: page.resourceObjectTypeId }
                Binding { target: resourceGrid; property: "selectedUpgradeTier"; value: page.fusionObjectUpgradeTier }
                ExaltationForgeObject {
                    visible: !resourceGrid.visible
                    typeId: page.resourceObjectTypeId
                    tier: page.fusionObjectUpgradeTier
                }
                QuarnText {
                    objectName: "resourceCount"
                    text: page.resourceObjectCount + "/1"
                    color: page.resourceCountShort ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
                }
            }
            ExaltationForgeHoverColumn {
                hoverText: page.dustHoverText()
                ExaltationForgeObject { typeId: QuarnStyle.exaltedDustId }
                QuarnCurrencyView {
                    objectName: "dustPrice"
                    iconKey: "Dust"
                    value: page.dustCost
                    tooLowBalance: page.dustShort
                }
            }
            ExaltationForgeHoverColumn {
                hoverText: page.successChanceHoverText()
                QuarnText { text: qsTrId("exaltation_forge_fusion_success_chance") }
                QuarnText {
                    objectName: "successChanceValue"
                    text: (page.successChance + (successChanceButton.checked ? page.successChanceBonus : 0)) + "%"
                    color: successChanceButton.checked ? QuarnStyle.skillModifierPositiveColor : QuarnStyle.red1
                }
                // The core's price under the button: beside it the row would run past the frame.
                QuarnButton {
                    id: successChanceButton
                    objectName: "successChanceButton"
                    checkable: true
                    text: qsTrId("exaltation_forge_fusion_success_chance_improvement")
                        .arg(page.successChance + page.successChanceBonus)
                    enabled: (checked || !page.successChanceCoreShort) && !page.readOnlyMode
                }
                QuarnCurrencyView { iconKey: "ExaltedCore"; value: 1; tooLowBalance: page.successChanceCoreShort }
            }
            ExaltationForgeHoverColumn {
                hoverText: page.tierLossHoverText()
                QuarnText { text: qsTrId("exaltation_forge_fusion_tier_loss") }
                QuarnText {
                    objectName: "tierLossValue"
                    text: (tierLossButton.checked ? page.improvedTierLoss : page.baseTierLoss) + "%"
                    color: tierLossButton.checked ? QuarnStyle.skillModifierPositiveColor : QuarnStyle.red1
                }
                QuarnButton {
                    id: tierLossButton
                    objectName: "tierLossButton"
                    checkable: true
                    text: qsTrId("exaltation_forge_fusion_improved_tier_loss").arg(page.improvedTierLoss)
                    enabled: (checked || !page.tierLossCoreShort) && !page.readOnlyMode
                }
                QuarnCurrencyView { iconKey: "ExaltedCore"; value: 1; tooLowBalance: page.tierLossCoreShort }
            }
            ExaltationForgeHoverColumn {
                hoverText: page.fusionButtonHoverText()
                QuarnButton {
                    id: fusionButton
                    objectName: "fusionButton"
                    implicitWidth: 120
                    implicitHeight: 40
                    enabled: page.fusionEnabled
                    text: ""
                    onClicked: {
                        if (!page.controller)
                            return;
                        page.controller.requestFusion(successChanceButton.checked, tierLossButton.checked);
                        successChanceButton.checked = false;
                        tierLossButton.checked = false;
                    }
                    // The objects at their plain size, so that both fit the button beside the arrows.
                    Row {
                        anchors.centerIn: parent
                        ExaltationForgeObject {
                            objectName: "fusionButtonObject"
                            width: 32
                            height: 32
                            typeId: page.fusionObjectTypeId
                            tier: page.fusionObjectUpgradeTier
                        }
                        Image { anchors.verticalCenter: parent.verticalCenter; source: "/images/icon_3arrows.png" }
                        ExaltationForgeObject {
                            objectName: "fusionButtonObject"
                            width: 32
                            height: 32
                            typeId: page.fusionObjectTypeId
                            tier: page.fusionObjectUpgradeTier + 1
                        }
                    }
                    QuarnDisabledOverlay { visible: !fusionButton.enabled }
                }
                QuarnCurrencyView {
                    id: goldView
                    objectName: "goldPrice"
                    iconKey: "GoldCoin"
                    value: page.goldCost
                    tooLowBalance: page.goldShort
                    amountText.text: page.goldText
                }
            }
        }
    }

    ExaltationForgeHoverTextPanel {
        Layout.fillWidth: true
        Layout.fillHeight: true
        text: page.hoverText
        helpTexts: [
            [qsTrId("exaltation_forge_fusion_what_is_fusion"), qsTrId("exaltation_forge_fusion_what_is_fusion_additional")],
            [qsTrId("exaltation_forge_what_are_upgrade_categories_for"), qsTrId("exaltation_forge_what_are_upgrade_categories_for_additional")],
            [qsTrId("exaltation_forge_fusion_why_use_cores"), qsTrId("exaltation_forge_fusion_why_use_cores_additional")],
            [qsTrId("exaltation_forge_what_are_tiers_for"), qsTrId("exaltation_forge_what_are_tiers_for_additional")]
        ]
    }
}
