import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The icon of a team finder status with its explanation; nothing for someone not in the team.
Item {
    id: statusIcon
    property int status: QuarnEnums.TeamFinderStatusNotInTeam
    readonly property var shown: {
        switch (status) {
        case QuarnEnums.TeamFinderStatusRequest:
            return { image: "/images/icon-pending.png", tooltip: QT_TRID_NOOP("teamfinder_state_pending") }
        case QuarnEnums.TeamFinderStatusInvited:
            return { image: "/images/icon-invite.png", tooltip: QT_TRID_NOOP("teamfinder_state_invited") }
        case QuarnEnums.TeamFinderStatusAccepted:
            return { image: "/images/icon-yes.png", tooltip: QT_TRID_NOOP("teamfinder_state_accepted") }
        case QuarnEnums.TeamFinderStatusRejected:
            return { image: "/images/icon-no.png", tooltip: QT_TRID_NOOP("teamfinder_state_rejected") }
        default:
            return null
        }
    }
    implicitWidth: 12
    implicitHeight: 12

    Image {
        objectName: "teamFinderStatusImage"
        anchors.centerIn: parent
        visible: statusIcon.shown !== null
        source: statusIcon.shown !== null ? statusIcon.shown.image : ""
        TooltipArea {
            anchors.fill: parent
            delegate: Component { TooltipTemplate { text: statusIcon.shown !== null ? qsTrId(statusIcon.shown.tooltip) : "" } }
        }
    }
}
