import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The exaltation forge: four tabs over one page area, the player's balances and the close button.
QuarnDialog {
    id: dialog
    objectName: "exaltationForgeDialog"

    property QtObject controller: null
    readonly property int dialogTab: controller ? controller.dialogTab : ExaltationForgeDialogController.NoTabInitialState
    readonly property var tabIds: [ExaltationForgeDialogController.Fusion, ExaltationForgeDialogController.Transfer,
        ExaltationForgeDialogController.Conversion, ExaltationForgeDialogController.History]
    readonly property var pageUrls: ["qrc:/qml/ExaltationForgeFusionPage.qml", "qrc:/qml/ExaltationForgeTransferPage.qml",
        "qrc:/qml/ExaltationForgeConversionPage.qml", "qrc:/qml/ExaltationForgeHistoryPage.qml"]

    caption: qsTrId("exaltation_forge_dialog_caption")
    onCancelPressedFunction: function() { if (dialog.controller) dialog.controller.requestClose(); }
    onReturnPressedFunction: function() {}

    function pageControllerOf(tab) {
        if (!controller)
            return null;
        switch (tab) {
        case ExaltationForgeDialogController.Fusion: return controller.fusionController;
        case ExaltationForgeDialogController.Transfer: return controller.transferController;
        case ExaltationForgeDialogController.Conversion: return controller.conversionController;
        case ExaltationForgeDialogController.History: return controller.historyController;
        }
        return null;
    }

    onDialogTabChanged: {
        if (pageLoader.item)
            pageLoader.item.controller = null;
        const index = tabIds.indexOf(dialogTab);
        pageLoader.source = index >= 0 ? pageUrls[index] : "";
    }

    ColumnLayout {
        width: 500 - 2 * dialog.margin
        spacing: QuarnStyle.marginRelated

        QuarnDialogTabBar {
            id: tabBar
            objectName: "forgeTabBar"
            Layout.fillWidth: true
            captions: [qsTrId("exaltation_forge_fusion_tab_caption"), qsTrId("exaltation_forge_transfer_tab_caption"),
                qsTrId("exaltation_forge_conversion_tab_caption"), qsTrId("history")]
            currentIndex: dialog.tabIds.indexOf(dialog.dialogTab)
            onCurrentIndexChanged: {
                if (dialog.controller && currentIndex >= 0 && dialog.tabIds[currentIndex] !== dialog.dialogTab)
                    dialog.controller.requestTabSwitch(dialog.tabIds[currentIndex]);
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 313

            Loader {
                id: pageLoader
                objectName: "forgePageLoader"
                anchors.fill: parent
                onLoaded: {
                    item.controller = Qt.binding(function() { return dialog.pageControllerOf(dialog.dialogTab); });
                    item.readOnlyMode = Qt.binding(function() { return dialog.controller ? dialog.controller.readOnlyMode : false; });
                    item.smoothTextureFiltering = Qt.binding(function() {
                        return dialog.controller ? dialog.controller.smoothTextureFiltering : false;
                    });
                    item.forceActiveFocus();
                }
            }
        }

        QuarnHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: 2 * QuarnStyle.marginRelated

            QuarnCurrentBalanceView { iconKey: "GoldCoin"; balanceType: "totalGoldBalance" }
            QuarnCurrentBalanceView { objectName: "forgeDustBalance"; iconKey: "Dust"; balanceType: "exaltedDustBalance" }
            QuarnCurrentBalanceView {
                objectName: "forgeSliversBalance"
                iconKey: "Slivers"
                balanceType: "exaltedSliversCount"
            }
            QuarnCurrentBalanceView {
                objectName: "forgeCoresBalance"
                iconKey: "ExaltedCore"
                balanceType: "exaltedCoreCount"
            }
            Item { Layout.fillWidth: true }
            QuarnButton {
                objectName: "forgeCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
