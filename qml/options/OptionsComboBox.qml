import QtQuick 2.15
import "qrc:/qmlcomponents"

// A labelled choice among the names a page offers, showing and editing the page's index property.
Row {
    id: row

    property QtObject page: null
    property string listOption: ""
    property string indexOption: ""
    property alias text: label.text

    spacing: QuarnStyle.marginRelated

    QuarnText {
        id: label
        width: 200
        anchors.verticalCenter: parent.verticalCenter
    }

    QuarnComboBox {
        width: Math.max(180, implicitWidth)
        model: row.page ? row.page[row.listOption] : []
        currentIndex: row.page ? row.page[row.indexOption] : -1
        onActivated: if (row.page) row.page[row.indexOption] = index
    }
}
