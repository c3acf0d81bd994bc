import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One battle list in a sidebar: a row per creature with its outfit, name and health bar, framed in
// the colours of its marks, and the optional filter buttons. Hover, clicks, the configuration menu
// and a target picked from the rows go to the controller (`widgetController`), which turns them
// into game actions.
QuarnSidebarWidget {
    id: battleList

    readonly property int rowHeight: 24
    readonly property int outfitSize: 20
    readonly property var filterIcons: [ "players", "knight", "paladin", "druid", "sorcerer", "npc", "monster",
        "skull", "party", "summon", "own-guild" ]
    readonly property var filterTextIds: [ QT_TRID_NOOP("battlelist_configure_menuentry_players"),
        QT_TRID_NOOP("battlelist_configure_menuentry_knights"), QT_TRID_NOOP("battlelist_configure_menuentry_paladins"),
        QT_TRID_NOOP("battlelist_configure_menuentry_druids"), QT_TRID_NOOP("battlelist_configure_menuentry_sorcerers"),
        QT_TRID_NOOP("battlelist_configure_menuentry_npcs"), QT_TRID_NOOP("battlelist_configure_menuentry_monsters"),
        QT_TRID_NOOP("battlelist_configure_menuentry_non_skulled_players"), QT_TRID_NOOP("battlelist_configure_menuentry_party_members"),
        QT_TRID_NOOP("battlelist_configure_menuentry_player_summons"), QT_TRID_NOOP("battlelist_configure_menuentry_own_guild") ]
    // Counts the controller's option changes, so that the filter buttons ask again whether they are on.
    property int optionsRevision: 0

    signal currentlyHoveredCreatureChanged(int creatureID)
    signal creatureClicked(int creatureID, int mouseButton, int keyboardModifiers)
    signal creatureTargetSelected(int creatureID)

    caption: {
        if (!widgetController)
            return "";
        const kind = qsTrId(widgetController.isPartyView ? "battlelist_party_caption" : "battlelist_caption");
        return widgetController.name === "" ? kind : kind + ": " + widgetController.name;
    }
    iconSource: !widgetController ? ""
        : widgetController.isPartyView ? "/images/skin/classic/icon-battlelist-party-widget.png"
        : widgetController.isPrimary ? "/images/skin/classic/icon-battlelist.png"
        : "/images/skin/classic/icon-battlelist-secondary-widget.png"
    // A fresh list's stored height is one and a half rows; three rows below the toolbar (and the filter buttons when
    // shown) are the least that shows who is around.
    minContentHeight: rows.y + 3 * rowHeight
    initialContentHeight: 5 * rowHeight

    Lenshelp {
        anchors.fill: parent
        caption: battleList.caption
        content: battleList.widgetController && battleList.widgetController.isPartyView
            ? qsTrId("battlelist_party_lenshelp") : qsTrId("battlelist_lenshelp")
    }

    Connections {
        target: battleList.widgetController
        function onOptionsChanged() { battleList.optionsRevision++ }
    }

    Item {
        anchors.fill: parent

        MouseArea {
            objectName: "battleListBackground"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: if (battleList.widgetController) battleList.widgetController.onShowConfigurationMenu()
        }

        Row {
            id: toolbar
            objectName: "battleListToolbar"
            x: 2
            y: 2
            spacing: 2
            QuarnButton {
                objectName: "battleListFilterToggle"
                implicitWidth: 16
                implicitHeight: 16
                text: battleList.widgetController && battleList.widgetController.filterButtonsVisible ? "\u25b4" : "\u25be"
                // The small signs alone do not say what they do.
                ToolTip.text: qsTrId(battleList.widgetController && battleList.widgetController.filterButtonsVisible
                    ? "battlelist_hide_filters_tooltip" : "battlelist_show_filters_tooltip")
                onClicked: battleList.widgetController.onFilterButtonsVisibleClicked()
            }
            QuarnButton {
                objectName: "battleListOpenSecondary"
                visible: battleList.widgetController && !battleList.widgetController.isPartyView
                implicitWidth: 16
                implicitHeight: 16
                text: "+"
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId("battlelist_open_secondary") + (battleList.widgetController
                    && !battleList.widgetController.hasPremiumStatus ? " (" + qsTrId("context_premium_feature") + ")" : "")
                onClicked: battleList.widgetController.requestOpenSecondaryBattleList()
            }
            QuarnButton {
                objectName: "battleListConfigure"
                implicitWidth: 16
                implicitHeight: 16
                text: "\u2261"
                ToolTip.text: qsTrId("battlelist_configure_tooltip")
                onClicked: battleList.widgetController.onShowConfigurationMenu()
            }
        }

        Flow {
            id: filterButtons
            objectName: "battleListFilterButtons"
            anchors.top: toolbar.bottom
            anchors.topMargin: 2
            x: 2
            width: parent.width - 4
            spacing: 1
            visible: battleList.widgetController !== null && battleList.widgetController.filterButtonsVisible
            height: visible ? implicitHeight : 0

            Repeater {
                model: battleList.filterIcons.length
                QuarnIconButton {
                    objectName: "battleListFilterButton" + index
                    readonly property bool active: battleList.optionsRevision >= 0 && battleList.widgetController !== null
                        && battleList.widgetController.isFilterActive(index)
                    implicitWidth: 15
                    implicitHeight: 15
                    opacity: active ? 0.5 : 1.0
                    iconSource: "/images/skin/classic/icon-battlelist-" + battleList.filterIcons[index] + ".png"
                    ToolTip.visible: hovered
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: qsTrId(active ? "battlelist_configure_menuentry_prefix_show"
                        : "battlelist_configure_menuentry_prefix_hide") + " " + qsTrId(battleList.filterTextIds[index])
                    onClicked: battleList.widgetController.toggleFilter(index)
                }
            }
        }

        ListView {
            id: rows
            objectName: "battleListRows"
            anchors.top: filterButtons.visible ? filterButtons.bottom : toolbar.bottom
            anchors.topMargin: 2
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: battleList.widgetController ? battleList.widgetController.battleListModel : null
            boundsBehavior: Flickable.StopAtBounds
            // The rows that do not fit are reached by the bar or the wheel; the bar keeps the rows' right end free.
            readonly property int scrollBarWidth: contentHeight > height ? rowsScrollBar.width : 0
            ScrollBar.vertical: QuarnScrollBar {
                id: rowsScrollBar
                objectName: "battleListScrollBar"
                needed: rows.contentHeight > rows.height
            }

            delegate: Item {
                id: row
                objectName: "battleListRow"
                width: rows.width - rows.scrollBarWidth
                height: battleList.rowHeight
                readonly property int creatureID: model.creatureID
                // What a click on the row acts on (the list's press area reads it).
                readonly property int rowShows: creatureID
                readonly property var frames: model.frameColorsOuterToInner
                readonly property var statusImages: model.statusIcons

                Repeater {
                    model: row.frames
                    Rectangle {
                        x: 2 + index
                        y: 2 + index
                        width: battleList.outfitSize - 2 * index
                        height: battleList.outfitSize - 2 * index
                        color: "transparent"
                        border.color: modelData
                        border.width: 1
                    }
                }
                AppearanceInstanceRenderer {
                    objectName: "battleListOutfit"
                    x: 2
                    y: 2
                    width: battleList.outfitSize
                    height: battleList.outfitSize
                    shrinkToFit: true
                    center: true
                    appearanceInstances: model.creatureOutfitIsObject
                        ? [ objectOutfit ] : [ creatureOutfit ]
                    OutfitAppearanceInstance {
                        id: creatureOutfit
                        typeid: model.creatureOutfitId
                        headColor: model.creatureHeadColor
                        torsoColor: model.creatureTorsoColor
                        legsColor: model.creatureLegsColor
                        detailColor: model.creatureDetailColor
                        firstAddOn: model.creatureFirstAddOn
                        secondAddOn: model.creatureSecondAddOn
                    }
                    ObjectAppearanceInstance {
                        id: objectOutfit
                        typeid: model.creatureOutfitId
                    }
                }
                QuarnText {
                    objectName: "battleListName"
                    x: battleList.outfitSize + 6
                    y: 1
                    width: row.width - x - statusIcons.width - 4
                    text: model.creatureName
                    elide: Text.ElideRight
                    color: model.isTemporarySelected ? "white" : QuarnStyle.lenshelpTextColor
                    // A name the list is too narrow for shows whole while the pointer rests on its row.
                    ToolTip.text: truncated ? text : ""
                    ToolTip.visible: rowMouse.containsMouse && truncated
                    ToolTip.delay: QuarnStyle.tooltipDelay
                }
                SlimProgressbar {
                    objectName: "battleListHealth"
                    x: battleList.outfitSize + 6
                    y: battleList.rowHeight - 8
                    width: row.width - x - 6
                    height: 5
                    percent: model.healthProgressbarPercent
                    barColor: model.healthProgressbarColor
                }
                Row {
                    id: statusIcons
                    anchors.right: parent.right
                    anchors.rightMargin: 3
                    y: 2
                    spacing: 1
                    Repeater {
                        model: row.statusImages
                        Image {
                            width: 11
                            height: 11
                            source: modelData
                        }
                    }
                }
                // The row only follows the pointer; the list's press area takes its clicks.
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    onEntered: battleList.currentlyHoveredCreatureChanged(row.creatureID)
                    onExited: battleList.currentlyHoveredCreatureChanged(0)
                }
            }

            // A re-sorted list gives a row another creature while the button is down: the click goes to the one the
            // row showed at the press.
            QuarnRowPressArea {
                objectName: "battleListPressArea"
                list: rows
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                onRowClicked: if (shown !== null)
                    battleList.creatureClicked(shown, mouse.button, mouse.modifiers)
            }
        }

        // The target-selection footer: while a selection runs (a rune or an object waiting for its target),
        // the game window's selection filter finds this item under the pointer and reports the point; the
        // creature of the row there is the target. Outside a selection it takes no input.
        QuarnTargetSelection {
            objectName: "battleListTargetSelection"
            anchors.fill: rows
            onTargetSelected: {
                const row = rows.itemAt(MouseX + rows.contentX, MouseY + rows.contentY);
                if (row)
                    battleList.creatureTargetSelected(row.creatureID);
            }
        }
    }
}
