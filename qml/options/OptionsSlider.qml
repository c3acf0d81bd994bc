import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A labelled slider that shows and edits one number property of an options page.
Row {
    id: row

    property QtObject page: null
    property string option: ""
    property alias text: label.text
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property int decimals: 0

    spacing: QuarnStyle.marginRelated

    QuarnText {
        id: label
        width: 200
        anchors.verticalCenter: parent.verticalCenter
        color: row.enabled ? QuarnStyle.textColor : QuarnStyle.disabledTextColor
    }

    Slider {
        id: slider
        width: 160
        snapMode: Slider.SnapAlways
        value: row.page ? row.page[row.option] : 0
        onMoved: if (row.page) row.page[row.option] = value
    }

    QuarnText {
        anchors.verticalCenter: parent.verticalCenter
        text: slider.value.toFixed(row.decimals)
    }
}
