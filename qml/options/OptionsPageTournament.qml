import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of tournaments: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.tournamentOptions : null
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
            option: "openCharacterTrackingChannelOnLogin"
            text: qsTrId("optionsmenu_tournament_open_character_tracking_channel_on_login")
        }
    }
}
