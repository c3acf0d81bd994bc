import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The boss tracker widget: a name search, then one row per unlocked boss with its look, its name and the time until
// it can be fought again. A row opens the bosstiary at its boss; the configure button offers the two sort orders.
QuarnSidebarWidget {
    id: bossTracker

    readonly property int rowHeight: 34
    // The search field and the room below it, above the rows.
    readonly property int searchHeight: 18 + 2

    caption: qsTrId("bosstracker_caption")
    iconSource: "/images/skin/classic/icon-bosstracker-widget.png"
    // Below the search field: one row at least, four when it opens.
    minContentHeight: searchHeight + rowHeight
    initialContentHeight: searchHeight + 4 * rowHeight

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("bosstracker_lenshelp_caption")
        content: qsTrId("bosstracker_lenshelp")
    }

    Connections {
        target: bossTracker.widgetController
        function onRequestWidgetControlToTakeFocus() { searchField.forceActiveFocus(); }
        function onFocusChanged() {
            if (!bossTracker.widgetController.hasFocus)
                searchField.focus = false;
        }
    }

    Item {
        anchors.fill: parent

        TextField {
            id: searchField
            objectName: "bossTrackerSearch"
            anchors.left: parent.left
            anchors.right: configureButton.left
            anchors.top: parent.top
            height: bossTracker.searchHeight - 2
            font.pixelSize: 10
            onPressed: if (bossTracker.widgetController) bossTracker.widgetController.takeFocus()
            onTextEdited: if (bossTracker.widgetController) bossTracker.widgetController.requestFilterByBossName(text)
        }

        QuarnIconButton {
            id: configureButton
            objectName: "bossTrackerConfigureButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("bosstracker_options_tooltip")
            onClicked: if (bossTracker.widgetController) bossTracker.widgetController.requestWidgetConfigurationMenu()
        }

        QuarnText {
            objectName: "bossTrackerNoBosses"
            anchors.top: searchField.bottom
            anchors.topMargin: 4
            width: parent.width
            wrapMode: Text.WordWrap
            visible: !bossTracker.widgetController || !bossTracker.widgetController.hasUnlockedAnyBosses
            text: qsTrId("bosstracker_no_unlocked_bosses")
        }

        ListView {
            objectName: "bossTrackerList"
            anchors.fill: parent
            anchors.topMargin: bossTracker.searchHeight
            clip: true
            model: bossTracker.widgetController ? bossTracker.widgetController.bosses : null

            delegate: Item {
                objectName: "bossTrackerRow"
                width: ListView.view.width
                height: bossTracker.rowHeight

                AppearanceInstanceRenderer {
                    id: look
                    width: 32
                    height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    shrinkToFit: true
                    center: true
                    appearanceInstances: [ bossLook ]
                    OutfitAppearanceInstance {
                        id: bossLook
                        typeid: model.outfit ? model.outfit.outfitID : 0
                        headColor: model.outfit ? model.outfit.colors.headColor : "black"
                        torsoColor: model.outfit ? model.outfit.colors.torsoColor : "black"
                        legsColor: model.outfit ? model.outfit.colors.legsColor : "black"
                        detailColor: model.outfit ? model.outfit.colors.detailColor : "black"
                        firstAddOn: model.outfit ? model.outfit.firstAddOn : false
                        secondAddOn: model.outfit ? model.outfit.secondAddOn : false
                    }
                }
                Column {
                    anchors.left: look.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    QuarnText {
                        objectName: "bossTrackerName"
                        width: parent.width
                        elide: Text.ElideRight
                        text: model.name
                    }
                    QuarnText {
                        objectName: "bossTrackerCooldown"
                        width: parent.width
                        elide: Text.ElideRight
                        text: model.hasCooldown ? model.cooldownEndString : qsTrId("bosstracker_no_cooldown")
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (bossTracker.widgetController)
                        bossTracker.widgetController.requestOpenBosstiary(model.bossRaceId)
                }
            }
        }
    }
}
