import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The invites tab of the social dialog: the received invites, the sent invites or the blacklist, one at a time;
// every row's edit button opens its context menu.
Item {
    id: page
    objectName: "friendsInvitesPage"
    property QtObject controller: null
    readonly property int shownListType: controller ? controller.shownListType : FriendsInvitesController.ReceivedInvites
    readonly property bool showingInvites: shownListType !== FriendsInvitesController.Blacklist

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        Row {
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: [ { id: QT_TRID_NOOP("friends_received_invites_header"),
                           value: FriendsInvitesController.ReceivedInvites, list: "receivedInvites" },
                         { id: QT_TRID_NOOP("friends_sent_invites_header"),
                           value: FriendsInvitesController.SentInvites, list: "sentInvites" },
                         { id: QT_TRID_NOOP("friends_blacklist_header"),
                           value: FriendsInvitesController.Blacklist, list: "blacklist" } ]
                delegate: QuarnRadioButton {
                    objectName: "friendsInvitesListButton" + modelData.value
                    text: qsTrId(modelData.id).arg(page.controller ? page.controller[modelData.list].count : 0)
                    checked: page.shownListType === modelData.value
                    onClicked: page.controller.shownListType = modelData.value
                }
            }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnText {
                width: 300
                font.bold: true
                text: qsTrId("friends_invites_mainchar_name")
            }
            QuarnText {
                width: 200
                font.bold: true
                visible: page.showingInvites
                text: qsTrId("friends_invites_inviter_name")
            }
            QuarnText {
                width: 180
                font.bold: true
                text: qsTrId(page.showingInvites ? "date_column_header" : "friends_blacklist_date")
            }
        }
        ListView {
            objectName: "friendsInvitesList"
            width: parent.width
            height: parent.height - 60
            clip: true
            visible: page.showingInvites
            model: !page.controller || !page.showingInvites ? null
                : page.shownListType === FriendsInvitesController.SentInvites ? page.controller.sentInvites
                : page.controller.receivedInvites
            delegate: Row {
                spacing: QuarnStyle.marginRelated
                height: 24
                Row {
                    width: 300
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: QuarnStyle.marginRelated
                    QuarnText {
                        objectName: "friendsInviteName"
                        width: 260
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: model.title === "" ? model.maincharName : model.maincharName + " (" + model.title + ")"
                        color: model.isTournamentWinner ? "gold" : QuarnStyle.textColor
                    }
                    QuarnButton {
                        text: "..."
                        onClicked: {
                            if (page.shownListType === FriendsInvitesController.SentInvites)
                                page.controller.showContextMenuForSentInvite(model.accountID);
                            else
                                page.controller.showContextMenuForReceivedInvite(model.accountID);
                        }
                    }
                }
                QuarnText {
                    width: 200
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: model.inviterName
                }
                QuarnText {
                    width: 180
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.inviteDate
                }
            }
        }
        ListView {
            objectName: "friendsBlacklist"
            width: parent.width
            height: parent.height - 60
            clip: true
            visible: !page.showingInvites
            model: page.controller && !page.showingInvites ? page.controller.blacklist : null
            delegate: Row {
                spacing: QuarnStyle.marginRelated
                height: 24
                Row {
                    width: 300
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: QuarnStyle.marginRelated
                    QuarnText {
                        objectName: "friendsBlacklistName"
                        width: 260
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: model.maincharName
                    }
                    QuarnButton {
                        text: "..."
                        onClicked: page.controller.showContextMenuForBlacklistedAccount(model.accountID)
                    }
                }
                QuarnText {
                    width: 180
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.blacklistDate
                }
            }
        }
    }
}
