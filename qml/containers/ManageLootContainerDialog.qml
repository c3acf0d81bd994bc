import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The loot containers: one row per loot category with its container, the main backpack as fallback, and the
// black or white list of object types. Premium unlocks every category but the default and retrieve ones.
QuarnDialog {
    id: dialog
    objectName: "manageLootContainerDialog"

    property QtObject controller: null
    readonly property bool premium: controller ? controller.isPremium : false
    readonly property bool whitelist: controller ? controller.blackWhiteListType === 1 : false

    caption: qsTrId("managelootcontainer_caption")
    onCancelPressedFunction: controller ? function() { dialog.controller.closeButtonClicked(); } : null

    function setOpenContainerCursor(enabled) {
        if (typeof quarnMouseCursorController !== "undefined" && quarnMouseCursorController)
            quarnMouseCursorController.setOpenContainer(enabled);
    }

    Connections {
        target: dialog.controller
        function onScrollDown() { typeList.positionViewAtEnd(); }
    }

    Column {
        spacing: QuarnStyle.marginRelated
        width: Math.max(560, dialog.captionWidth)

        Row {
            spacing: QuarnStyle.marginRelated

            CheckBox {
                objectName: "lootFallbackCheckBox"
                text: qsTrId("managelootcontainer_use_main_backpack_as_fallback")
                checked: dialog.controller ? dialog.controller.useMainBackpackAsFallback : false
                onToggled: if (dialog.controller) dialog.controller.useMainBackpackAsFallback = checked
            }
            QuarnGuiHelp {
                helpText: qsTrId("managelootcontainer_use_main_backpack_as_fallback_tooltip")
            }
        }

        Row {
            spacing: QuarnStyle.marginRelated * 2

            ListView {
                id: categoryList
                objectName: "lootContainerRows"
                width: 270
                height: 300
                clip: true
                model: dialog.controller ? dialog.controller.lootContainers : []
                // More categories than the list shows: the bar says so and scrolls them.
                ScrollBar.vertical: QuarnScrollBar { objectName: "lootContainerScrollBar" }
                delegate: Row {
                    // The controller takes its rows with it while the delegates live on until their deletion: a
                    // delegate whose row has gone is not locked.
                    readonly property bool locked: !!modelData && modelData.isLockedByPremium && !dialog.premium
                    spacing: QuarnStyle.marginRelated
                    height: 38
                    enabled: !locked

                    ContainerSlot {
                        typeID: modelData.appearanceTypeID
                        onSlotClicked: modelData.onOpenClicked()
                        // A click opens the loot container: the open cursor says so.
                        onSlotEntered: dialog.setOpenContainerCursor(true)
                        onSlotExited: dialog.setOpenContainerCursor(false)
                    }
                    QuarnText {
                        width: 130
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.categoryName
                        elide: Text.ElideRight
                    }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: locked
                        source: "/images/premium/icon-banner-premium-16x16.png"
                        ToolTip.visible: bannerPointer.containsMouse
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("managelootcontainer_only_premium_category_tooltip")
                        MouseArea {
                            id: bannerPointer
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                    }
                    QuarnIconButton {
                        objectName: "lootContainerClearButton"
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: modelData.isLootContainerSet
                        iconSource: pressed ? "/images/button-clear-20x20-down.png" : "/images/button-clear-20x20-up.png"
                        ToolTip.visible: hovered
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("managelootcontainer_clear_button_tooltip")
                        onClicked: modelData.onClearClicked()
                    }
                    QuarnIconButton {
                        objectName: "lootContainerSelectButton"
                        anchors.verticalCenter: parent.verticalCenter
                        iconSource: pressed ? "/images/button-select-20x20-down.png" : "/images/button-select-20x20-up.png"
                        ToolTip.visible: hovered
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("managelootcontainer_select_button_tooltip")
                        onClicked: modelData.onSelectClicked()
                    }
                }
            }

            Column {
                spacing: QuarnStyle.marginRelated
                width: 270
                enabled: dialog.premium

                QuarnText {
                    text: qsTrId("managelootcontainer_blacklist_whitelist_caption")
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnRadioButton {
                        objectName: "lootBlacklistRadio"
                        text: qsTrId("managelootcontainer_blacklist")
                        checked: !dialog.whitelist
                        onClicked: if (dialog.controller) dialog.controller.requestLootBlackWhitelistSwitch(0)
                    }
                    QuarnRadioButton {
                        objectName: "lootWhitelistRadio"
                        text: qsTrId("managelootcontainer_whitelist")
                        checked: dialog.whitelist
                        onClicked: if (dialog.controller) dialog.controller.requestLootBlackWhitelistSwitch(1)
                    }
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnButton {
                        text: dialog.whitelist ? qsTrId("managelootcontainer_delete_loot_whitelist")
                                               : qsTrId("managelootcontainer_delete_loot_blacklist")
                        onClicked: if (dialog.controller) dialog.controller.requestClearItemBlackWhitelist()
                    }
                    QuarnButton {
                        text: dialog.whitelist ? qsTrId("managelootcontainer_add_to_loot_whitelist")
                                               : qsTrId("managelootcontainer_add_to_loot_blacklist")
                        onClicked: if (dialog.controller) dialog.controller.requestAddItemBlackWhitelist()
                    }
                }
                TextField {
                    objectName: "lootListFilter"
                    width: parent.width
                    selectByMouse: true
                    placeholderText: qsTrId("type_to_search_placeholder")
                    text: dialog.controller ? dialog.controller.filterString : ""
                    onTextEdited: if (dialog.controller) dialog.controller.filterString = text
                }
                // A list without rows says why, and which button adds to it: no listed type matches the search, or
                // none is listed.
                QuarnText {
                    id: listNote
                    objectName: "lootListNote"
                    width: parent.width
                    visible: typeList.count === 0
                    wrapMode: Text.Wrap
                    readonly property bool searched: dialog.controller ? dialog.controller.filterString !== "" : false
                    text: dialog.whitelist
                        ? (searched ? qsTrId("managelootcontainer_whitelist_no_match")
                                    : qsTrId("managelootcontainer_whitelist_empty"))
                        : (searched ? qsTrId("managelootcontainer_blacklist_no_match")
                                    : qsTrId("managelootcontainer_blacklist_empty"))
                }
                ListView {
                    id: typeList
                    objectName: "lootListTypes"
                    width: parent.width
                    // The note takes its room from the list's, so that the column keeps its height.
                    height: 180 - (listNote.visible ? listNote.height + parent.spacing : 0)
                    clip: true
                    model: dialog.controller ? dialog.controller.listItems : null
                    // Keeps the place in the list while rows come and go.
                    property real keptContentY: 0
                    onCountChanged: restoreTimer.restart()
                    onContentYChanged: if (!restoreTimer.running) keptContentY = contentY
                    Timer {
                        id: restoreTimer
                        interval: 10
                        onTriggered: typeList.contentY = Math.min(typeList.keptContentY,
                            Math.max(0, typeList.contentHeight - typeList.height))
                    }
                    delegate: Row {
                        spacing: QuarnStyle.marginRelated
                        height: 36
                        ContainerSlot {
                            typeID: model.displayTypeID
                            onSlotClicked: if (dialog.controller) dialog.controller.showItemDetails(model.typeID)
                        }
                        QuarnText {
                            width: 170
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.typeName
                            elide: Text.ElideRight
                        }
                        QuarnIconButton {
                            anchors.verticalCenter: parent.verticalCenter
                            iconSource: pressed ? "/images/button-clear-20x20-down.png" : "/images/button-clear-20x20-up.png"
                            ToolTip.visible: hovered
                            ToolTip.delay: QuarnStyle.tooltipDelay
                            ToolTip.text: dialog.whitelist
                                ? qsTrId("managelootcontainer_remove_from_loot_whitelist_button_tooltip")
                                : qsTrId("managelootcontainer_remove_from_loot_blacklist_button_tooltip")
                            onClicked: if (dialog.controller) dialog.controller.removeItemFromList(model.typeID)
                        }
                    }
                }
            }
        }

        Row {
            objectName: "lootPremiumArea"
            visible: !dialog.premium
            spacing: QuarnStyle.marginRelated

            Image {
                source: dialog.premium ? "/images/dailyreward/icon-have-premium.png" : "/images/dailyreward/icon-get-premium.png"
            }
            Column {
                width: 420
                QuarnText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    text: dialog.premium ? qsTrId("managelootcontainer_loot_container_for_premium")
                                         : qsTrId("managelootcontainer_loot_container_for_free")
                }
                QuarnText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    text: dialog.premium ? qsTrId("managelootcontainer_filter_options_for_premium")
                                         : qsTrId("managelootcontainer_filter_options_for_free")
                }
            }
            QuarnButton {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("get_premium")
                onClicked: if (dialog.controller) dialog.controller.getPremiumClicked()
            }
        }

        QuarnButton {
            objectName: "lootCloseButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
        }
    }
}
