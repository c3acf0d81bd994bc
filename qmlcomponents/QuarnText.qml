import QtQuick 2.15
import "qrc:/qmlcomponents"

// The program's text: the default font and colour of the interface, rendered natively so that
// small outlined texts over the map stay sharp.
Text {
    font: QuarnStyle.defaultTextFont
    color: "white"
    renderType: Text.NativeRendering
}
