import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Chooses a floor of the map, 0 (the highest) at the top to 15 at the bottom. `currentLayer` works
// both ways: setting it moves the handle, moving the handle sets it.
Slider {
    id: slider

    property int currentLayer: 7

    orientation: Qt.Vertical
    from: 15
    to: 0
    stepSize: 1
    snapMode: Slider.SnapAlways
    value: currentLayer
    implicitWidth: 18
    implicitHeight: 160

    onMoved: currentLayer = Math.round(value)

    background: QuarnFrame1PixelDown {
        x: (slider.width - width) / 2
        width: 6
        height: slider.height
        fillColor: QuarnStyle.panelFillColor
    }
    handle: QuarnFrame1PixelDown {
        objectName: "layerHandle"
        x: (slider.width - width) / 2
        y: slider.topPadding + slider.visualPosition * (slider.availableHeight - height)
        width: 16
        height: 8
        raised: true
        fillColor: slider.pressed ? QuarnStyle.buttonPressedColor : QuarnStyle.buttonColor
    }
}
