import QtQuick 2.15
import "qrc:/qmlcomponents"

// The tutorial's pointer: it drags from the source point to the destination point, or clicks first the one and
// then the other, without end, for as long as "animationType" asks ("draganddrop", "multiuse" or "none").
Item {
    id: trail
    property point sourcePoint: Qt.point(0, 0)
    property point destinationPoint: Qt.point(0, 0)
    property string animationType: "none"
    property int mouseFadeDuration: 500
    property int defaultPause: 1000
    property int mouseClickPause: 800
    property int movementDuration: 1000

    readonly property string targetPointer: "image://tutorial-mouse-hint-icons/0"
    readonly property string targetPointerPressed: "image://tutorial-mouse-hint-icons/1"
    readonly property string normalPointer: "image://tutorial-mouse-hint-icons/2"
    readonly property string normalPointerPressed: "image://tutorial-mouse-hint-icons/3"

    z: 9999

    function restart() {
        dragAnimation.stop();
        useAnimation.stop();
        pointer.opacity = 0;
        label.text = "";
        if (animationType === "draganddrop")
            dragAnimation.start();
        else if (animationType === "multiuse")
            useAnimation.start();
    }
    onSourcePointChanged: restart()
    onDestinationPointChanged: restart()
    onAnimationTypeChanged: restart()

    Image {
        id: pointer
        objectName: "tutorialMousePointer"
        opacity: 0
        source: trail.normalPointer
        QuarnText {
            id: label
            anchors.left: parent.right
            anchors.top: parent.bottom
        }
    }

    SequentialAnimation {
        id: dragAnimation
        loops: Animation.Infinite
        PropertyAction { target: pointer; property: "x"; value: trail.sourcePoint.x }
        PropertyAction { target: pointer; property: "y"; value: trail.sourcePoint.y }
        PropertyAction { target: pointer; property: "source"; value: trail.normalPointer }
        NumberAnimation { target: pointer; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
        PauseAnimation { duration: trail.defaultPause }
        PropertyAction { target: pointer; property: "source"; value: trail.normalPointerPressed }
        PropertyAction { target: label; property: "text"; value: "Drag" }
        PauseAnimation { duration: trail.mouseClickPause }
        PathAnimation {
            target: pointer
            duration: trail.movementDuration
            easing.type: Easing.InOutQuad
            path: Path {
                startX: trail.sourcePoint.x
                startY: trail.sourcePoint.y
                PathQuad {
                    x: trail.destinationPoint.x
                    y: trail.destinationPoint.y
                    controlX: (trail.sourcePoint.x + trail.destinationPoint.x) / 2
                    controlY: Math.min(trail.sourcePoint.y, trail.destinationPoint.y) - 60
                }
            }
        }
        PauseAnimation { duration: trail.mouseClickPause }
        PropertyAction { target: pointer; property: "source"; value: trail.targetPointer }
        PropertyAction { target: label; property: "text"; value: "Drop" }
        PauseAnimation { duration: trail.defaultPause }
        PropertyAction { target: label; property: "text"; value: "" }
        NumberAnimation { target: pointer; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
        PauseAnimation { duration: trail.defaultPause }
    }

    SequentialAnimation {
        id: useAnimation
        loops: Animation.Infinite
        PropertyAction { target: pointer; property: "x"; value: trail.sourcePoint.x }
        PropertyAction { target: pointer; property: "y"; value: trail.sourcePoint.y }
        PropertyAction { target: pointer; property: "source"; value: trail.normalPointer }
        PropertyAction { target: label; property: "text"; value: "1st Click" }
        NumberAnimation { target: pointer; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
        PauseAnimation { duration: trail.mouseClickPause }
        PropertyAction { target: pointer; property: "source"; value: trail.normalPointerPressed }
        PauseAnimation { duration: trail.mouseClickPause }
        PropertyAction { target: pointer; property: "source"; value: trail.normalPointer }
        NumberAnimation { target: pointer; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
        PauseAnimation { duration: trail.defaultPause }
        PropertyAction { target: pointer; property: "x"; value: trail.destinationPoint.x }
        PropertyAction { target: pointer; property: "y"; value: trail.destinationPoint.y }
        PropertyAction { target: pointer; property: "source"; value: trail.targetPointer }
        PropertyAction { target: label; property: "text"; value: "2nd Click" }
        NumberAnimation { target: pointer; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
        PauseAnimation { duration: trail.mouseClickPause }
        PropertyAction { target: pointer; property: "source"; value: trail.targetPointerPressed }
        PauseAnimation { duration: trail.mouseClickPause }
        PropertyAction { target: label; property: "text"; value: "" }
        NumberAnimation { target: pointer; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
        PauseAnimation { duration: trail.defaultPause }
    }
}
