import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The outcome of a fusion or a transfer: the objects before and after with their animation, success or failure,
// and, after "next", the bonus a fusion triggered. Return presses the dialog's button once it shows its text; Escape
// closes the dialog at any time, as it closes every other one.
QuarnDialog {
    id: dialog
    objectName: "exaltationResultDialog"

    property QtObject controller: null
    readonly property bool isFusion: controller ? controller.isFusion : false
    readonly property bool wasSuccessful: controller ? controller.wasSuccessful : false
    readonly property int inputObjectTypeId: controller ? controller.inputObjectTypeId : 0
    readonly property int inputObjectUpgradeTier: controller ? controller.inputObjectUpgradeTier : 0
    readonly property int resultObjectTypeId: controller ? controller.resultObjectTypeId : 0
    readonly property int resultObjectUpgradeTier: controller ? controller.resultObjectUpgradeTier : 0
    readonly property int fusionBonus: controller ? controller.fusionBonus : QuarnEnums.FusionBonusEffectNone
    readonly property int dustCost: controller ? controller.dustCost : 0
    readonly property int coreCount: controller ? controller.coreCount : 0
    readonly property real goldCost: controller ? controller.goldCost : 0
    readonly property int bonusObjectTypeId: controller ? controller.bonusObjectTypeId : 0
    readonly property int bonusObjectUpgradeTier: controller ? controller.bonusObjectUpgradeTier : 0
    readonly property bool software: GlobalConstants.isSoftwareRenderer

    // Timing of the animation.
    readonly property int blinkNormalMs: 200
    readonly property int blinkFastDivisor: 2
    readonly property int arrowFactor: 1
    readonly property int blinkFastMs: blinkNormalMs / blinkFastDivisor
    readonly property int arrowTimeMs: blinkNormalMs * arrowFactor * 2

    // The end state the animation runs to.
    property bool leftShownAtEnd: false
    property bool rightShownAtEnd: true
    property color rightCoverColor: QuarnStyle.black2
    property color rightFadeColor: QuarnStyle.white4
    property int rightStartTier: 0
    property string endButtonText: ""
    property bool bonusStage: false
    property string buttonText: ""
    property int rightTier: 0

    readonly property var arrowImages: [arrow1, arrow2, arrow3]
    readonly property string arrowEmpty: "/images/icon-arrow-rightlarge.png"
    readonly property string arrowFilled: "/images/icon-arrow-rightlarge-filled.png"

    width: 400
    dragonHeader: true
    caption: isFusion ? qsTrId("exaltation_result_fusion_caption") : qsTrId("exaltation_result_transfer_caption")
    onReturnPressedFunction: function() { dialog.onButtonClicked(); }
    onCancelPressedFunction: function() { if (dialog.controller) dialog.controller.requestClose(); }

    function start() {
        animation.stop();
        leftObject.visible = true;
        rightObject.visible = true;
        leftObject.opacity = 1;
        rightObject.opacity = 1;
        leftOverlay.opacity = 1;
        rightOverlay.opacity = 1;
        resultText.opacity = 0;
        for (let i = 0; i < arrowImages.length; ++i)
            arrowImages[i].source = arrowEmpty;
        bonusStage = false;
        buttonText = "";
        if (!visible)
            return;
        if (isFusion) {
            leftShownAtEnd = !wasSuccessful;
            rightShownAtEnd = wasSuccessful;
            rightCoverColor = QuarnStyle.black2;
            rightFadeColor = wasSuccessful ? QuarnStyle.white4 : QuarnStyle.red3;
            rightStartTier = resultObjectUpgradeTier;
        } else {
            leftShownAtEnd = false;
            rightShownAtEnd = true;
            rightCoverColor = QuarnStyle.transparent;
            rightFadeColor = QuarnStyle.white4;
            rightStartTier = 0;
        }
        endButtonText = fusionBonus === QuarnEnums.FusionBonusEffectNone ? qsTrId("close") : qsTrId("next");
        animation.restart();
    }

    function onButtonClicked() {
        if (!controller || !resultButton.enabled)
            return;
        if (bonusStage || !isFusion || fusionBonus === QuarnEnums.FusionBonusEffectNone) {
            controller.requestClose();
            return;
        }
        bonusStage = true;
        buttonText = qsTrId("close");
    }

    function bonusObjectId() {
        switch (fusionBonus) {
        case QuarnEnums.FusionBonusEffectNoDustCost: return QuarnStyle.exaltedDustId;
        case QuarnEnums.FusionBonusEffectNoCoreCost: return QuarnStyle.exaltedCoreId;
        case QuarnEnums.FusionBonusEffectNoGoldCost: return QuarnStyle.goldCoinId;
        case QuarnEnums.FusionBonusEffectDowngradeResourceObject:
        case QuarnEnums.FusionBonusEffectKeepResourceObject:
        case QuarnEnums.FusionBonusEffectUpgradeResourceObject:
        case QuarnEnums.FusionBonusEffectDoubleUpgrade:
        case QuarnEnums.FusionBonusEffectTierLossPreventionTriggered:
            return bonusObjectTypeId;
        }
        return 0;
    }
    function bonusObjectTier() {
        return fusionBonus >= QuarnEnums.FusionBonusEffectDowngradeResourceObject
            && fusionBonus <= QuarnEnums.FusionBonusEffectTierLossPreventionTriggered ? bonusObjectUpgradeTier : 0;
    }
    function bonusText() {
        if (!controller)
            return "";
        switch (fusionBonus) {
        case QuarnEnums.FusionBonusEffectNoDustCost:
            return qsTrId("exaltation_result_bonus_no_dust_cost").arg(dustCost);
        case QuarnEnums.FusionBonusEffectNoCoreCost:
            return coreCount === 1 ? qsTrId("exaltation_result_bonus_no_core_cost_singular")
                                   : qsTrId("exaltation_result_bonus_no_core_cost_plural").arg(coreCount);
        case QuarnEnums.FusionBonusEffectNoGoldCost:
            return qsTrId("exaltation_result_bonus_no_gold_cost").arg(TextHelper.formatNumberWithThousandSeparators(goldCost));
        case QuarnEnums.FusionBonusEffectDowngradeResourceObject:
            return qsTrId("exaltation_result_bonus_downgrade_resource_object");
        case QuarnEnums.FusionBonusEffectKeepResourceObject:
            return qsTrId("exaltation_result_bonus_keep_resource_object");
        case QuarnEnums.FusionBonusEffectUpgradeResourceObject:
            return qsTrId("exaltation_result_bonus_upgrade_resource_object");
        case QuarnEnums.FusionBonusEffectDoubleUpgrade:
            return qsTrId("exaltation_result_bonus_upgrade_double_upgrade");
        case QuarnEnums.FusionBonusEffectTierLossPreventionTriggered:
            return bonusObjectUpgradeTier === 0 ? qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered_tier0")
                                                : qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered");
        }
        return "";
    }

    onVisibleChanged: start()
    onIsFusionChanged: start()
    onWasSuccessfulChanged: start()
    Component.onCompleted: start()

    ColumnLayout {
        width: 400 - 2 * dialog.margin
        spacing: QuarnStyle.marginRelated

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: !dialog.bonusStage
            spacing: QuarnStyle.marginRelated

            Item {
                implicitWidth: leftObject.implicitWidth + 20
                implicitHeight: leftObject.implicitHeight + 20
                ExaltationForgeObject {
                    id: leftObject
                    objectName: "leftObject"
                    anchors.centerIn: parent
                    typeId: dialog.inputObjectTypeId
                    tier: dialog.inputObjectUpgradeTier
                }
                // Colour overlays; the software renderer gets rounded covers of the same colour and opacity.
                Rectangle {
                    id: leftOverlay
                    objectName: "leftOverlay"
                    anchors.fill: parent
                    radius: dialog.software ? 30 : 0
                    color: QuarnStyle.transparent
                }
            }
            Image { id: arrow1; objectName: "arrow1"; source: dialog.arrowEmpty }
            Image { id: arrow2; objectName: "arrow2"; source: dialog.arrowEmpty }
            Image { id: arrow3; objectName: "arrow3"; source: dialog.arrowEmpty }
            Item {
                implicitWidth: rightObject.implicitWidth + 20
                implicitHeight: rightObject.implicitHeight + 20
                ExaltationForgeObject {
                    id: rightObject
                    objectName: "rightObject"
                    anchors.centerIn: parent
                    typeId: dialog.resultObjectTypeId
                    tier: dialog.rightTier
                }
                Rectangle {
                    id: rightOverlay
                    objectName: "rightOverlay"
                    anchors.fill: parent
                    radius: dialog.software ? 30 : 0
                    color: QuarnStyle.transparent
                }
            }
        }

        QuarnText {
            id: resultText
            objectName: "resultText"
            Layout.fillWidth: true
            visible: !dialog.bonusStage
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            opacity: 0
            text: dialog.isFusion
                ? (dialog.wasSuccessful ? qsTrId("exaltation_result_fusion_result_success").arg(QuarnStyle.green1)
                                        : qsTrId("exaltation_result_fusion_result_fail").arg(QuarnStyle.red2))
                : qsTrId("exaltation_result_transfer_result").arg(QuarnStyle.green1)
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.bonusStage
            ExaltationForgeObject {
                objectName: "bonusObject"
                Layout.alignment: Qt.AlignHCenter
                typeId: dialog.bonusObjectId()
                tier: dialog.bonusObjectTier()
            }
            QuarnText {
                objectName: "bonusText"
                Layout.preferredWidth: 360
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: dialog.bonusText()
            }
        }

        QuarnButton {
            id: resultButton
            objectName: "resultButton"
            Layout.alignment: Qt.AlignHCenter
            text: dialog.buttonText
            enabled: text !== ""
            onClicked: dialog.onButtonClicked()
            QuarnDisabledOverlay { visible: !resultButton.enabled }
        }
    }

    SequentialAnimation {
        id: animation
        ScriptAction {
            script: {
                leftOverlay.color = QuarnStyle.transparent;
                rightOverlay.color = dialog.rightCoverColor;
                dialog.rightTier = dialog.rightStartTier;
            }
        }
        PauseAnimation { duration: 1000 }
        ScriptAction { script: leftOverlay.color = QuarnStyle.white4 }
        ParallelAnimation {
            // The left overlay blinks as long as the arrows fill and empty: slowly, then twice as fast.
            SequentialAnimation {
                SequentialAnimation {
                    loops: (4 * dialog.arrowTimeMs) / (2 * dialog.blinkNormalMs)
                    PauseAnimation { duration: dialog.blinkNormalMs }
                    ScriptAction { script: leftOverlay.color = QuarnStyle.transparent }
                    PauseAnimation { duration: dialog.blinkNormalMs }
                    ScriptAction { script: leftOverlay.color = QuarnStyle.white4 }
                }
                SequentialAnimation {
                    loops: (2 * dialog.arrowTimeMs) / (2 * dialog.blinkFastMs)
                    PauseAnimation { duration: dialog.blinkFastMs }
                    ScriptAction { script: leftOverlay.color = QuarnStyle.transparent }
                    PauseAnimation { duration: dialog.blinkFastMs }
                    ScriptAction { script: leftOverlay.color = QuarnStyle.white4 }
                }
            }
            SequentialAnimation {
                PauseAnimation { duration: dialog.arrowTimeMs }
                ScriptAction { script: arrow1.source = dialog.arrowFilled }
                PauseAnimation { duration: dialog.arrowTimeMs }
                ScriptAction { script: arrow2.source = dialog.arrowFilled }
                PauseAnimation { duration: dialog.arrowTimeMs }
                ScriptAction { script: arrow3.source = dialog.arrowFilled }
                PauseAnimation { duration: dialog.arrowTimeMs }
                ScriptAction { script: arrow1.source = dialog.arrowEmpty }
                PauseAnimation { duration: dialog.arrowTimeMs }
                ScriptAction { script: arrow2.source = dialog.arrowEmpty }
                PauseAnimation { duration: dialog.arrowTimeMs }
                ScriptAction { script: arrow3.source = dialog.arrowEmpty }
            }
        }
        ScriptAction {
            script: {
                rightOverlay.color = dialog.rightFadeColor;
                dialog.rightTier = dialog.resultObjectUpgradeTier;
                leftObject.visible = dialog.leftShownAtEnd || dialog.software;
                rightObject.visible = dialog.rightShownAtEnd || dialog.software;
            }
        }
        PauseAnimation { duration: 100 }
        ParallelAnimation {
            NumberAnimation { target: leftOverlay; property: "opacity"; from: 1; to: 0; duration: 1000; easing.type: Easing.InQuad }
            NumberAnimation { target: rightOverlay; property: "opacity"; from: 1; to: 0; duration: 1000; easing.type: Easing.InQuad }
            NumberAnimation {
                target: leftObject; property: "opacity"; duration: 1000
                from: 1; to: dialog.software && !dialog.leftShownAtEnd ? 0 : 1
            }
            NumberAnimation {
                target: rightObject; property: "opacity"; duration: 1000
                from: dialog.software && dialog.rightShownAtEnd ? 0 : 1; to: dialog.software && !dialog.rightShownAtEnd ? 0 : 1
            }
        }
        ScriptAction {
            script: {
                leftObject.visible = dialog.leftShownAtEnd;
                rightObject.visible = dialog.rightShownAtEnd;
            }
        }
        NumberAnimation { target: resultText; property: "opacity"; to: 1; duration: 50 }
        ScriptAction { script: dialog.buttonText = dialog.endButtonText }
    }
}
