import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The badges tab of the social dialog: the account's badges filtered by state; an unlocked badge's check box asks
// the server to show it to other accounts or to hide it.
Item {
    id: page
    objectName: "friendsBadgesPage"
    property QtObject controller: null

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        Row {
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: [ { id: QT_TRID_NOOP("friends_badge_filter_all"), value: FriendsBadgesController.ShowAll },
                    { id: QT_TRID_NOOP("friends_badge_filter_locked"), value: FriendsBadgesController.ShowLocked },
                    { id: QT_TRID_NOOP("friends_badge_filter_unlocked"), value: FriendsBadgesController.ShowUnlocked },
                    { id: QT_TRID_NOOP("friends_badge_filter_public"), value: FriendsBadgesController.ShowPublic },
                    { id: QT_TRID_NOOP("friends_badge_filter_hidden"), value: FriendsBadgesController.ShowHidden } ]
                delegate: QuarnRadioButton {
                    text: qsTrId(modelData.id)
                    checked: page.controller !== null && page.controller.badgeFilter === modelData.value
                    onClicked: page.controller.badgeFilter = modelData.value
                }
            }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnText {
                width: 240
                font.bold: true
                text: qsTrId("friends_badge_name_header")
            }
            QuarnText {
                width: 340
                font.bold: true
                text: qsTrId("friends_badge_description_header")
            }
            QuarnText {
                width: 180
                font.bold: true
                text: qsTrId("friends_badge_visible_header")
            }
        }
        ListView {
            objectName: "friendsBadgesList"
            width: parent.width
            height: parent.height - 60
            clip: true
            model: page.controller ? page.controller.badges : null
            delegate: Row {
                spacing: QuarnStyle.marginRelated
                height: 36
                Row {
                    width: 240
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: QuarnStyle.marginRelated
                    Image {
                        width: 32
                        height: 32
                        source: model.isBadgeUnlocked ? model.badgeIcon : "/images/social/friend-badge-locked.png"
                    }
                    QuarnText {
                        width: 200
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: model.badgeName
                    }
                }
                QuarnText {
                    width: 340
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    text: model.badgeDescription
                }
                Item {
                    width: 180
                    height: parent.height
                    CheckBox {
                        objectName: "friendsBadgeVisibleCheckBox"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: model.isBadgeUnlocked
                        text: qsTrId("friends_badge_show_for_others")
                        // The state follows the server's badge list; a click only asks for the change.
                        checkState: model.isBadgeVisible ? Qt.Checked : Qt.Unchecked
                        nextCheckState: function() { return checkState; }
                        onClicked: page.controller.updateBadgeVisibility(model.badgeID, !model.isBadgeVisible)
                    }
                    QuarnText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !model.isBadgeUnlocked
                        text: qsTrId("friends_badge_not_unlocked")
                    }
                }
            }
        }
    }
}
