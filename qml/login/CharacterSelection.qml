import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The account's characters after the web login: one row per character (outfit, name with pin,
// status, level, vocation, world), the account's premium status with advertised premium
// features, and "ok" to log the selected character in. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "characterSelectionDialog"

    property QtObject controller: null
    readonly property var rows: controller ? controller.characterList : []
    readonly property bool showOutfits: controller ? controller.showOutfits : true
    readonly property bool canConfirm: rows.length > 0 && table.currentIndex >= 0
    // The header's sort indicator; the controller's values are copied in when they change.
    property int sortColumn: controller ? controller.sortColumn : 1
    property int sortOrder: controller ? controller.sortOrder : Qt.AscendingOrder
    property string searchText: ""
    readonly property var columnWidths: [70, 200, 70, 60, 110, 200]

    caption: qsTrId("characterselection_caption")
    initialFocusItem: table
    // The list grows with the rows that arrive after it opened: it stays centred.
    onHeightChanged: placeCentred()
    onReturnPressedFunction: function() { dialog.confirm(); }
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null
    onKeyPressedFunction: function(key, modifiers) { dialog.typeAhead(key); }

    function confirm() {
        if (controller && canConfirm)
            controller.onCharacterSelectionConfirmed([table.currentIndex]);
    }

    // Letters and the space bar search the names; the search text is forgotten after 250 ms.
    function typeAhead(key) {
        if (!controller)
            return false;
        var text;
        if (key >= Qt.Key_A && key <= Qt.Key_Z)
            text = String.fromCharCode(key).toLowerCase();
        else if (key === Qt.Key_Space)
            text = " ";
        else
            return false;
        searchText += text;
        searchReset.restart();
        var row = controller.getCharacterIndexForSearchString(searchText);
        if (row >= 0)
            table.currentIndex = row;
        return true;
    }

    function sortByHeader(column) {
        if (column === 0) {
            // The outfit column is not sorted by: it flips the name order instead.
            if (sortColumn === 1)
                sortOrder = sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder;
            sortColumn = 1;
        } else if (sortColumn === column) {
            sortOrder = sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder;
        } else {
            sortColumn = column;
        }
        sortUpdate.restart();
    }

    onSortColumnChanged: sortUpdate.restart()
    onSortOrderChanged: sortUpdate.restart()
    onRowsChanged: restoreSelection.restart()
    onShowOutfitsChanged: restoreSelection.restart()

    Timer {
        id: searchReset
        interval: 250
        onTriggered: dialog.searchText = ""
    }

    Timer {
        id: sortUpdate
        interval: 0
        onTriggered: if (dialog.controller) dialog.controller.setSortOrder(dialog.sortColumn, dialog.sortOrder)
    }

    Timer {
        id: restoreSelection
        interval: 0
        onTriggered: {
            if (dialog.controller && dialog.controller.lastSelectedIndex < dialog.rows.length)
                table.currentIndex = dialog.controller.lastSelectedIndex;
        }
    }

    Column {
        spacing: 8
        width: 760

        Row {
            objectName: "characterSelectionHeader"
            spacing: 0

            Repeater {
                model: [qsTrId("characterselection_column_outfit"), qsTrId("characterselection_column_character"),
                    qsTrId("characterselection_column_status"), qsTrId("characterselection_column_level"),
                    qsTrId("characterselection_column_vocation"), qsTrId("characterselection_column_world")]

                delegate: Rectangle {
                    width: dialog.columnWidths[index]
                    height: 22
                    visible: index !== 0 || dialog.showOutfits
                    color: "#283a50"
                    border.color: "#1c2838"

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 4
                        text: modelData + (dialog.sortColumn === index
                            ? (dialog.sortOrder === Qt.AscendingOrder ? " \u25b2" : " \u25bc") : "")
                        color: "#f0f0f0"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.sortByHeader(index)
                    }
                }
            }
        }

        ListView {
            id: table
            objectName: "characterSelectionTable"
            width: parent.width
            // As high as its rows, up to a height that scrolls: a short list leaves the start screen's lower panel
            // (the hint, the event calendar, the boosted creatures) in view in a small window.
            height: Math.min(300, Math.max(contentHeight, dialog.showOutfits ? 66 : 29))
            clip: true
            focus: true
            model: dialog.rows
            currentIndex: -1
            onVisibleChanged: if (visible) restoreSelection.restart()
            ScrollBar.vertical: ScrollBar {}
            Keys.onPressed: {
                if (dialog.typeAhead(event.key))
                    event.accepted = true;
            }

            delegate: Rectangle {
                id: row
                readonly property bool selected: ListView.isCurrentItem
                width: ListView.view ? ListView.view.width : 0
                height: dialog.showOutfits ? 66 : 29
                color: selected ? QuarnStyle.selectedRowColor : "transparent"

                MouseArea {
                    anchors.fill: parent
                    onClicked: table.currentIndex = index
                    onDoubleClicked: {
                        table.currentIndex = index;
                        dialog.confirm();
                    }
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter

                    // The character's outfit as the world draws it, with its colours and add-ons. Loaded, so
                    // that the list still shows where the program's QML types are not registered.
                    Loader {
                        objectName: "characterSelectionOutfit"
                        width: dialog.columnWidths[0]
                        height: 64
                        visible: dialog.showOutfits
                        active: dialog.showOutfits
                        source: "qrc:/qml/BestiaryRacePicture.qml"
                        onLoaded: {
                            const outfit = modelData.outfit;
                            item.outfitId = outfit.id;
                            item.headColor = outfit.headColor;
                            item.torsoColor = outfit.torsoColor;
                            item.legsColor = outfit.legsColor;
                            item.detailColor = outfit.detailColor;
                            item.firstAddOn = outfit.firstAddOn;
                            item.secondAddOn = outfit.secondAddOn;
                            item.smooth = dialog.controller ? dialog.controller.clientSettingSmoothFiltering : true;
                        }
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        width: dialog.columnWidths[1]
                        spacing: 4

                        Button {
                            objectName: "characterSelectionPinButton"
                            width: 20
                            height: 20
                            checkable: true
                            checked: modelData.isPinned
                            visible: modelData.isPinned || row.selected
                            text: "\u2691"
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId(modelData.isPinned ? "characterselection_unpin_character_tooltip"
                                : "characterselection_pin_character_tooltip")
                            onClicked: if (dialog.controller)
                                dialog.controller.onPinnedChanged(modelData.characterName, !modelData.isPinned)
                        }

                        Column {
                            Text {
                                text: modelData.characterName
                                color: "#f0f0f0"
                            }
                            Text {
                                visible: modelData.tournamentParticipantState === 4
                                text: qsTrId("charactersselection_daily_remaining_tournament_playtime_short")
                                    .arg(Math.floor(modelData.remainingDailySeconds / 60))
                                color: "#c0c0c0"
                                font.pixelSize: 10
                            }
                            Text {
                                visible: modelData.tournamentParticipantState >= 1
                                    && modelData.tournamentParticipantState <= 3
                                text: (modelData.tournamentParticipantState === 2 ? "\u2714 " : "\u2716 ")
                                    + qsTrId(modelData.tournamentParticipantState === 2
                                        ? "tournament_ticket_purchase_state_any_ticket"
                                        : modelData.tournamentParticipantState === 3
                                            ? "tournament_ticket_purchase_state_other_ticket"
                                            : "tournament_ticket_purchase_state_no_ticket")
                                color: "#c0c0c0"
                                font.pixelSize: 10
                            }
                        }

                        Text {
                            objectName: "characterSelectionMainCharacter"
                            visible: modelData.isMainCharacter
                            text: "\u2654"
                            color: "#e0c060"
                            HoverHandler { id: mainCharacterHover }
                            ToolTip.visible: mainCharacterHover.hovered
                            ToolTip.delay: QuarnStyle.tooltipDelay
                            ToolTip.text: qsTrId("characterselection_maincharacter_tooltip")
                        }
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        width: dialog.columnWidths[2]
                        spacing: 2
                        // The signs of the status column say what they mean while the pointer rests on them.
                        Text {
                            objectName: "characterSelectionDailyReward"
                            text: modelData.dailyRewardState === 0 ? "\u2714"
                                : modelData.dailyRewardState === 1 ? "\u2605" : ""
                            color: "#f0f0f0"
                            HoverHandler { id: dailyRewardHover }
                            ToolTip.visible: dailyRewardHover.hovered && text !== ""
                            ToolTip.delay: QuarnStyle.tooltipDelay
                            ToolTip.text: qsTrId(modelData.dailyRewardState === 0
                                ? "characterselection_daily_reward_collected_tooltip"
                                : "characterselection_daily_reward_not_collected_tooltip")
                        }
                        Text {
                            objectName: "characterSelectionHidden"
                            visible: modelData.isHidden
                            text: "\u25cc"
                            color: "#a0a0a0"
                            HoverHandler { id: hiddenHover }
                            ToolTip.visible: hiddenHover.hovered
                            ToolTip.delay: QuarnStyle.tooltipDelay
                            ToolTip.text: qsTrId("characterselection_hidden_tooltip")
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: dialog.columnWidths[3]
                        text: modelData.level
                        color: "#f0f0f0"
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: dialog.columnWidths[4]
                        text: modelData.vocation
                        color: "#f0f0f0"
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: dialog.columnWidths[5]
                        text: modelData.worldRules.length > 0 ? modelData.world + " (" + modelData.worldRules + ")"
                            : modelData.world
                        color: "#f0f0f0"
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Row {
            spacing: 8

            Text {
                text: qsTrId("characterselection_accountstatus_caption")
                color: "#d8d8d8"
            }
            Rectangle {
                width: 14
                height: 14
                radius: 7
                color: dialog.controller && dialog.controller.isPremium ? "#e0b030" : "#606060"
            }
            Text {
                objectName: "characterSelectionAccountStatus"
                textFormat: Text.StyledText
                text: dialog.controller ? dialog.controller.accountPremiumStatus
                    : "No account status information available"
                color: "#f0f0f0"
            }
            Button {
                objectName: "characterSelectionGetPremiumButton"
                visible: dialog.controller ? dialog.controller.showGetPremiumButton : false
                text: qsTrId("get_premium")
                onClicked: if (dialog.controller) dialog.controller.onGetPremiumClicked()
            }
        }

        Text {
            text: qsTrId("characterselection_premium_benefits_caption")
            color: "#d8d8d8"
        }

        Row {
            spacing: 12
            Repeater {
                model: dialog.controller ? dialog.controller.premiumFeaturesModel : []
                delegate: Row {
                    spacing: 4
                    Text {
                        width: 180
                        text: modelData.message
                        color: "#f0f0f0"
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Text {
            objectName: "characterSelectionMorePremiumFeatures"
            text: "<a href=\"more\">" + qsTrId("characterselection_premium_many_more") + "</a>"
            textFormat: Text.StyledText
            color: "#8fb3ff"
            linkColor: "#8fb3ff"
            onLinkActivated: if (dialog.controller) dialog.controller.onMorePremiumFeaturesClicked()
        }

        Row {
            width: parent.width
            spacing: 16

            CheckBox {
                objectName: "characterSelectionShowHidden"
                text: qsTrId("characterselection_show_hidden_characters")
                checked: dialog.controller ? dialog.controller.showHiddenCharacters : true
                onCheckedChanged: if (dialog.controller) dialog.controller.setShowHiddenCharacters(checked)
            }

            CheckBox {
                objectName: "characterSelectionShowOutfits"
                text: qsTrId("characterselection_show_outfits")
                checked: dialog.showOutfits
                onCheckedChanged: if (dialog.controller) dialog.controller.setShowOutfits(checked)
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "characterSelectionOkButton"
                text: qsTrId("ok")
                highlighted: true
                enabled: dialog.canConfirm
                onClicked: dialog.confirm()
            }

            Button {
                objectName: "characterSelectionCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
