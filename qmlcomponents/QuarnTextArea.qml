import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A text of several lines in a sunk frame, scrolled when it is longer than the area; editable unless
// `readOnly`. Return and Enter break the line; Tab goes on to `tabItem` when one is set.
QuarnFrame1PixelDown {
    id: area

    property alias text: textArea.text
    property alias readOnly: textArea.readOnly
    property alias placeholderText: textArea.placeholderText
    property alias textFormat: textArea.textFormat
    property alias editor: textArea
    property Item tabItem: null

    implicitWidth: 200
    implicitHeight: 80
    fillColor: QuarnStyle.panelFillColor

    ScrollView {
        anchors.fill: parent
        clip: true

        TextArea {
            id: textArea
            font: QuarnStyle.defaultTextFont
            color: QuarnStyle.textColor
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            background: null
            KeyNavigation.priority: KeyNavigation.BeforeItem
            KeyNavigation.tab: area.tabItem
        }
    }
}
