import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the chat console: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.consoleOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        OptionsCheckBox {
            id: firstControl
            page: pageItem.options
            option: "showInfoMessages"
            text: qsTrId("optionsmenu_console_show_info_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showEventMessages"
            text: qsTrId("optionsmenu_console_show_event_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showStatusMessages"
            text: qsTrId("optionsmenu_console_show_status_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showStatusMessagesOfOthers"
            text: qsTrId("optionsmenu_console_show_status_messages_of_others")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showTimestamps"
            text: qsTrId("optionsmenu_console_show_timestamps")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showTimestampsSeconds"
            text: qsTrId("optionsmenu_console_show_timestamps_seconds")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showLevels"
            text: qsTrId("optionsmenu_console_show_levels")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "openNewPrivateMessagesInNewTab"
            text: qsTrId("optionsmenu_console_open_new_private_messages_in_new_tab")
        }
    }
}
