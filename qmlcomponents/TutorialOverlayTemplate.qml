import QtQuick 2.15
import "qrc:/qmlcomponents"

// The tutorial's frame over one marker, blinking, with its hint text beside it at the corner or edge that
// "textAnchor" names.
Item {
    id: overlay
    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    property string textAnchor: "topCenter"

    Rectangle {
        objectName: "tutorialOverlayFrame"
        anchors.fill: parent
        color: "transparent"
        border.color: "#f0c040"
        border.width: 2
        radius: 2
        visible: overlay.showBorder
        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 1; duration: 500 }
        }
    }

    Rectangle {
        id: textBox
        objectName: "tutorialOverlayText"
        z: 9999
        visible: overlay.htmlText !== ""
        width: Math.min(260, textColumn.implicitWidth + 12)
        height: textColumn.implicitHeight + 12
        color: "#e01c2838"
        border.color: "#f0c040"
        radius: 3

        Column {
            id: textColumn
            x: 6
            y: 6
            width: 248
            QuarnText {
                text: overlay.caption
                font.bold: true
            }
            QuarnText {
                width: parent.width
                text: overlay.htmlText
                textFormat: Text.RichText
                wrapMode: Text.Wrap
            }
        }
    }

    state: textAnchor
    states: [
        State { name: "topLeft"; PropertyChanges { target: textBox; x: -textBox.width; y: -textBox.height } },
        State { name: "topCenter"; PropertyChanges { target: textBox; x: (overlay.width - textBox.width) / 2; y: -textBox.height } },
        State { name: "topRight"; PropertyChanges { target: textBox; x: overlay.width; y: -textBox.height } },
        State { name: "rightTop"; PropertyChanges { target: textBox; x: overlay.width; y: 0 } },
        State { name: "rightCenter"; PropertyChanges { target: textBox; x: overlay.width; y: (overlay.height - textBox.height) / 2 } },
        State { name: "rightBottom"; PropertyChanges { target: textBox; x: overlay.width; y: overlay.height - textBox.height } },
        State { name: "bottomRight"; PropertyChanges { target: textBox; x: overlay.width - textBox.width; y: overlay.height } },
        State { name: "bottomCenter"; PropertyChanges { target: textBox; x: (overlay.width - textBox.width) / 2; y: overlay.height } },
        State { name: "bottomLeft"; PropertyChanges { target: textBox; x: 0; y: overlay.height } },
        State { name: "leftTop"; PropertyChanges { target: textBox; x: -textBox.width; y: 0 } },
        State { name: "leftCenter"; PropertyChanges { target: textBox; x: -textBox.width; y: (overlay.height - textBox.height) / 2 } },
        State { name: "leftBottom"; PropertyChanges { target: textBox; x: -textBox.width; y: overlay.height - textBox.height } }
    ]
}
