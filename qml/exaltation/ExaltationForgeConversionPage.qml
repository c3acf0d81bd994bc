import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's conversion tab: dust into slivers, slivers into a core, dust into a higher dust limit.
ColumnLayout {
    id: conversionTabRoot
    objectName: "exaltationForgeConversionPage"

    property QtObject controller: null
    property bool readOnlyMode: false
    property bool smoothTextureFiltering: false
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
        ? storeAndResourceBalanceHelper : null

    readonly property int dustCost: controller ? controller.convertDustToSliversCost : 0
    readonly property int dustResult: controller ? controller.convertDustToSliversResult : 0
    readonly property int sliverCost: controller ? controller.convertSliversToCoresCost : 0
    readonly property int sliverResult: controller ? controller.convertSliversToCoresResult : 0
    readonly property int limitCost: controller ? controller.increaseDustLimitCost : 0
    readonly property int limitResult: controller ? controller.increaseDustLimitResult : 0
    readonly property bool maxDustLimitReached: controller ? controller.maxDustLimitReached : false
    readonly property int dustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int sliverBalance: balances ? balances.exaltedSliversCount : 0

    property string hoverText: ""

    function withNotice(text) {
        return readOnlyMode ? text + " " + qsTrId("exaltation_forge_readonly_mode_hover_area")
            .arg(qsTrId("exaltation_forge_conversion")) : text;
    }

    spacing: QuarnStyle.marginRelated

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 220
        spacing: QuarnStyle.marginRelated

        ExaltationForgeConversionPanel {
            objectName: "convertDustPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("exaltation_forge_conversion_convert_dust")
            iconKey: "Dust"
            sourceObjectId: QuarnStyle.exaltedDustId
            targetObjectId: QuarnStyle.exaltedslivertId
            amount: conversionTabRoot.dustCost
            tooLow: conversionTabRoot.dustBalance < amount
            readOnly: conversionTabRoot.readOnlyMode
            actionText: qsTrId("exaltation_forge_conversion_convert_dust_action").arg(conversionTabRoot.dustResult)
            panelHoverText: conversionTabRoot.withNotice(qsTrId("exaltation_forge_conversion_convert_dust_panel_hover"))
            buttonHoverText: readOnly ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                : !tooLow ? qsTrId("exaltation_forge_conversion_convert_dust_button_hover")
                    .arg(conversionTabRoot.dustCost).arg(conversionTabRoot.dustResult)
                : qsTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover")
            onClicked: if (conversionTabRoot.controller) conversionTabRoot.controller.convertDust()
            onHoverTextChanged: conversionTabRoot.hoverText = text
        }
        ExaltationForgeConversionPanel {
            objectName: "convertSliversPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("exaltation_forge_conversion_convert_slivers")
            iconKey: "Slivers"
            sourceObjectId: QuarnStyle.exaltedslivertId
            targetObjectId: QuarnStyle.exaltedCoreId
            amount: conversionTabRoot.sliverCost
            tooLow: conversionTabRoot.sliverBalance < amount
            readOnly: conversionTabRoot.readOnlyMode
            actionText: qsTrId("exaltation_forge_conversion_convert_slivers_action").arg(conversionTabRoot.sliverResult)
            panelHoverText: conversionTabRoot.withNotice(qsTrId("exaltation_forge_conversion_convert_slivers_panel_hover"))
            buttonHoverText: readOnly ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                : !tooLow ? qsTrId("exaltation_forge_conversion_convert_slivers_button_hover").arg(conversionTabRoot.sliverCost)
                : qsTrId("exaltation_forge_conversion_convert_slivers_button_missing_resources_hover")
            onClicked: if (conversionTabRoot.controller) conversionTabRoot.controller.convertSlivers()
            onHoverTextChanged: conversionTabRoot.hoverText = text
        }
        ExaltationForgeConversionPanel {
            objectName: "increaseDustLimitPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("exaltation_forge_conversion_increase_dust_limit")
            iconKey: "Dust"
            sourceObjectId: QuarnStyle.exaltedDustId
            targetObjectId: QuarnStyle.exaltedDustId
            targetTwice: true
            amount: conversionTabRoot.limitCost
            tooLow: conversionTabRoot.dustBalance < amount
            readOnly: conversionTabRoot.readOnlyMode || conversionTabRoot.maxDustLimitReached
            actionText: conversionTabRoot.maxDustLimitReached
                ? qsTrId("exaltation_forge_conversion_increase_dust_limit_maximum_action")
                : qsTrId("exaltation_forge_conversion_increase_dust_limit_action")
                    .arg(conversionTabRoot.limitResult - 1).arg(conversionTabRoot.limitResult)
            panelHoverText: conversionTabRoot.withNotice(qsTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover")
                .arg(conversionTabRoot.limitResult - 1))
            buttonHoverText: conversionTabRoot.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                : !tooLow ? qsTrId("exaltation_forge_conversion_increase_dust_limit_button_hover")
                    .arg(conversionTabRoot.limitCost).arg(conversionTabRoot.limitResult - 1).arg(conversionTabRoot.limitResult)
                : qsTrId("exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover")
            onClicked: if (conversionTabRoot.controller) conversionTabRoot.controller.increaseDustLimit()
            onHoverTextChanged: conversionTabRoot.hoverText = text
        }
    }

    ExaltationForgeHoverTextPanel {
        Layout.fillWidth: true
        Layout.fillHeight: true
        text: conversionTabRoot.hoverText
    }
}
