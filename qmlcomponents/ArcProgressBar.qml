import QtQuick 2.15

// A bar bent into an arc that fills from the bottom: `percent` (0 to 1) of the arc in
// `fillColor` over a dark track, curving to the left or, with `mirrored`, to the right.
Canvas {
    id: root

    property real percent: 1.0
    property color fillColor: "green"
    property color secondFillColor: "transparent"
    property real secondPercent: 0.0
    property real arcWidth: 10
    property real borderWidth: 1.25
    property bool mirrored: false

    onPercentChanged: requestPaint()
    onSecondPercentChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onArcWidthChanged: requestPaint()
    onMirroredChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var radius = Math.max(1, height / 2 - arcWidth / 2 - borderWidth)
        var centerX = mirrored ? -radius * 0.6 : width + radius * 0.6
        var centerY = height / 2
        // The arc spans the height: from the bottom (start) to the top (end).
        var reach = Math.asin(Math.min(1, (height / 2 - borderWidth) / (radius + arcWidth / 2)))
        var start = mirrored ? reach : Math.PI - reach
        var end = mirrored ? -reach : Math.PI + reach
        var anticlockwise = mirrored
        function stroke(fraction, colour, lineWidth) {
            if (fraction <= 0)
                return
            ctx.beginPath()
            ctx.lineWidth = lineWidth
            ctx.strokeStyle = colour
            ctx.arc(centerX, centerY, radius, start, start + (end - start) * Math.min(1, fraction), anticlockwise)
            ctx.stroke()
        }
        stroke(1, "black", arcWidth + 2 * borderWidth)
        stroke(percent, fillColor, arcWidth)
        stroke(secondPercent, secondFillColor, arcWidth / 3)
    }
}
