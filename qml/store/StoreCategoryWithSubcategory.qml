import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One category of the store's category column with its subcategories beneath it, indented. A fixed icon (the home
// page, the search results) replaces the category's own pictures, which come through the store's image manager.
Column {
    id: root

    property QtObject category: null
    property string selectedName: ""
    property QtObject imageManager: null
    property string iconSource: ""

    signal categoryClicked(string name)

    component Entry: Rectangle {
        id: entry
        property QtObject category: null
        property int indent: 0
        property string iconSource: ""
        objectName: "storeCategoryEntry"
        width: 190
        height: 24
        color: category !== null && category.name === root.selectedName ? QuarnStyle.selectedRowColor : "transparent"

        Image {
            x: entry.indent + 2
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            visible: entry.iconSource.length > 0
            source: entry.iconSource
        }
        DynamicallyLoadedImage {
            objectName: "storeCategoryPicture"
            x: entry.indent + 2
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            visible: entry.iconSource.length === 0 && entry.category !== null && entry.category.imageIdentifiers.length > 0
            dynamicallyLoadedImageManager: root.imageManager
            sourceImageSize: tinySize13
            imageKey: visible ? entry.category.imageIdentifiers[0] : ""
        }
        QuarnText {
            x: entry.indent + 20
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: entry.category ? entry.category.name : ""
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (entry.category) root.categoryClicked(entry.category.name)
        }
    }

    Entry {
        category: root.category
        iconSource: root.iconSource
    }
    Repeater {
        model: root.category ? root.category.subcategoryList : []
        delegate: Entry {
            category: modelData
            indent: 12
        }
    }
}
