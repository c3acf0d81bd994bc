import QtQuick 2.15
import "qrc:/qmlcomponents"

// What the area under the pointer does on a forge page; while nothing is hovered, the page's help lines with their
// explanations as tooltips.
QuarnFrame1PixelDown {
    id: panel

    property string text: ""
    // Pairs of a help line and its explanation.
    property var helpTexts: []

    fillColor: QuarnStyle.panelFillColor

    QuarnText {
        objectName: "hoverText"
        anchors.fill: parent
        anchors.margins: QuarnStyle.marginRelated
        visible: panel.text !== ""
        text: panel.text
        textFormat: Text.RichText
        wrapMode: Text.Wrap
    }
    Column {
        objectName: "helpTexts"
        anchors.fill: parent
        anchors.margins: QuarnStyle.marginRelated
        visible: panel.text === ""
        Repeater {
            model: panel.helpTexts
            Row {
                spacing: QuarnStyle.marginRelated
                QuarnText { text: modelData[0] }
                QuarnGuiHelp { helpText: modelData[1] }
            }
        }
    }
}
