import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml 2.15
import "qrc:/qmlcomponents"

// Who may locate the character: everyone, or only the groups checked below with the two whitelists, one name
// per line. The check boxes write straight into the controller; apply sends the whole state.
QuarnDialog {
    id: dialogRoot
    objectName: "exivaOptionsDialog"

    property QtObject controller: null
    property string characterWhitelistString: controller ? controller.characterWhitelist : ""
    property string guildWhitelistString: controller ? controller.guildWhitelist : ""
    readonly property int maximumWhitelistLength: 2200
    // The check boxes write back only once they show the controller's flags, one turn after it is set.
    property bool writeBack: false

    onControllerChanged: Qt.callLater(function() { writeBack = controller !== null; })

    width: 450
    caption: qsTrId("exivaoptions_caption")
    onReturnPressedFunction: function() { onOkClicked(); }
    onCancelPressedFunction: function() { onCloseClicked(); }

    function onApplyClicked() {
        controller.applyButtonClicked(characterWhitelistString, guildWhitelistString);
    }
    function onOkClicked() {
        onApplyClicked();
        controller.closeButtonClicked();
    }
    function onCloseClicked() {
        controller.closeButtonClicked();
    }
    function limited(area) {
        if (area.text.length > maximumWhitelistLength)
            area.text = area.text.substring(0, maximumWhitelistLength);
        return area.text;
    }

    ColumnLayout {
        width: dialogRoot.width - 2 * dialogRoot.margin
        spacing: QuarnStyle.marginRelated

        ButtonGroup { id: allowGroup }
        QuarnRadioButton {
            objectName: "allowEveryoneRadioButton"
            ButtonGroup.group: allowGroup
            text: qsTrId("exivaoptions_allow_everyone")
            checked: controller ? controller.allowEveryone : false
            onToggled: if (checked) controller.allowEveryone = true
        }
        QuarnRadioButton {
            objectName: "allowSelectedGroupsRadioButton"
            ButtonGroup.group: allowGroup
            text: qsTrId("exivaoptions_allow_selected_groups")
            checked: controller ? !controller.allowEveryone : true
            onToggled: if (checked) controller.allowEveryone = false
        }
        ColumnLayout {
            Layout.leftMargin: 2 * QuarnStyle.marginRelated
            Layout.fillWidth: true
            enabled: controller ? !controller.allowEveryone : false

            QuarnMenuOptionCheckBox {
                id: allowGuild
                objectName: "allowGuild"
                text: qsTrId("exivaoptions_allow_guild")
                checked: controller ? controller.allowGuild : false
            }
            Binding {
                target: controller
                property: "allowGuild"
                value: allowGuild.checked
                when: dialogRoot.writeBack
                restoreMode: Binding.RestoreNone
            }
            QuarnMenuOptionCheckBox {
                id: allowParty
                objectName: "allowParty"
                text: qsTrId("exivaoptions_allow_party")
                checked: controller ? controller.allowParty : false
            }
            Binding {
                target: controller
                property: "allowParty"
                value: allowParty.checked
                when: dialogRoot.writeBack
                restoreMode: Binding.RestoreNone
            }
            QuarnMenuOptionCheckBox {
                id: allowVIPs
                objectName: "allowVIPs"
                text: qsTrId("exivaoptions_allow_VIPs")
                checked: controller ? controller.allowVIPs : false
            }
            Binding {
                target: controller
                property: "allowVIPs"
                value: allowVIPs.checked
                when: dialogRoot.writeBack
                restoreMode: Binding.RestoreNone
            }
            QuarnMenuOptionCheckBox {
                id: allowCharacterWhitelist
                objectName: "allowCharacterWhitelist"
                text: qsTrId("exivaoptions_allow_characterr_whitelist")
                checked: controller ? controller.allowCharacterWhitelist : false
            }
            Binding {
                target: controller
                property: "allowCharacterWhitelist"
                value: allowCharacterWhitelist.checked
                when: dialogRoot.writeBack
                restoreMode: Binding.RestoreNone
            }
            QuarnText {
                text: qsTrId("exivaoptions_character_whitelist_caption") + ": " + qsTrId("edit_text_one_per_line")
            }
            QuarnTextArea {
                id: characterWhitelist
                objectName: "characterWhitelist"
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                textFormat: TextEdit.PlainText
                text: dialogRoot.characterWhitelistString
                editor.onTextChanged: dialogRoot.characterWhitelistString = limited(characterWhitelist)
            }
            QuarnMenuOptionCheckBox {
                id: allowGuildWhitelist
                objectName: "allowGuildWhitelist"
                text: qsTrId("exivaoptions_allow_guild_whitelist")
                checked: controller ? controller.allowGuildWhitelist : false
            }
            Binding {
                target: controller
                property: "allowGuildWhitelist"
                value: allowGuildWhitelist.checked
                when: dialogRoot.writeBack
                restoreMode: Binding.RestoreNone
            }
            QuarnText {
                text: qsTrId("exivaoptions_guild_whitelist_caption") + ": " + qsTrId("edit_text_one_per_line")
            }
            QuarnTextArea {
                id: guildWhitelist
                objectName: "guildWhitelist"
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                textFormat: TextEdit.PlainText
                text: dialogRoot.guildWhitelistString
                editor.onTextChanged: dialogRoot.guildWhitelistString = limited(guildWhitelist)
            }
            QuarnText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTrId("exivaoptions_allow_guild_war_info")
            }
        }
        QuarnHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            QuarnButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: onOkClicked()
            }
            QuarnButton {
                objectName: "applyButton"
                text: qsTrId("apply")
                onClicked: onApplyClicked()
            }
            QuarnButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: onCloseClicked()
            }
        }
    }
}
