import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The cyclopedia: a tab bar of the tabs the controller offers (icon and name), the shown tab's page with that tab's
// controller, the player's gold (total, bank and guild bank) and charm points, each named, and the buttons to manage the loot
// containers, go back and close. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "cyclopediaDialog"

    property QtObject controller: null
    readonly property var tabEntries: controller ? controller.tabBarEntries : []
    readonly property int shownIndex: {
        for (let i = 0; i < tabEntries.length; ++i)
            if (controller && tabEntries[i].tab === controller.dialogTab)
                return i;
        return -1;
    }
    readonly property var shownEntry: shownIndex >= 0 ? tabEntries[shownIndex] : null
    // The controller property of each tab number.
    readonly property var tabControllerProperties: [ "", "itemInfoDialogController", "monstersDialogController",
        "bonusEffectsDialogController", "mapDialogController", "characterInfoDialogController",
        "housesDialogController", "bosstiaryDialogController", "bossSlotsDialogController" ]

    // Of the text variants (longest first, separated by U+009C) the longest that fits `width`.
    function fittingText(variants, width) {
        const texts = variants.split("\u009c");
        for (let i = 0; i < texts.length; ++i)
            if (metrics.advanceWidth(texts[i]) <= width)
                return texts[i];
        return texts[texts.length - 1];
    }

    caption: qsTrId("cyclopedia_dialog_caption")
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null
    // A click on a tab replaces the bar's binding; the shown tab still decides.
    onShownIndexChanged: tabBar.currentIndex = shownIndex

    FontMetrics {
        id: metrics
        font: closeButton.font
    }

    // One of the player's balances: what it counts, the icon of its currency and the figure.
    component Balance: Row {
        property alias caption: captionText.text
        property string icon
        property alias figure: figureText.text
        property alias figureName: figureText.objectName
        property real figureWidth: figureText.implicitWidth

        spacing: 3
        QuarnText {
            id: captionText
            objectName: "cyclopediaBalanceCaption"
            anchors.verticalCenter: parent.verticalCenter
        }
        Image {
            objectName: "cyclopediaBalanceIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: "/images/icon-currency-" + parent.icon + ".png"
        }
        QuarnText {
            id: figureText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.figureWidth
        }
    }

    Column {
        width: 760
        spacing: QuarnStyle.marginRelated

        QuarnDialogTabBar {
            id: tabBar
            objectName: "cyclopediaTabs"
            width: parent.width
            captions: dialog.tabEntries.map(function(entry) { return qsTrId(entry.tooltip); })
            icons: dialog.tabEntries.map(function(entry) { return entry.icon; })
            currentIndex: dialog.shownIndex
            // The bar picks its first tab by itself while it fills: only a change away from the shown tab is the
            // player's.
            onCurrentIndexChanged: {
                const entry = dialog.tabEntries[currentIndex];
                if (entry && dialog.controller && dialog.shownIndex >= 0 && currentIndex !== dialog.shownIndex)
                    dialog.controller.requestTabSwitch(entry.tab);
            }
        }

        Loader {
            id: page
            objectName: "cyclopediaPage"
            width: parent.width
            height: 480
            source: dialog.shownEntry ? dialog.shownEntry.page : ""
            onLoaded: item.controller = Qt.binding(function() {
                return dialog.controller && dialog.shownEntry
                    ? dialog.controller[dialog.tabControllerProperties[dialog.shownEntry.tab]] : null;
            })
        }

        Row {
            spacing: 3 * QuarnStyle.marginRelated

            Balance {
                figureName: "cyclopediaTotalGold"
                caption: qsTrId("cyclopedia_balance_total_gold")
                icon: "gold"
                figureWidth: 90
                figure: dialog.controller ? dialog.fittingText(dialog.controller.totalGoldBalanceString, figureWidth)
                    : ""
            }
            Balance {
                figureName: "cyclopediaCharmPoints"
                caption: qsTrId("cyclopedia_balance_charm_points")
                icon: "charmpoints"
                figureWidth: 60
                figure: dialog.controller ? dialog.fittingText(dialog.controller.monsterBonusPointsString, figureWidth)
                    : ""
            }
            Balance {
                figureName: "cyclopediaBankGold"
                caption: qsTrId("cyclopedia_balance_bank_gold")
                icon: "gold"
                figure: dialog.controller ? dialog.controller.bankGoldBalanceString : ""
            }
            Balance {
                figureName: "cyclopediaGuildBankGold"
                caption: qsTrId("cyclopedia_balance_guild_bank_gold")
                icon: "gold"
                figure: dialog.controller ? dialog.controller.guildBankGoldBalanceString : ""
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "cyclopediaManageLootContainers"
                text: qsTrId("managelootcontainer_caption")
                onClicked: if (dialog.controller) dialog.controller.requestOpenManageQuickLootDialog()
            }
            QuarnButton {
                objectName: "cyclopediaBack"
                text: qsTrId("back")
                enabled: dialog.controller ? dialog.controller.backPossible : false
                onClicked: if (dialog.controller) dialog.controller.requestBack()
            }
            QuarnButton {
                id: closeButton
                objectName: "cyclopediaClose"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
