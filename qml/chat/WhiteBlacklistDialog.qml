import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Edits the chat's ignore list and allow list side by side, each with its own switches. OK writes
// everything back, Cancel forgets the edits.
QuarnDialog {
    id: dialog
    objectName: "whiteBlacklistDialog"

    property QtObject controller: null
    property var blacklistSource: []
    property var whitelistSource: []

    caption: qsTrId("white_black_list_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    Column {
        spacing: QuarnStyle.marginRelated * 2

        Row {
            spacing: QuarnStyle.marginRelated * 3

            Column {
                spacing: QuarnStyle.marginRelated

                QuarnMenuOptionCheckBox {
                    objectName: "blacklistActiveBox"
                    text: qsTrId("activate_blacklist_list")
                    checked: dialog.controller ? dialog.controller.blacklistActive : false
                    onToggled: dialog.controller.blacklistActive = checked
                }
                QuarnText {
                    text: qsTrId("blacklist_cpation")
                    font: QuarnStyle.captionFont
                    color: QuarnStyle.textColor
                }
                QuarnWhiteBlacklistTableView {
                    id: blacklistTable
                    objectName: "blacklistTable"
                    rows: dialog.blacklistSource
                    permanentlyCaption: qsTrId("ignore_permanently")
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnButton {
                        objectName: "blacklistAddButton"
                        text: qsTrId("add")
                        onClicked: {
                            dialog.controller.addNewBlacklistEntry();
                            blacklistTable.currentRow = dialog.blacklistSource.length - 1;
                        }
                    }
                    QuarnButton {
                        objectName: "blacklistDeleteButton"
                        text: qsTrId("delete")
                        enabled: blacklistTable.currentRow >= 0
                        onClicked: {
                            dialog.controller.removeEntryAtIndexFromBlacklist(blacklistTable.currentRow);
                            blacklistTable.currentRow = -1;
                        }
                    }
                }
                QuarnText {
                    text: qsTrId("gloabl_blacklisting_settings")
                    font: QuarnStyle.captionFont
                    color: QuarnStyle.textColor
                }
                QuarnMenuOptionCheckBox {
                    objectName: "ignoreYellingBox"
                    text: qsTrId("ignore_yelling")
                    checked: dialog.controller ? dialog.controller.ignoreYelling : false
                    onToggled: dialog.controller.ignoreYelling = checked
                }
                QuarnMenuOptionCheckBox {
                    objectName: "ignorePrivateMessagesBox"
                    text: qsTrId("ignore_private_messages")
                    checked: dialog.controller ? dialog.controller.ignorePrivateMessages : false
                    onToggled: dialog.controller.ignorePrivateMessages = checked
                }
            }

            Column {
                spacing: QuarnStyle.marginRelated

                QuarnMenuOptionCheckBox {
                    objectName: "whitelistActiveBox"
                    text: qsTrId("activate_whitelist_list")
                    checked: dialog.controller ? dialog.controller.whitelistActive : false
                    onToggled: dialog.controller.whitelistActive = checked
                }
                QuarnText {
                    text: qsTrId("whitelist_cpation")
                    font: QuarnStyle.captionFont
                    color: QuarnStyle.textColor
                }
                QuarnWhiteBlacklistTableView {
                    id: whitelistTable
                    objectName: "whitelistTable"
                    rows: dialog.whitelistSource
                    permanentlyCaption: qsTrId("allow_permanently")
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnButton {
                        objectName: "whitelistAddButton"
                        text: qsTrId("add")
                        onClicked: {
                            dialog.controller.addNewWhitelistEntry();
                            whitelistTable.currentRow = dialog.whitelistSource.length - 1;
                        }
                    }
                    QuarnButton {
                        objectName: "whitelistDeleteButton"
                        text: qsTrId("delete")
                        enabled: whitelistTable.currentRow >= 0
                        onClicked: {
                            dialog.controller.removeEntryAtIndexFromWhitelist(whitelistTable.currentRow);
                            whitelistTable.currentRow = -1;
                        }
                    }
                }
                QuarnText {
                    text: qsTrId("gloabl_whitelisting_settings")
                    font: QuarnStyle.captionFont
                    color: QuarnStyle.textColor
                }
                QuarnMenuOptionCheckBox {
                    objectName: "allowVipsBox"
                    text: qsTrId("allow_vip_messages")
                    checked: dialog.controller ? dialog.controller.allowVips : false
                    onToggled: dialog.controller.allowVips = checked
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "whiteBlacklistOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked()
            }
            QuarnButton {
                objectName: "whiteBlacklistCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
