import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of miscellaneous settings: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.miscOptions : null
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
            option: "askBeforeBuyingStoreProducts"
            text: qsTrId("optionsmenu_misc_ask_before_buying_store_products")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "askBeforeStowContainerContent"
            text: qsTrId("optionsmenu_misc_ask_before_stow_container_content")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "stayLoggedInByDefault"
            text: qsTrId("optionsmenu_misc_stay_logged_in_by_default")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "optimizeConnectionStability"
            text: qsTrId("optionsmenu_misc_optimize_connection_stability")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "quickLogin"
            text: qsTrId("optionsmenu_misc_quick_login")
        }
    }
}
