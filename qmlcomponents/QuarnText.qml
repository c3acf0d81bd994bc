import QtQuick 2.15
import "qrc:/qmlcomponents"

// The program's text: the default font and colour of the interface, rendered natively so that
// small outlined texts over the map stay sharp. The font is given part by part: a text that only
// makes itself bold or italic keeps the interface's family and size.
Text {
    font.family: QuarnStyle.defaultTextFont.family
    font.pixelSize: QuarnStyle.defaultTextFont.pixelSize
    color: "white"
    renderType: Text.NativeRendering
}
