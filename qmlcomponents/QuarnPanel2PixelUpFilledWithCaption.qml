import QtQuick 2.15
import "qrc:/qmlcomponents"

// A panel of a dialog: a raised, captioned frame in the darker panel colour.
QuarnFrame2PixelUpFilledWithCaption {
    fillColor: QuarnStyle.panelFillColor
}
