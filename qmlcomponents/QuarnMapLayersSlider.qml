import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Chooses a floor of the map, 0 (the highest) at the top to 15 at the bottom. `currentLayer` works
// both ways: setting it moves the handle, moving the handle sets it. The handle is dragged to any
// floor; a click in the groove beside it moves one floor towards the click, as a scroll bar's groove
// does, so that a click never jumps many floors at once.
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

    MouseArea {
        objectName: "layerGroove"
        parent: slider
        anchors.fill: parent
        // A press on the handle is the slider's own: it drags the handle.
        onPressed: {
            if (mouse.y >= slider.handle.y && mouse.y < slider.handle.y + slider.handle.height) {
                mouse.accepted = false;
                return;
            }
            // The top end of the slider is `to`.
            const upwards = slider.to < slider.from ? -1 : 1;
            const layer = slider.currentLayer + (mouse.y < slider.handle.y ? upwards : -upwards);
            if (layer < Math.min(slider.from, slider.to) || layer > Math.max(slider.from, slider.to))
                return;
            slider.currentLayer = layer;
            slider.moved();
        }
    }
}
