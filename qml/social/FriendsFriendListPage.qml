import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The friend list tab of the social dialog: the friends by main character with their look, level, vocation, world
// and group, filtered by group; a click on a name opens the account search, the edit button the group menu.
Item {
    id: page
    objectName: "friendsFriendListPage"
    property QtObject controller: null
    readonly property QtObject list: controller ? controller.friendList : null

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        Row {
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: [ { id: QT_TRID_NOOP("friends_friendlist_show_all_label"), value: FriendsFriendListController.ShowAll },
                    { id: QT_TRID_NOOP("friends_friendlist_show_close_friends_label"),
                        value: FriendsFriendListController.ShowCloseFriends },
                    { id: QT_TRID_NOOP("friends_friendlist_show_friends_label"),
                        value: FriendsFriendListController.ShowFriends },
                    { id: QT_TRID_NOOP("friends_friendlist_show_contacts_label"),
                        value: FriendsFriendListController.ShowContacts } ]
                delegate: QuarnRadioButton {
                    text: qsTrId(modelData.id)
                    checked: page.controller !== null && page.controller.showFilter === modelData.value
                    onClicked: page.controller.showFilter = modelData.value
                }
            }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnText {
                width: 240
                font.bold: true
                text: qsTrId("friends_friendlist_mainchar_name")
            }
            QuarnText {
                width: 50
                font.bold: true
                text: qsTrId("level")
            }
            QuarnText {
                width: 100
                font.bold: true
                text: qsTrId("vocation")
            }
            QuarnText {
                width: 110
                font.bold: true
                text: qsTrId("friends_account_search_tableview_column_world")
            }
            QuarnText {
                width: 130
                font.bold: true
                text: qsTrId("friends_friendlist_friendgroup")
            }
        }
        ListView {
            objectName: "friendsFriendList"
            width: parent.width
            height: parent.height - 60
            clip: true
            model: page.list
            delegate: Row {
                spacing: QuarnStyle.marginRelated
                height: 36
                Item {
                    width: 240
                    height: parent.height
                    AppearanceInstanceRenderer {
                        id: look
                        width: 32
                        height: 32
                        anchors.verticalCenter: parent.verticalCenter
                        shrinkToFit: true
                        center: true
                        appearanceInstances: model.outfitID === 0 ? [] : [ outfit ]
                        OutfitAppearanceInstance {
                            id: outfit
                            typeid: model.outfitID
                            headColor: model.outfitHeadColor
                            torsoColor: model.outfitTorsoColor
                            legsColor: model.outfitLegsColor
                            detailColor: model.outfitDetailColor
                            firstAddOn: model.outfitFirstAddOn
                            secondAddOn: model.outfitSecondAddOn
                        }
                    }
                    QuarnText {
                        objectName: "friendsFriendName"
                        anchors.left: look.right
                        anchors.leftMargin: QuarnStyle.marginRelated
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: model.maincharName
                        color: model.isTournamentWinner ? "gold" : QuarnStyle.textColor
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.showAccountDetails(model.accountID)
                        }
                    }
                }
                QuarnText {
                    width: 50
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.level
                }
                QuarnText {
                    width: 100
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: model.vocation
                }
                QuarnText {
                    width: 110
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: model.world
                }
                Row {
                    width: 130
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: QuarnStyle.marginRelated
                    QuarnText {
                        width: 100
                        text: model.friendGroup === 3 ? qsTrId("friends_friendgroup_closefriends")
                            : model.friendGroup === 2 ? qsTrId("friends_friendgroup_friends")
                            : model.friendGroup === 1 ? qsTrId("friends_friendgroup_contacts") : ""
                    }
                    QuarnButton {
                        text: "..."
                        onClicked: page.controller.showContextMenuForAccountID(model.accountID)
                    }
                }
            }
        }
    }
}
