import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0

// The textual highlights the auction may feature and is not featuring yet, with a search over categories and texts.
Column {
    id: picker
    property QtObject controller: null
    spacing: 4
    Row {
        width: parent.width
        spacing: 4
        TextField {
            id: search
            objectName: "characterTradeHighlightSearch"
            width: parent.width - erase.width - parent.spacing
            placeholderText: qsTrId("type_to_search_placeholder")
            onTextChanged: if (picker.controller) picker.controller.highlightsModel.filterString = text
        }
        QuarnIconButton {
            id: erase
            objectName: "characterTradeHighlightSearchErase"
            anchors.verticalCenter: search.verticalCenter
            iconSource: "/images/icon-erase-small.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeyoptions_clear_search_tooltip")
            onClicked: search.text = ""
        }
    }
    ListView {
        objectName: "characterTradeHighlightPicker"
        width: parent.width
        height: 160
        clip: true
        model: picker.controller ? picker.controller.highlightsModel : null
        delegate: Row {
            spacing: 4
            Image {
                objectName: "characterTradeHighlightCategoryIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: model.categoryicon
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 240
                color: "#f0f0f0"
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.category + ": " + model.highlight
            }
            Button {
                objectName: "characterTradeAddHighlight"
                text: "+"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("charactertrade_add_highlight_tooltip")
                onClicked: picker.controller.addHighlight(model.highlightid)
            }
        }
    }
}
