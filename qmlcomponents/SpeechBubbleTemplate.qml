import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One text over the map: bold and outlined, so that it reads over any ground (a green look over grass), centred,
// wrapped at the maximum width; it reports the size of its text to its controller, which places it. Its margins are
// part of that size, so that two texts pushed apart leave a gap between their letters and read as two.
RowLayout {
    id: root

    property var controller: null
    property string text: controller ? controller.text : ""
    property color color: controller ? controller.textColor : "white"
    property color styleColor: controller ? controller.styleColor : "black"
    property bool isHtmlText: controller ? controller.isHtmlText : false
    property bool showBoundingRect: controller ? controller.showBoundingRect : false
    property bool isVisible: controller ? controller.isVisible : false
    property point textPosition: controller ? controller.position : Qt.point(0, 0)
    property int maximumWidth: controller ? controller.maximumWidth : 288

    visible: isVisible
    spacing: 0
    onControllerChanged: talkbox.setContentSizeInController()
    onTextPositionChanged: {
        x = textPosition.x
        y = textPosition.y
    }

    QuarnText {
        id: talkbox

        text: root.text
        color: root.color
        font.bold: true
        style: Text.Outline
        styleColor: root.styleColor
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        leftPadding: 4
        rightPadding: 4
        topPadding: 1
        bottomPadding: 1
        textFormat: root.isHtmlText ? Text.RichText : Text.PlainText
        width: Math.min(implicitWidth, root.maximumWidth)
        Layout.maximumWidth: root.maximumWidth
        Layout.preferredWidth: Math.min(implicitWidth, root.maximumWidth)

        function setContentSizeInController() {
            if (root.controller)
                root.controller.calculatedSize = Qt.size(Math.ceil(width), Math.ceil(height))
        }

        onWidthChanged: setContentSizeInController()
        onHeightChanged: setContentSizeInController()
        Component.onCompleted: setContentSizeInController()

        Loader {
            id: debugBoundingRect
            anchors.fill: parent
            active: root.showBoundingRect
            sourceComponent: debugBoundingRectComponent
        }
    }

    Component {
        id: debugBoundingRectComponent
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: "red"
        }
    }
}
