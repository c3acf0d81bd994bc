import QtQuick 2.15
import "qrc:/qmlcomponents"

// A frame raised by two pixels and filled: the background of grouped controls.
QuarnFrame1PixelDown {
    bevelWidth: 2
    raised: true
    fillColor: QuarnStyle.frameFillColor
}
