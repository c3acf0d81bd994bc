import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The tabs of a dialog, one per caption of `captions`; `currentIndex` is the chosen tab. A tab whose entry of `icons`
// names a picture shows it before its caption; one whose entry of `tooltips` holds a text shows it on hover.
TabBar {
    id: tabs

    property var captions: []
    property var icons: []
    property var tooltips: []

    implicitHeight: QuarnStyle.controlHeight + 2
    background: Item {}

    Repeater {
        model: tabs.captions

        TabButton {
            id: tab
            text: modelData
            width: Math.max(80, implicitContentWidth + 4 * QuarnStyle.marginRelated)
            ToolTip.visible: hovered && (tabs.tooltips[index] || "") !== ""
            ToolTip.delay: QuarnStyle.tooltipDelay
            ToolTip.text: tabs.tooltips[index] || ""
            contentItem: Item {
                implicitWidth: tabContent.implicitWidth
                implicitHeight: tabContent.implicitHeight

                Row {
                    id: tabContent
                    anchors.centerIn: parent
                    spacing: QuarnStyle.marginRelated

                    Image {
                        objectName: "tabIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        source: tabs.icons[index] || ""
                        visible: source != ""
                    }
                    QuarnText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.text
                        color: tab.checked ? QuarnStyle.highlightColor : QuarnStyle.textColor
                    }
                }
            }
            background: QuarnFrame1PixelDown {
                raised: true
                bevelWidth: tab.checked ? 2 : 1
                fillColor: tab.checked ? QuarnStyle.frameFillColor : QuarnStyle.panelFillColor
            }
        }
    }
}
