import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A race's picture in the bestiary and charms tabs: its outfit with colours and add-ons, or the object that stands
// for it; `smooth` follows the texture filtering option.
AppearanceInstanceRenderer {
    id: picture

    property int outfitId: 0
    property bool isObject: false
    property color headColor: "black"
    property color torsoColor: "black"
    property color legsColor: "black"
    property color detailColor: "black"
    property bool firstAddOn: false
    property bool secondAddOn: false

    shrinkToFit: true
    center: true
    appearanceInstances: outfitId === 0 ? [] : isObject ? [ objectLook ] : [ outfitLook ]

    OutfitAppearanceInstance {
        id: outfitLook
        typeid: picture.outfitId
        headColor: picture.headColor
        torsoColor: picture.torsoColor
        legsColor: picture.legsColor
        detailColor: picture.detailColor
        firstAddOn: picture.firstAddOn
        secondAddOn: picture.secondAddOn
    }
    ObjectAppearanceInstance {
        id: objectLook
        typeid: picture.outfitId
    }
}
