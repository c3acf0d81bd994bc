import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A filter choice of the highscore page; the names come from the server and are shown as plain text.
QuarnComboBox {
    id: combo

    // The controller's choice. A new list of choices would put the box back on its first one: the choice is bound
    // again after every new list.
    property int selection: -1

    currentIndex: selection
    onModelChanged: currentIndex = Qt.binding(function() { return combo.selection; })

    contentItem: QuarnText {
        leftPadding: QuarnStyle.marginRelated
        rightPadding: combo.indicator.width
        text: combo.displayText
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: combo.enabled ? QuarnStyle.textColor : QuarnStyle.disabledTextColor
    }
    delegate: ItemDelegate {
        width: combo.width
        highlighted: combo.highlightedIndex === index
        contentItem: QuarnText {
            text: modelData
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: QuarnStyle.textColor
        }
    }
}
