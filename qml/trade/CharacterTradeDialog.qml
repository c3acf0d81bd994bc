import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Prepares the auction of the own character in three steps: the conditions the character must meet, the
// configuration (minimum bid, end, objects and highlights to feature, beside the character's overview), and the
// server's confirmations before the auction is confirmed.
QuarnDialog {
    id: dialog
    objectName: "characterTradeDialog"

    property QtObject controller: null
    property int dialogState: CharacterTradeEnums.Conditions

    caption: qsTrId("charactertrade_dialog_caption")
    onCancelPressedFunction: controller ? function() { dialog.controller.closeButtonClicked(); } : null

    Column {
        spacing: 8
        width: 640

        CharacterTradeHintText {
            width: parent.width
            text: dialog.dialogState === CharacterTradeEnums.Conditions ? qsTrId("charactertrade_conditions_hint_text")
                : dialog.dialogState === CharacterTradeEnums.Configuration ? qsTrId("charactertrade_hint_text")
                : qsTrId("charactertrade_confirmation_hint_text")
        }

        CharacterTradeNotifications {
            objectName: "characterTradeConditions"
            visible: dialog.dialogState === CharacterTradeEnums.Conditions
            width: parent.width
            height: visible ? 200 : 0
            model: dialog.controller ? dialog.controller.conditionsModel : null
        }

        Row {
            visible: dialog.dialogState === CharacterTradeEnums.Configuration
            spacing: 12
            Column {
                width: 320
                spacing: 6
                Row {
                    spacing: 4
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        color: "#f0f0f0"
                        text: qsTrId("charactertrade_auction_start_bid_text").arg("")
                    }
                    SpinBox {
                        objectName: "characterTradeMinimumBid"
                        editable: true
                        from: dialog.controller ? dialog.controller.auctionConfiguration.minimumMinimumBid : 0
                        to: 2000000000
                        value: dialog.controller ? dialog.controller.auctionConfiguration.minimumBid : 0
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("charactertrade_tooltip_minimum_bid")
                        onValueModified: dialog.controller.auctionConfiguration.minimumBid = value
                    }
                }
                CharacterTradeAuctionEndDateTimePicker {
                    width: parent.width
                    configuration: dialog.controller ? dialog.controller.auctionConfiguration : null
                }
                CharacterTradeItemPicker {
                    width: parent.width
                    controller: dialog.controller
                }
                Text {
                    color: "#f0c040"
                    text: qsTrId("charactertrade_add_highlight")
                }
                CharacterTradeHighlightPicker {
                    width: parent.width
                    controller: dialog.controller
                }
            }
            CharacterTradeCharacterOverview {
                width: 300
                controller: dialog.controller
            }
        }

        CharacterTradeNotifications {
            objectName: "characterTradeConfirmations"
            visible: dialog.dialogState === CharacterTradeEnums.Confirmation
            width: parent.width
            height: visible ? 240 : 0
            model: dialog.controller ? dialog.controller.confirmationsModel : null
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            Button {
                objectName: "characterTradeBackButton"
                visible: dialog.dialogState !== CharacterTradeEnums.Conditions
                text: qsTrId("back")
                onClicked: {
                    dialog.dialogState = dialog.dialogState === CharacterTradeEnums.Confirmation
                        ? CharacterTradeEnums.Configuration : CharacterTradeEnums.Conditions;
                    if (dialog.dialogState === CharacterTradeEnums.Conditions)
                        dialog.controller.requestConditions();
                }
            }
            Button {
                objectName: "characterTradeNextButton"
                highlighted: true
                enabled: dialog.controller !== null && (dialog.dialogState === CharacterTradeEnums.Conditions
                    ? !dialog.controller.hasUnfulfilledConditions
                    : dialog.dialogState === CharacterTradeEnums.Confirmation ? !dialog.controller.hasConfirmationError
                    : true)
                text: dialog.dialogState === CharacterTradeEnums.Confirmation
                    ? qsTrId("charactertrade_confirm_button_text") : qsTrId("next")
                onClicked: {
                    if (dialog.dialogState === CharacterTradeEnums.Conditions) {
                        dialog.dialogState = CharacterTradeEnums.Configuration;
                    } else if (dialog.dialogState === CharacterTradeEnums.Configuration) {
                        dialog.controller.requestCheckConfiguration();
                        dialog.dialogState = CharacterTradeEnums.Confirmation;
                    } else {
                        dialog.controller.requestConfirmConfiguration();
                        dialog.controller.closeDialog();
                    }
                }
            }
            Button {
                objectName: "characterTradeCloseButton"
                text: qsTrId("close")
                onClicked: dialog.controller.closeButtonClicked()
            }
        }
    }
}
