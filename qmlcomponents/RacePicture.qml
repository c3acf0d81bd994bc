import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0

// A creature race's picture by its race id: the outfit (with the race's colours) or the object that the race tables
// give it, centred and shrunk to fit; with `walking` the outfit walks on the spot. The renderer makes a race's look
// only once it is complete: a race given while it is being created is looked up again then.
AppearanceInstanceRenderer {
    property int raceId: 0
    property bool walking: false
    property var race: null
    function lookUpRace() {
        race = raceId !== 0 ? createAppearanceInstanceByRaceID(raceId) : null;
        // An object that stands for a race has no steps to take.
        if (race && walking && race.moving !== undefined)
            race.moving = true;
    }
    center: true
    shrinkToFit: true
    animated: walking
    appearanceInstances: race ? [ race ] : []
    onRaceIdChanged: lookUpRace()
    Component.onCompleted: lookUpRace()
}
