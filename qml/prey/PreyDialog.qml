import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey dialog: the prey creatures and hunting tasks tabs over one page area, the player's gold, prey wildcards
// and hunting-task tokens, and the close button.
QuarnDialog {
    id: dialog
    objectName: "preyDialog"

    property QtObject controller: null
    readonly property int activeTab: controller ? controller.activeTab : PreyDialogController.NoTabInitialState
    readonly property var tabIds: [PreyDialogController.PreyCreatures, PreyDialogController.HuntingTasks]
    readonly property var pageUrls: ["qrc:/qml/PreyPreyPage.qml", "qrc:/qml/PreyHuntingTasksPage.qml"]

    caption: qsTrId("prey_caption")
    onCancelPressedFunction: function() { if (dialog.controller) dialog.controller.requestClose(); }
    onReturnPressedFunction: function() {}
    onKeyPressedFunction: function(event) {
        if (!dialog.controller || (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab))
            return false;
        const index = dialog.tabIds.indexOf(dialog.activeTab);
        const step = event.key === Qt.Key_Backtab ? dialog.tabIds.length - 1 : 1;
        dialog.controller.requestTabSwitch(dialog.tabIds[(Math.max(index, 0) + step) % dialog.tabIds.length]);
        return true;
    }

    function pageControllerOf(tab) {
        if (!controller)
            return null;
        switch (tab) {
        case PreyDialogController.PreyCreatures: return controller.preyPageController;
        case PreyDialogController.HuntingTasks: return controller.huntingTasksPageController;
        }
        return null;
    }

    onActiveTabChanged: {
        if (pageLoader.item)
            pageLoader.item.controller = null;
        const index = tabIds.indexOf(activeTab);
        pageLoader.source = index >= 0 ? pageUrls[index] : "";
    }

    ColumnLayout {
        width: 720 - 2 * dialog.margin
        spacing: QuarnStyle.marginRelated

        QuarnDialogTabBar {
            objectName: "preyTabBar"
            Layout.fillWidth: true
            captions: [qsTrId("prey_preyview_function"), qsTrId("prey_huntingtask_function")]
            icons: ["/images/icon-prey-preycreature.png", "/images/icon-prey-preythuntingtask.png"]
            currentIndex: dialog.tabIds.indexOf(dialog.activeTab)
            onCurrentIndexChanged: {
                if (dialog.controller && currentIndex >= 0 && dialog.tabIds[currentIndex] !== dialog.activeTab)
                    dialog.controller.requestTabSwitch(dialog.tabIds[currentIndex]);
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 400

            Loader {
                id: pageLoader
                objectName: "preyPageLoader"
                anchors.fill: parent
                onLoaded: item.controller = Qt.binding(function() { return dialog.pageControllerOf(dialog.activeTab); })
            }
        }

        QuarnHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: 2 * QuarnStyle.marginRelated

            QuarnCurrentBalanceView { iconKey: "GoldCoin"; balanceType: "totalGoldBalance" }
            Row {
                spacing: 2
                Item {
                    width: wildcardBalance.width
                    height: wildcardBalance.height
                    QuarnCurrencyView {
                        id: wildcardBalance
                        objectName: "preyWildcardBalance"
                        iconKey: "PreyWildcard"
                        value: dialog.controller ? dialog.controller.preyWildcards : 0
                    }
                    TooltipArea {
                        anchors.fill: parent
                        delegate: Component { TooltipTemplate { text: qsTrId("prey_get_more_prey_wildcards_tooltip") } }
                    }
                }
                QuarnIconButton {
                    objectName: "preyGetMoreWildcardsButton"
                    width: 16
                    height: 10
                    padding: 0
                    iconSource: "/images/icon-store-16x10.png"
                    onClicked: if (dialog.controller) dialog.controller.getMorePreyWildcardsClicked()
                }
            }
            QuarnCurrencyView {
                objectName: "preyHuntingTaskTokenBalance"
                iconKey: "HuntingTaskToken"
                value: dialog.controller ? dialog.controller.preyHuntingTaskTokens : 0
            }
            Item { Layout.fillWidth: true }
            QuarnButton {
                objectName: "preyCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
