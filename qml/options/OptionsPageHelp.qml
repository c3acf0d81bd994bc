import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import "qrc:/qmlcomponents"

// The options page of help: help and information, the older client's data, and the player's own archives.
Flickable {
    id: pageItem

    property QtObject controller: null
    property Item initialFocusItem: null
    readonly property bool inGame: controller ? controller.isInGame : false

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    component HelpButton: Row {
        id: helpRow
        property alias text: button.text
        property alias helpText: help.text
        property string tooltip: ""
        signal clicked()
        spacing: QuarnStyle.marginRelated

        QuarnButton {
            id: button
            width: 180
            ToolTip.text: helpRow.tooltip
            ToolTip.visible: hovered && helpRow.tooltip !== ""
            onClicked: helpRow.clicked()
        }
        QuarnText {
            id: help
            width: 230
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
        }
    }

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 6

        HelpButton {
            visible: pageItem.inGame
            text: qsTrId("optionsmenu_client_help")
            helpText: qsTrId("optionsmenu_client_help_help")
            onClicked: pageItem.controller.activateLensehelp()
        }
        HelpButton {
            visible: pageItem.inGame
            text: qsTrId("optionsmenu_tutor_help")
            helpText: qsTrId("optionsmenu_tutor_help_help")
            onClicked: pageItem.controller.openHelpChannel()
        }
        HelpButton {
            visible: pageItem.inGame
            text: qsTrId("news_dialog_caption")
            helpText: qsTrId("optionsmenu_news_dialog_button_help")
            onClicked: pageItem.controller.showCompendium()
        }
        HelpButton {
            text: qsTrId("optionsmenu_rule_violation")
            helpText: qsTrId("optionsmenu_rule_violation_help")
            onClicked: pageItem.controller.showRuleViolationsText()
        }
        HelpButton {
            text: qsTrId("optionsmenu_manual")
            helpText: qsTrId("optionsmenu_manual_help")
            onClicked: pageItem.controller.openManuelUrl()
        }
        HelpButton {
            text: qsTrId("optionsmenu_faq")
            helpText: qsTrId("optionsmenu_faq_help")
            onClicked: pageItem.controller.openFaqUrl()
        }
        HelpButton {
            text: qsTrId("optionsmenu_info")
            helpText: qsTrId("optionsmenu_info_help")
            onClicked: pageItem.controller.showAboutDialog()
        }

        QuarnHorizontalSeparator { width: parent.width }

        HelpButton {
            text: qsTrId("optionsmenu_import_standalone_config")
            helpText: qsTrId("optionsmenu_import_standalone_config_help")
            onClicked: pageItem.controller.showImportStandaloneConfigDialog()
        }
        HelpButton {
            text: qsTrId("optionsmenu_import_standalone_minimap")
            helpText: qsTrId("optionsmenu_import_standalone_minimap_help")
            onClicked: pageItem.controller.showImportStandaloneMinimapDialog()
        }
        HelpButton {
            text: qsTrId("optionsmenu_import_flash_minimap")
            helpText: qsTrId("optionsmenu_import_flash_minimap_help")
            onClicked: pageItem.controller.showImportFlashMinimapDialog()
        }

        QuarnHorizontalSeparator { width: parent.width }

        HelpButton {
            text: qsTrId("optionsmenu_export_all_options")
            helpText: qsTrId("optionsmenu_export_all_options_help")
            tooltip: qsTrId("optionsmenu_export_all_tooltip")
            onClicked: exportOptionsDialog.open()
        }
        HelpButton {
            text: qsTrId("optionsmenu_export_minimap")
            helpText: qsTrId("optionsmenu_export_minimap_help")
            tooltip: qsTrId("optionsmenu_export_minimap_tooltip")
            onClicked: exportMinimapDialog.open()
        }
        HelpButton {
            text: qsTrId("optionsmenu_import_all_options")
            helpText: qsTrId("optionsmenu_import_all_options_help")
            tooltip: qsTrId("optionsmenu_import_all_tooltip")
            onClicked: importOptionsDialog.open()
        }
        HelpButton {
            text: qsTrId("optionsmenu_reset_all_options")
            helpText: qsTrId("optionsmenu_reset_all_options_help")
            tooltip: qsTrId("optionsmenu_reset_all_tooltip")
            onClicked: pageItem.controller.requestResetAllOptionsToDefault()
        }
    }

    FileDialog {
        id: exportOptionsDialog
        title: qsTrId("optionsmenu_export_all_options_dialog_caption")
        selectExisting: false
        folder: shortcuts.documents
        nameFilters: [qsTrId("optionsmenu_file_selection_zip"), qsTrId("optionsmenu_file_selection_all")]
        onAccepted: pageItem.controller.requestExportAllOptions(fileUrl)
    }
    FileDialog {
        id: exportMinimapDialog
        title: qsTrId("optionsmenu_export_all_options_dialog_caption")
        selectExisting: false
        folder: shortcuts.documents
        nameFilters: [qsTrId("optionsmenu_file_selection_zip"), qsTrId("optionsmenu_file_selection_all")]
        onAccepted: pageItem.controller.requestExportMinimap(fileUrl)
    }
    FileDialog {
        id: importOptionsDialog
        title: qsTrId("optionsmenu_import_all_options_dialog_caption")
        folder: shortcuts.documents
        nameFilters: [qsTrId("optionsmenu_file_selection_zip"), qsTrId("optionsmenu_file_selection_all")]
        onAccepted: pageItem.controller.requestImportAllOptions(fileUrl)
    }
}
