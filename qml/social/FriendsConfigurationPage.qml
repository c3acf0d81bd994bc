import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The visibility tab of the social dialog: one panel per friend group with what its members may see of the player.
// What the non-friends row grants shows as granted, and fixed, in every other row.
Item {
    id: page
    objectName: "friendsConfigurationPage"
    property QtObject controller: null

    function groupCaption(group) {
        switch (group) {
        case SocialDialogController.CloseFriend: return qsTrId("friends_friendgroup_closefriends");
        case SocialDialogController.Friend: return qsTrId("friends_friendgroup_friends");
        case SocialDialogController.Contact: return qsTrId("friends_friendgroup_contacts");
        case SocialDialogController.NoFriend: return qsTrId("friends_friendgroup_nofriends");
        }
        return qsTrId("dummy_unknown");
    }

    ListView {
        objectName: "friendsConfigurationList"
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        clip: true
        model: page.controller ? page.controller.friendSettings : null
        delegate: Column {
            id: row
            readonly property int settingType: model.settingType
            readonly property var flags: [ model.showCharacterInfo, model.showAccountInfo, model.allowInspect ]
            readonly property var enables: [ model.enableShowCharacterInfo, model.enableShowAccountInfo,
                model.enableAllowInspect ]
            width: ListView.view.width
            spacing: QuarnStyle.marginRelated
            QuarnText {
                objectName: "friendsConfigurationCaption"
                font.bold: true
                text: page.groupCaption(model.settingType)
            }
            Row {
                spacing: 2 * QuarnStyle.marginRelated
                Repeater {
                    model: [ { id: QT_TRID_NOOP("friends_show_character_info"),
                               tooltip: QT_TRID_NOOP("friends_show_character_info_tooltip") },
                             { id: QT_TRID_NOOP("friends_show_account_info"),
                               tooltip: QT_TRID_NOOP("friends_show_account_info_tooltip") },
                             { id: QT_TRID_NOOP("friends_allow_inspect"),
                               tooltip: QT_TRID_NOOP("friends_allow_inspect_tooltip") } ]
                    delegate: CheckBox {
                        readonly property int flagIndex: index
                        text: qsTrId(modelData.id)
                        objectName: "friendsConfigurationCheckBox" + flagIndex
                        enabled: row.enables[flagIndex]
                        // The state follows the server's settings; a click only asks for the change.
                        checkState: row.flags[flagIndex] ? Qt.Checked : Qt.Unchecked
                        nextCheckState: function() { return checkState; }
                        ToolTip.visible: hovered
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId(modelData.tooltip)
                        onClicked: {
                            const changed = row.flags.slice();
                            changed[flagIndex] = !changed[flagIndex];
                            page.controller.setFriendGroupSetting(row.settingType, changed[0], changed[1], changed[2]);
                        }
                    }
                }
            }
        }
    }
}
