import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One half of the impact analyser, damage ("dps") or healing ("hps"): the total, the rate with its peak and the
// all-time largest value, the gauge against the target and the graph, each asking for its own menu.
Column {
    id: view

    property var controller: null
    // "dps" or "hps".
    property string abbreviation: "dps"
    readonly property bool damage: abbreviation === "dps"
    property string rateLabelId: ""

    function figure(damageName, healingName) {
        return controller ? controller[damage ? damageName : healingName] : ""
    }

    component FigureRow: Item {
        property string label: ""
        property string value: ""
        width: parent ? parent.width : 0
        implicitHeight: valueText.implicitHeight
        QuarnText {
            id: labelText
            anchors.left: parent.left
            text: parent.label
        }
        QuarnText {
            id: valueText
            anchors.left: labelText.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: parent.value
        }
    }

    spacing: 1

    FigureRow {
        label: qsTrId("impact_total_label")
        value: view.figure("damageSumString", "healingSumString")
    }
    FigureRow {
        objectName: view.abbreviation + "Rate"
        label: qsTrId(view.rateLabelId)
        value: view.figure("dpsString", "hpsString")
    }
    FigureRow {
        label: qsTrId("impact_max_label")
        value: view.figure("maxDpsString", "maxHpsString")
    }
    FigureRow {
        label: qsTrId("impact_all_time_max")
        value: view.figure("damageAllTimeMaxString", "healingAllTimeMaxString")
    }
    QuarnGauge {
        objectName: view.abbreviation + "Gauge"
        width: parent.width
        visible: !!view.controller && view.figure("isDpsGaugeVisible", "isHpsGaugeVisible")
        current: view.controller ? view.figure("damagePerSecond", "healingPerSecond") : 0
        target: view.controller ? view.figure("dpsTargetValue", "hpsTargetValue") : 0
        text: qsTrId("impact_target_label") + " " + view.figure("dpsTargetValueString", "hpsTargetValueString")
        tooltip: qsTrId(view.damage ? "impact_dps_gauge_tooltip" : "impact_hps_gauge_tooltip")
            .arg(view.figure("dpsString", "hpsString"))
        onContextMenuRequested: {
            if (!view.controller)
                return
            if (view.damage)
                view.controller.onShowDpsGaugeContextMenu()
            else
                view.controller.onShowHpsGaugeContextMenu()
        }
    }
    QuarnGraph {
        objectName: view.abbreviation + "Graph"
        width: parent.width
        height: 60
        visible: !!view.controller && view.figure("isDpsGraphVisible", "isHpsGraphVisible")
        values: view.controller ? view.figure("dpsGraphData", "hpsGraphData") : []
        maximumY: view.controller ? view.figure("dpsGraphMaxY", "hpsGraphMaxY") : 1
        leftLabel: qsTrId("minutes")
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: {
                if (!view.controller)
                    return
                if (view.damage)
                    view.controller.onShowDpsGraphContextMenu()
                else
                    view.controller.onShowHpsGraphContextMenu()
            }
        }
    }
}
