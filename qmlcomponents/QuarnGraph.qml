import QtQuick 2.15
import "qrc:/qmlcomponents"

// A line graph of `values` (numbers, or points whose y is taken), spread evenly from left to right,
// scaled so that `maximumY` touches the top. Two labels stand below it (for example the start and
// the end of the time span). Drawn into an image, so it works with every scene graph backend.
QuarnFrame1PixelDown {
    id: graph

    property var values: []
    property real maximumY: 1
    property alias leftLabel: leftText.text
    property alias rightLabel: rightText.text
    property color lineColor: QuarnStyle.graphLineColor
    readonly property alias plotArea: canvas

    implicitWidth: 180
    implicitHeight: 80
    fillColor: QuarnStyle.panelFillColor

    onValuesChanged: canvas.requestPaint()
    onMaximumYChanged: canvas.requestPaint()
    onLineColorChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        objectName: "graphCanvas"
        anchors.fill: parent
        anchors.margins: 2
        anchors.bottomMargin: leftText.height + 2
        renderTarget: Canvas.Image

        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            const points = graph.values || [];
            if (points.length < 2 || graph.maximumY <= 0 || width <= 0 || height <= 0)
                return;
            context.strokeStyle = graph.lineColor;
            context.lineWidth = 1;
            context.beginPath();
            const step = (width - 1) / (points.length - 1);
            for (let i = 0; i < points.length; ++i) {
                const value = typeof points[i] === "number" ? points[i] : points[i].y;
                const ratio = Math.max(0, Math.min(1, value / graph.maximumY));
                const x = i * step + 0.5;
                const y = (height - 1) * (1 - ratio) + 0.5;
                if (i === 0)
                    context.moveTo(x, y);
                else
                    context.lineTo(x, y);
            }
            context.stroke();
        }
    }
    QuarnText {
        id: leftText
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 2
        color: QuarnStyle.textColor
    }
    QuarnText {
        id: rightText
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 2
        color: QuarnStyle.textColor
    }
}
