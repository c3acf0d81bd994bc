import QtQuick 2.15
import QtQml 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's transfer tab: choose the object whose tier moves and the object that receives it, and transfer.
ColumnLayout {
    id: page
    objectName: "exaltationForgeTransferPage"

    property QtObject controller: null
    property bool readOnlyMode: false
    property bool smoothTextureFiltering: false
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
        ? storeAndResourceBalanceHelper : null

    readonly property int sourceObjectTypeId: controller ? controller.sourceObjectTypeId : 0
    readonly property int sourceObjectUpgradeTier: controller ? controller.sourceObjectUpgradeTier : 0
    readonly property int sourceObjectCount: controller ? controller.sourceObjectCount : 0
    readonly property int targetObjectTypeId: controller ? controller.targetObjectTypeId : 0
    readonly property int targetObjectUpgradeTier: controller ? controller.targetObjectUpgradeTier : 0
    readonly property int dustCost: controller ? controller.dustCostForTransfer : 100
    readonly property real goldCost: controller ? controller.transferGoldCost : 0
    readonly property int dustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int coreBalance: balances ? balances.exaltedCoreCount : 0
    readonly property real goldBalance: balances ? balances.totalGoldBalance : 0

    readonly property bool countShort: sourceObjectCount < 1
    readonly property bool dustShort: !controller || dustBalance < dustCost
    // A transfer uses one exalted core.
    readonly property bool coreShort: coreBalance < 1
    readonly property bool goldShort: !controller || goldBalance < goldCost || goldCost === 0
    readonly property bool transferEnabled: !countShort && !dustShort && !coreShort && !goldShort && !readOnlyMode
        && sourceObjectTypeId !== 0 && targetObjectTypeId !== 0
    readonly property string goldText: goldCost === 0 ? "???"
        : TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(goldCost).split("\u009c")[0]

    property string hoverText: ""

    function readOnlyNotice() {
        return qsTrId("exaltation_forge_readonly_mode_hover_area").arg(qsTrId("exaltation_forge_transfer"));
    }
    function areaText(text) {
        return text + "<br>" + (readOnlyMode ? readOnlyNotice() : "");
    }
    function sourceGridHoverText() {
        if (readOnlyMode)
            return readOnlyNotice();
        return areaText(sourceGrid.count === 0
            ? qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area")
            : qsTrId("exaltation_forge_select_transfer_source_item_hover_area"));
    }
    function targetGridHoverText() {
        if (readOnlyMode)
            return readOnlyNotice();
        if (controller && sourceObjectTypeId === 0)
            return areaText(qsTrId("exaltation_forge_select_transfer_not_source_item_select_hover_area"));
        return areaText(targetGrid.count === 0
            ? qsTrId("exaltation_forge_select_transfer_not_target_item_to_select_hover_area")
            : qsTrId("exaltation_forge_select_transfer_target_item_hover_area"));
    }
    function sourceHoverText() {
        if (readOnlyMode)
            return readOnlyNotice();
        if (sourceObjectTypeId !== 0)
            return areaText(qsTrId("exaltation_forge_selected_source_transfer_object_hover_area")
                .arg(controller ? controller.sourceObjectName : qsTrId("dummy_unknown")).arg(sourceObjectUpgradeTier));
        return areaText(sourceGrid.count === 0
            ? qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area")
            : qsTrId("exaltation_forge_no_item_selected_hover_text"));
    }
    function dustHoverText() {
        return areaText(dustShort ? qsTrId("exaltation_forge_transfe_dust_cost_to_expensive_hover_text").arg(dustCost)
                                  : qsTrId("exaltation_forge_transfer_dust_costs_hover_area").arg(dustCost));
    }
    function coreHoverText() {
        return areaText(coreShort ? qsTrId("exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text").arg(dustCost)
                                  : qsTrId("exaltation_forge_transfer_exalted_core_costs_hover_area"));
    }
    function transferButtonHoverText() {
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button");
        if (sourceObjectTypeId === 0 || targetObjectTypeId === 0)
            return qsTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area");
        if (dustShort || coreShort || goldShort)
            return qsTrId("exaltation_forge_transfer_resources_need_objects_hover_area");
        return qsTrId("exaltation_forge_request_transfer_hover_area");
    }

    spacing: QuarnStyle.marginRelated

    QuarnFrame2PixelUpFilledWithCaption {
        Layout.fillWidth: true
        Layout.preferredHeight: 90
        caption: qsTrId("exaltation_forge_select_transfer_items_caption")

        RowLayout {
            anchors.fill: parent
            anchors.margins: QuarnStyle.marginRelated

            ExaltationForgeHoverColumn {
                hoverText: page.sourceGridHoverText()
                QuarnItemSelectionGrid {
                    id: sourceGrid
                    objectName: "sourceGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: page.controller ? page.controller.sourceObjectsModel : null
                    onClicked: if (page.controller) page.controller.sourceSelected(typeID, upgradeTier)
                }
                // A click marks its slot in the grid at once, which ends a plain binding of the marked slot; these
                // put the controller's choice back whenever it changes (a new list clears it).
                Binding { target: sourceGrid; property: "selectedTypeID"; value: page.sourceObjectTypeId }
                Binding { target: sourceGrid; property: "selectedUpgradeTier"; value: page.sourceObjectUpgradeTier }
            }
            Image { source: "/images/icon-arrow-rightlarge.png" }
            ExaltationForgeHoverColumn {
                hoverText: page.targetGridHoverText()
                QuarnItemSelectionGrid {
                    id: targetGrid
                    objectName: "targetGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: page.controller ? page.controller.targetObjectsModel : null
                    selectedUpgradeTier: 0
                    onClicked: if (page.controller) page.controller.targetSelected(typeID)
                }
                Binding { target: targetGrid; property: "selectedTypeID"; value: page.targetObjectTypeId }
            }
        }
    }

    QuarnFrame2PixelUpFilledWithCaption {
        Layout.fillWidth: true
        Layout.preferredHeight: 110
        caption: qsTrId("exaltation_forge_transfer_requirements_caption")

        RowLayout {
            anchors.fill: parent
            anchors.margins: QuarnStyle.marginRelated
            spacing: 2 * QuarnStyle.marginRelated

            ExaltationForgeHoverColumn {
                hoverText: page.sourceHoverText()
                ExaltationForgeObject { typeId: page.sourceObjectTypeId; tier: page.sourceObjectUpgradeTier }
                QuarnText {
                    objectName: "sourceCount"
                    text: page.sourceObjectCount + "/1"
                    color: page.countShort ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
                }
            }
            ExaltationForgeHoverColumn {
                hoverText: page.dustHoverText()
                ExaltationForgeObject { typeId: QuarnStyle.exaltedDustId }
                QuarnCurrencyView { objectName: "dustPrice"; iconKey: "Dust"; value: page.dustCost; tooLowBalance: page.dustShort }
            }
            ExaltationForgeHoverColumn {
                hoverText: page.coreHoverText()
                ExaltationForgeObject { typeId: QuarnStyle.exaltedCoreId }
                QuarnCurrencyView { objectName: "corePrice"; iconKey: "ExaltedCore"; value: 1; tooLowBalance: page.coreShort }
            }
            ExaltationForgeHoverColumn {
                hoverText: page.transferButtonHoverText()
                // As large as the two objects and the arrow between them: the arrow keeps clear of the source's tier.
                QuarnButton {
                    id: transferButton
                    objectName: "transferButton"
                    implicitWidth: transferObjects.implicitWidth + 2 * QuarnStyle.marginRelated
                    implicitHeight: transferObjects.implicitHeight + 4
                    enabled: page.transferEnabled
                    onClicked: if (page.controller) page.controller.requestTransfer()
                    Row {
                        id: transferObjects
                        anchors.centerIn: parent
                        spacing: QuarnStyle.marginRelated
                        ExaltationForgeObject {
                            objectName: "transferSource"
                            typeId: page.sourceObjectTypeId
                            tier: page.sourceObjectUpgradeTier
                        }
                        Image {
                            objectName: "transferArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            source: "/images/icon_3arrows.png"
                        }
                        ExaltationForgeObject {
                            objectName: "transferTarget"
                            typeId: page.targetObjectTypeId
                            tier: page.targetObjectUpgradeTier
                        }
                    }
                    QuarnDisabledOverlay { visible: !transferButton.enabled }
                }
                QuarnCurrencyView {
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
        helpTexts: [[qsTrId("exaltation_forge_transfer_what_is_transfer"), ""]]
    }
}
