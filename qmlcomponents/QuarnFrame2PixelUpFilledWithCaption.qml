import QtQuick 2.15
import "qrc:/qmlcomponents"

// A raised, filled frame with a caption bar on top; the content fills the rest.
QuarnFrame2PixelUpFilled {
    id: frame

    property alias caption: captionText.text
    default property alias captionedContent: captionedArea.data

    Rectangle {
        id: captionBar
        width: parent.width
        height: QuarnStyle.captionBarHeight
        color: QuarnStyle.captionBarColor

        QuarnText {
            id: captionText
            anchors.fill: parent
            anchors.leftMargin: QuarnStyle.marginRelated
            verticalAlignment: Text.AlignVCenter
            font: QuarnStyle.captionFont
            elide: Text.ElideRight
        }
    }
    Item {
        id: captionedArea
        anchors.fill: parent
        anchors.topMargin: captionBar.height
    }
}
