import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character's equipment: the ten slots in three columns around the character's own look.
Item {
    id: inspection
    objectName: "characterInfoInspection"
    property QtObject controller: null
    readonly property var entries: controller && controller.inspectPlayerList.length === 11
        ? controller.inspectPlayerList : []

    component Slot: Item {
        id: slot
        property int entry: -1
        readonly property var info: entry >= 0 && entry < inspection.entries.length ? inspection.entries[entry] : null
        readonly property bool holdsObject: info !== null && info.objectName !== ""
        width: 36
        height: 36
        Image {
            anchors.fill: parent
            source: slot.info && !slot.holdsObject ? slot.info.backgroundImageUrl : ""
        }
        AppearanceInstanceRenderer {
            anchors.fill: parent
            shrinkToFit: true
            center: true
            smooth: inspection.controller !== null && inspection.controller.clientSettingSmoothFiltering
            appearanceInstances: slot.holdsObject ? [ picture ] : []
            ObjectAppearanceInstance {
                id: picture
                typeid: slot.holdsObject ? slot.info.appearanceID : 0
                cumulativeCount: slot.holdsObject ? slot.info.objectCount : 1
            }
        }
    }

    Row {
        objectName: "characterInfoEquipment"
        spacing: QuarnStyle.marginRelated
        Column {
            spacing: 4
            Repeater {
                model: [ 1, 5, 8 ]
                Slot { entry: modelData }
            }
        }
        Column {
            spacing: 4
            Repeater {
                model: [ 0, 3, 6, 7 ]
                Slot { entry: modelData }
            }
        }
        Column {
            spacing: 4
            Repeater {
                model: [ 2, 4, 9 ]
                Slot { entry: modelData }
            }
        }
    }
}
