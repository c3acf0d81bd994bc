import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0

// The objects the auction may feature and is not featuring yet, with a name search; a click adds one.
Column {
    id: picker
    property QtObject controller: null
    spacing: 4
    Row {
        width: parent.width
        spacing: 4
        TextField {
            id: search
            objectName: "characterTradeItemSearch"
            width: parent.width - erase.width - parent.spacing
            placeholderText: qsTrId("type_to_search_placeholder")
            onTextChanged: if (picker.controller) picker.controller.itemsModel.filterString = text
        }
        QuarnIconButton {
            id: erase
            objectName: "characterTradeItemSearchErase"
            anchors.verticalCenter: search.verticalCenter
            iconSource: "/images/icon-erase-small.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeyoptions_clear_search_tooltip")
            onClicked: search.text = ""
        }
    }
    ListView {
        objectName: "characterTradeItemPicker"
        width: parent.width
        height: 160
        clip: true
        model: picker.controller ? picker.controller.itemsModel : null
        delegate: Row {
            spacing: 4
            SingleObjecAppearanceInstanceRenderer {
                width: 32
                height: 32
                typeid: model.id
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                color: "#f0f0f0"
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.amount + "x " + model.name
            }
            Button {
                objectName: "characterTradeAddItem"
                text: "+"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("charactertrade_add_item_tooltip")
                onClicked: picker.controller.addItem(model.id, model.upgradetier)
            }
        }
    }
}
