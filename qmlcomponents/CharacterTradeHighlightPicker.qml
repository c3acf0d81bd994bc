import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0

// The textual highlights the auction may feature and is not featuring yet, with a search over categories and texts.
Column {
    id: picker
    property QtObject controller: null
    spacing: 4
    TextField {
        objectName: "characterTradeHighlightSearch"
        width: parent.width
        placeholderText: qsTrId("type_to_search_placeholder")
        onTextEdited: if (picker.controller) picker.controller.highlightsModel.filterString = text
    }
    ListView {
        objectName: "characterTradeHighlightPicker"
        width: parent.width
        height: 160
        clip: true
        model: picker.controller ? picker.controller.highlightsModel : null
        delegate: Row {
            spacing: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 260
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
