import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The button bar's news button: opens the news, and glows while there is news to read.
AbstractButton {
    id: button
    objectName: "newsButton"

    readonly property QtObject buttonController: typeof panelController !== "undefined" && panelController
        ? panelController.newsButtonController : null
    readonly property bool highlightedNews: buttonController !== null && buttonController.highlighted
    property int animationFrame: 0

    implicitWidth: 20
    implicitHeight: 20
    ToolTip.visible: hovered
    ToolTip.delay: QuarnStyle.tooltipDelay
    ToolTip.text: qsTrId("buttonbar_news_open_tooltip")
    onClicked: if (buttonController) buttonController.onOpenNewsButtonClicked()

    contentItem: Item {
        Image {
            anchors.fill: parent
            source: button.pressed ? "/images/button-news-down.png" : "/images/button-news-up.png"
        }
        Image {
            objectName: "newsButtonHighlight"
            anchors.fill: parent
            visible: button.highlightedNews
            source: visible ? "image://store-button-animation/" + button.animationFrame : ""
        }
    }

    Timer {
        interval: 100
        repeat: true
        running: button.highlightedNews
        onTriggered: button.animationFrame = (button.animationFrame + 1) % 10
    }
}
