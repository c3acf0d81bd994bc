import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The account search tab of the social dialog: the search field, the found account's state, badges and characters
// with the invite and blacklist buttons, and one character in the embedded character information view.
Item {
    id: page
    objectName: "friendsAccountSearchPage"
    property QtObject controller: null
    readonly property bool showingCharacter: controller !== null && controller.showCharacterInfo

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        visible: !page.showingCharacter

        QuarnText {
            text: qsTrId("friends_account_search_search_description")
        }
        TextField {
            id: searchField
            objectName: "friendsAccountSearchField"
            width: 300
            selectByMouse: true
            placeholderText: qsTrId("type_to_search_placeholder")
            onAccepted: if (page.controller) page.controller.onClickedSearchForCharacter(text)
        }

        QuarnText {
            objectName: "friendsAccountSearchExplanation"
            visible: page.controller !== null && page.controller.showEmptyTab
            width: parent.width
            wrapMode: Text.WordWrap
            text: page.controller && page.controller.showNoResultsFound ? qsTrId("noresults")
                : qsTrId("friends_account_search_explanation")
        }
        QuarnText {
            objectName: "friendsAccountSearchLoading"
            visible: page.controller !== null && page.controller.showLoadingComponent
            text: "..."
        }

        Column {
            objectName: "friendsAccountSearchResult"
            width: parent.width
            spacing: QuarnStyle.marginRelated
            visible: page.controller !== null && !page.controller.showEmptyTab && !page.controller.showLoadingComponent

            Row {
                spacing: 2 * QuarnStyle.marginRelated
                QuarnText {
                    text: qsTrId("friends_account_search_onlinestatus") + " " + (page.controller && page.controller.isOnline
                        ? qsTrId("friends_account_search_onlinestatus_online")
                        : qsTrId("friends_account_search_onlinestatus_offline"))
                }
                QuarnText {
                    text: qsTrId("friends_account_search_last_game_login") + " "
                        + (page.controller ? page.controller.lastGameLogin : "")
                }
                QuarnText {
                    text: qsTrId("friends_account_search_accountstatus") + " " + (page.controller && page.controller.isPremium
                        ? qsTrId("friends_account_search_accountstatus_premium")
                        : qsTrId("friends_account_search_accountstatus_free"))
                }
                QuarnText {
                    textFormat: Text.PlainText
                    text: page.controller ? page.controller.loyaltyTitle : ""
                }
            }
            ListView {
                objectName: "friendsAccountSearchBadges"
                width: parent.width
                height: 32
                orientation: ListView.Horizontal
                spacing: QuarnStyle.marginRelated
                model: page.controller && page.controller.accountBadgeList
                    ? page.controller.accountBadgeList.accountBadgesModel : null
                delegate: Image {
                    width: 32
                    height: 32
                    source: model.badgeIcon
                    ToolTip.visible: badgeHover.containsMouse
                    ToolTip.text: model.badgeName
                    MouseArea {
                        id: badgeHover
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
            }
            Row {
                spacing: QuarnStyle.marginRelated
                QuarnText { width: 300; font.bold: true; text: qsTrId("friends_account_search_tableview_column_characters") }
                QuarnText { width: 50; font.bold: true; text: qsTrId("level") }
                QuarnText { width: 100; font.bold: true; text: qsTrId("vocation") }
                QuarnText { width: 110; font.bold: true; text: qsTrId("friends_account_search_tableview_column_world") }
            }
            ListView {
                objectName: "friendsAccountSearchCharacters"
                width: parent.width
                height: 250
                clip: true
                model: page.controller && page.controller.accountCharacterList
                    ? page.controller.accountCharacterList.accountCharactersModel : null
                delegate: Row {
                    spacing: QuarnStyle.marginRelated
                    height: 36
                    Row {
                        width: 300
                        height: parent.height
                        spacing: QuarnStyle.marginRelated
                        AppearanceInstanceRenderer {
                            width: 32
                            height: 32
                            anchors.verticalCenter: parent.verticalCenter
                            shrinkToFit: true
                            center: true
                            appearanceInstances: model.outfitID === 0 ? [] : [ outfit ]
                            OutfitAppearanceInstance {
                                id: outfit
                                typeid: model.outfitID
                                headColor: model.headColor
                                torsoColor: model.torsoColor
                                legsColor: model.legsColor
                                detailColor: model.detailColor
                                firstAddOn: model.addon1
                                secondAddOn: model.addon2
                            }
                        }
                        QuarnText {
                            width: 180
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            text: model.characterName
                            color: model.isTournamentWinner ? "gold" : QuarnStyle.textColor
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: model.isMainCharacter
                            source: "/images/social/icon-maincharacter.png"
                            ToolTip.visible: mainHover.containsMouse
                            ToolTip.text: qsTrId("friends_account_search_tooltip_maincharacter")
                            MouseArea {
                                id: mainHover
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                        }
                        QuarnButton {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "..."
                            onClicked: page.controller.openCyclopediaCharacterInfo(model.characterID)
                        }
                    }
                    QuarnText { width: 50; anchors.verticalCenter: parent.verticalCenter; text: model.level }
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
                }
            }
            Row {
                spacing: QuarnStyle.marginRelated
                QuarnButton {
                    objectName: "friendsAccountSearchInviteButton"
                    text: qsTrId("friends_account_search_button_friendinvite")
                    enabled: page.controller !== null && !page.controller.disableButtonsAfterClick
                        && !page.controller.isFriendOrInvited && page.controller.hasMainCharacter
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("friends_account_search_button_friendinvite_tooltip")
                    onClicked: page.controller.onClickedInviteAsFriend()
                }
                QuarnButton {
                    objectName: "friendsAccountSearchBlacklistButton"
                    text: qsTrId("friends_account_search_button_blacklist")
                    enabled: page.controller !== null && !page.controller.disableButtonsAfterClick
                        && !page.controller.isOnBlacklist
                    onClicked: page.controller.onClickedSetOnBlacklist()
                }
            }
        }
    }

    Loader {
        objectName: "friendsAccountSearchCharacterView"
        anchors.fill: parent
        active: page.showingCharacter
        source: "qrc:/qml/CharacterInfoDialog.qml"
        onLoaded: item.controller = Qt.binding(function() {
            return page.controller ? page.controller.characterInfoController : null;
        })
    }
}
