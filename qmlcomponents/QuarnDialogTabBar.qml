import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The tabs of a dialog, one per caption of `captions`; `currentIndex` is the chosen tab.
TabBar {
    id: tabs

    property var captions: []

    implicitHeight: QuarnStyle.controlHeight + 2
    background: Item {}

    Repeater {
        model: tabs.captions

        TabButton {
            id: tab
            text: modelData
            width: Math.max(80, implicitContentWidth + 4 * QuarnStyle.marginRelated)
            contentItem: QuarnText {
                text: tab.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: tab.checked ? QuarnStyle.highlightColor : QuarnStyle.textColor
            }
            background: QuarnFrame1PixelDown {
                raised: true
                bevelWidth: tab.checked ? 2 : 1
                fillColor: tab.checked ? QuarnStyle.frameFillColor : QuarnStyle.panelFillColor
            }
        }
    }
}
