import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The one big item of the client window. Its empty state is the start screen (login mask, hint
// box, live figures and buttons); "INGAME" is the game screen with the map window pane. Nothing is
// called on the controller while "controller" is not set.
Item {
    id: gameWindow
    objectName: "gameWindow"
    anchors.fill: parent

    property QtObject controller: null
    readonly property bool inGame: state === "INGAME"
    readonly property QtObject statusBarController: controller ? controller.statusBarController : null
    // What the start screen shows besides the login mask; null while no start screen controller is given.
    readonly property QtObject startScreen: controller ? controller.startScreenController : null
    // Read by the game screen's chat pane; kept here, since the game screen may not be made yet.
    property bool keepChatInputFocus: false

    // The one tooltip that every item's attached tooltip shows.
    Component.onCompleted: ToolTip.toolTip.closePolicy = QuarnStyle.tooltipClosePolicy

    // A caption of the start screen's event calendar with the titles of its events; the pointer resting on either
    // shows the events' tooltip: the listed events' lines, then the seasonal ones'.
    component CalendarEventGroup: Item {
        id: group
        property string captionId: ""
        property string listName: ""
        property var events: []
        property var tooltips: []
        width: parent ? parent.width : 0
        height: groupColumn.height
        ToolTip.visible: groupHover.containsMouse && ToolTip.text !== ""
        ToolTip.text: group.tooltips.filter(text => text !== "").join("<br><br>\n")
        Column {
            id: groupColumn
            spacing: 2
            Text { color: "white"; text: qsTrId(group.captionId) }
            Repeater {
                objectName: group.listName
                model: group.events
                Text { color: modelData.primaryColor; text: modelData.title }
            }
        }
        MouseArea { id: groupHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
    }

    // Whether the status bar is switched on and its controller places it at `anchor`.
    function statusBarShownAt(anchor) {
        return controller !== null && controller.statusBarVisible && statusBarController !== null
            && statusBarController.dialogAnchor === anchor;
    }

    state: controller ? controller.gameWindowState : ""
    states: [
        State {
            name: "INGAME"
        }
    ]
    onStateChanged: {
        if (state === "INGAME")
            bindFocusToChatInput();
        else
            setFocusToLoginTextField();
    }
    onControllerChanged: {
        if (!controller)
            return;
        if (controller.rememberEmail && controller.initialLoginEmail !== "")
            passwordField.forceActiveFocus();
        else
            emailField.forceActiveFocus();
    }

    function bindFocusToChatInput() {
        if (state === "INGAME")
            keepChatInputFocus = true;
        else
            setFocusToLoginTextField();
    }

    function releaseFocusFromChatInput() {
        keepChatInputFocus = false;
    }

    function setFocusToLoginTextField() {
        releaseFocusFromChatInput();
        if (emailField.text === "")
            emailField.forceActiveFocus();
        else
            passwordField.forceActiveFocus();
    }

    function clearLoginMask() {
        if (controller && !controller.rememberEmail && emailField.text !== "")
            emailField.text = controller.initialLoginEmail;
        passwordField.text = "";
    }

    // A failed attempt is most often a mistyped password: the address stays for the next try.
    function tryLogin() {
        if (controller && !inGame && emailField.text !== "" && passwordField.text !== "")
            controller.loginPressed(emailField.text, passwordField.text);
        passwordField.text = "";
    }

    Keys.onReturnPressed: tryLogin()
    Keys.onEnterPressed: tryLogin()
    Keys.onEscapePressed: clearLoginMask()
    Keys.onPressed: {
        if (event.key === Qt.Key_Cancel) {
            clearLoginMask();
            event.accepted = true;
        }
    }

    // Start screen.
    Loader {
        id: topBar
        objectName: "startScreenTopBar"
        active: !gameWindow.inGame
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 32
        sourceComponent: Rectangle {
            color: "#102030"

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                Text {
                    objectName: "playersOnline"
                    color: "white"
                    text: qsTrId("live_info_players_online").arg(gameWindow.startScreen ? gameWindow.startScreen.onlinePlayerCount : 0)
                }
                Text {
                    objectName: "twitchArea"
                    color: "#c0a0ff"
                    text: qsTrId("live_info_twitch").arg(gameWindow.startScreen ? gameWindow.startScreen.twitchStreamCount : 0)
                        .arg(gameWindow.startScreen ? gameWindow.startScreen.twitchViewerCount : 0)
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(true)
                        onExited: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(false)
                        onClicked: if (gameWindow.startScreen) gameWindow.startScreen.twitchLogoPressed()
                    }
                }
                Text {
                    objectName: "youTubeArea"
                    color: "#ff8080"
                    text: qsTrId("live_info_youtube").arg(gameWindow.startScreen ? gameWindow.startScreen.youTubeStreamCount : 0)
                        .arg(gameWindow.startScreen ? gameWindow.startScreen.youTubeViewerCount : 0)
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(true)
                        onExited: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(false)
                        onClicked: if (gameWindow.startScreen) gameWindow.startScreen.youTubeLogoPressed()
                    }
                }
            }

            // The buttons are lower than the style's own height, which would stand out of the 32-pixel bar.
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Button {
                    objectName: "manageAccountButton"
                    height: 28
                    text: qsTrId("manage_account")
                    onClicked: if (gameWindow.startScreen) { gameWindow.startScreen.manageAccountPressed(); gameWindow.clearLoginMask(); }
                }
                Button {
                    objectName: "manageClientsButton"
                    height: 28
                    text: qsTrId("manage_clients")
                    onClicked: if (gameWindow.controller) { gameWindow.controller.manageClientsPressed(); gameWindow.clearLoginMask(); }
                }
                Button {
                    objectName: "muteAnthemButton"
                    height: 28
                    readonly property bool musicMuted: gameWindow.startScreen ? gameWindow.startScreen.musicMuted : false
                    checkable: true
                    checked: gameWindow.startScreen ? gameWindow.startScreen.anthemMuted || musicMuted : false
                    enabled: !musicMuted
                    text: checked ? qsTrId("unmute_anthem") : qsTrId("mute_anthem")
                    ToolTip.visible: hovered && musicMuted
                    ToolTip.text: qsTrId("music_muted")
                    onClicked: if (gameWindow.startScreen) gameWindow.startScreen.muteAnthemPressed()
                }
                Button {
                    objectName: "optionsButton"
                    height: 28
                    text: qsTrId("buttonbar_options_open_tooltip")
                    onClicked: if (gameWindow.controller) { gameWindow.controller.optionsPressed(); gameWindow.clearLoginMask(); }
                }
                Button {
                    objectName: "quitButton"
                    height: 28
                    text: qsTrId("quit")
                    onClicked: if (gameWindow.controller) { gameWindow.controller.quitPressed(); gameWindow.clearLoginMask(); }
                }
            }
        }
    }

    Column {
        id: loginArea
        objectName: "loginArea"
        visible: !gameWindow.inGame
        anchors.centerIn: parent
        spacing: 8
        width: 320

        Image {
            id: dragonLogo
            objectName: "dragonLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            source: gameWindow.startScreen ? gameWindow.startScreen.dragonLogoSource : ""
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(true)
                onExited: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(false)
                onClicked: if (gameWindow.startScreen) gameWindow.startScreen.quarnLogoPressed()
            }
        }

        Column {
            id: loginMask
            objectName: "loginMask"
            visible: !(gameWindow.controller && gameWindow.controller.isAuthenticated)
            width: parent.width
            spacing: 6

            Text {
                color: "white"
                font.bold: true
                text: qsTrId("journey_onwards_caption")
            }

            Row {
                spacing: 4
                width: parent.width

                TextField {
                    id: emailField
                    objectName: "email_address"
                    width: parent.width - showEmailButton.width - parent.spacing
                    placeholderText: qsTrId("email_address")
                    maximumLength: 50
                    text: gameWindow.controller ? gameWindow.controller.initialLoginEmail : ""
                    readonly property bool plain: gameWindow.controller ? gameWindow.controller.showEmailAsPlainText : false
                    echoMode: plain ? TextInput.Normal : TextInput.Password
                    KeyNavigation.tab: passwordField
                    onTextEdited: {
                        var cleaned = text.replace(/[ \t]/g, "");
                        if (plain)
                            cleaned = cleaned.replace(/[^\u0000-\u00ff]/g, "?");
                        if (cleaned !== text)
                            text = cleaned;
                    }
                }
                Button {
                    id: showEmailButton
                    objectName: "showEmailButton"
                    width: 32
                    checkable: true
                    checked: emailField.plain
                    text: "\u25c9"
                    ToolTip.visible: hovered
                    ToolTip.text: checked ? qsTrId("email_address_hide_tooltip") : qsTrId("email_address_show_tooltip")
                    onClicked: if (gameWindow.controller) gameWindow.controller.showEmailAsPlainText = !gameWindow.controller.showEmailAsPlainText
                }
            }
            Text {
                objectName: "emailHelp"
                visible: emailField.text !== "" && emailField.text.indexOf("@") < 0
                color: QuarnStyle.red1
                text: qsTrId("email_address_gui_help_text")
            }

            TextField {
                id: passwordField
                objectName: "password"
                width: parent.width
                placeholderText: qsTrId("password")
                maximumLength: 29
                echoMode: TextInput.Password
                KeyNavigation.tab: emailField
            }
            Text {
                objectName: "capsLockWarning"
                visible: gameWindow.controller ? gameWindow.controller.isCapsLockActive : false
                color: QuarnStyle.red1
                text: qsTrId("caps_lock_on")
            }

            CheckBox {
                objectName: "remember_email"
                text: qsTrId("remember_email")
                checked: gameWindow.controller ? gameWindow.controller.rememberEmail : false
                onClicked: {
                    if (gameWindow.controller)
                        gameWindow.controller.rememberEmail = !gameWindow.controller.rememberEmail;
                    checked = Qt.binding(function() { return gameWindow.controller ? gameWindow.controller.rememberEmail : false; });
                }
            }
            Text {
                visible: gameWindow.controller ? gameWindow.controller.rememberEmail : false
                color: "white"
                wrapMode: Text.WordWrap
                width: parent.width
                text: qsTrId("remember_email_help")
            }

            Button {
                objectName: "login"
                width: parent.width
                text: qsTrId("login")
                onClicked: gameWindow.tryLogin()
            }
            Row {
                spacing: 12
                Text {
                    objectName: "recover_account"
                    color: "#a0c0ff"
                    text: qsTrId("recover_account")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (gameWindow.startScreen) gameWindow.startScreen.forgotEMailAddressOrPasswordPressed()
                    }
                }
                Text {
                    objectName: "create_account"
                    color: "#a0c0ff"
                    text: qsTrId("create_account")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (gameWindow.startScreen) gameWindow.startScreen.createNewAccountPressed()
                    }
                }
            }
        }
    }

    Loader {
        id: bottomBar
        objectName: "startScreenBottomBar"
        active: !gameWindow.inGame
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 120
        sourceComponent: Rectangle {
            color: "#102030"

            Column {
                id: hintBox
                objectName: "hintBox"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 8
                width: parent.width * 0.6
                spacing: 4

                Text {
                    objectName: "hintAreaTitle"
                    color: "white"
                    font.bold: true
                    text: gameWindow.startScreen ? gameWindow.startScreen.hintAreaTitle : qsTrId("hint_area_title")
                }
                Text {
                    objectName: "hintAreaText"
                    width: parent.width
                    color: "white"
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    text: gameWindow.startScreen ? gameWindow.startScreen.hintAreaRichText : qsTrId("default_hint")
                    onLinkActivated: if (gameWindow.startScreen) gameWindow.startScreen.linkClicked(link)
                    onLinkHovered: if (gameWindow.startScreen) gameWindow.startScreen.linkHoverChanged(link !== "")
                }
            }

            Rectangle {
                id: calendarBox
                objectName: "calendarBox"
                anchors.left: hintBox.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 8
                width: 220
                color: "transparent"
                border.color: "#506070"
                readonly property bool newEventToday: gameWindow.startScreen ? gameWindow.startScreen.newEventToday : false

                // A breathing highlight while an event begins today.
                Rectangle {
                    anchors.fill: parent
                    color: "#40ffd060"
                    visible: calendarBox.newEventToday
                    SequentialAnimation on opacity {
                        running: calendarBox.newEventToday
                        loops: Animation.Infinite
                        NumberAnimation { from: 0.2; to: 1; duration: 1200 }
                        NumberAnimation { from: 1; to: 0.2; duration: 1200 }
                    }
                }

                // The click anywhere on the box opens the calendar; the captions' hover areas lie inside it, so that
                // the pointer resting on one shows its tooltip while the box still takes the click.
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(true)
                    onExited: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(false)
                    onClicked: if (gameWindow.startScreen) gameWindow.startScreen.requestOpenCalendar()

                    Column {
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 2

                        Text { color: "white"; font.bold: true; text: qsTrId("calendar_caption") }
                        CalendarEventGroup {
                            objectName: "calendarCurrentGroup"
                            captionId: QT_TRID_NOOP("calendar_current_events_caption")
                            listName: "currentEvents"
                            events: gameWindow.startScreen ? gameWindow.startScreen.eventsScheduleCurrent : []
                            tooltips: gameWindow.startScreen ? [ gameWindow.startScreen.eventsScheduleCurrentTooltip,
                                gameWindow.startScreen.eventsScheduleCurrentSeasonalTooltip ] : []
                        }
                        CalendarEventGroup {
                            objectName: "calendarUpcomingGroup"
                            captionId: QT_TRID_NOOP("calendar_upcoming_events_caption")
                            listName: "upcomingEvents"
                            events: gameWindow.startScreen ? gameWindow.startScreen.eventsScheduleUpcoming : []
                            tooltips: gameWindow.startScreen ? [ gameWindow.startScreen.eventsScheduleUpcomingTooltip,
                                gameWindow.startScreen.eventsScheduleUpcomingSeasonalTooltip ] : []
                        }
                    }
                }
            }

            Column {
                objectName: "boostedBox"
                anchors.left: calendarBox.right
                anchors.top: parent.top
                anchors.margins: 8
                spacing: 4
                Text { color: "white"; font.bold: true; text: qsTrId("info_boosted_creature_caption") }
                Row {
                    spacing: 12
                    Repeater {
                        model: [
                            { type: QT_TRID_NOOP("info_boosted_creature_type"), race: gameWindow.startScreen ? gameWindow.startScreen.boostedCreatureRace : 0,
                              name: gameWindow.startScreen ? gameWindow.startScreen.boostedCreatureName : "",
                              tooltip: QT_TRID_NOOP("info_boosted_creature_tooltip"), emptyTooltip: QT_TRID_NOOP("info_boosted_creature_tooltip_empty") },
                            { type: QT_TRID_NOOP("info_boosted_boss_type"), race: gameWindow.startScreen ? gameWindow.startScreen.boostedBossRace : 0,
                              name: gameWindow.startScreen ? gameWindow.startScreen.boostedBossName : "",
                              tooltip: QT_TRID_NOOP("info_boosted_boss_tooltip"), emptyTooltip: QT_TRID_NOOP("info_boosted_boss_tooltip_empty") }
                        ]
                        // Today's creature or boss walking on the spot under its kind, a question mark while none is
                        // known; its name in the tooltip.
                        Column {
                            objectName: "boostedEntry"
                            spacing: 2
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                color: "white"
                                text: qsTrId(modelData.type)
                            }
                            Item {
                                objectName: "boostedPictureArea"
                                width: 64
                                height: 64
                                RacePicture {
                                    id: boostedPicture
                                    objectName: "boostedPicture"
                                    anchors.fill: parent
                                    visible: modelData.race !== 0
                                    raceId: modelData.race
                                    walking: true
                                    // A day's kept answer names the race before the assets with its look are in:
                                    // the start screen names it again then.
                                    Connections {
                                        target: gameWindow.startScreen
                                        function onBoostedCreatureRaceChanged() { boostedPicture.lookUpRace(); }
                                    }
                                }
                                Text {
                                    objectName: "boostedUnknown"
                                    anchors.centerIn: parent
                                    visible: modelData.race === 0
                                    color: "white"
                                    font.bold: true
                                    font.pixelSize: 32
                                    text: "?"
                                }
                                ToolTip.visible: boostedArea.containsMouse
                                ToolTip.text: modelData.race === 0 ? qsTrId(modelData.emptyTooltip) : qsTrId(modelData.tooltip).arg(modelData.name)
                                MouseArea { id: boostedArea; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                            }
                        }
                    }
                }
            }

            Image {
                objectName: "brakkonLogo"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                width: 64
                height: 32
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(true)
                    onExited: if (typeof quarnMouseCursorController !== "undefined") quarnMouseCursorController.setPointingHand(false)
                    onClicked: if (gameWindow.startScreen) gameWindow.startScreen.brakkonLogoPressed()
                }
            }
        }
    }

    // Game screen: made when the controller asks for it, not with the window, so that the start screen's first
    // frame does not wait for the sidebars, the map pane and the chat.
    Loader {
        id: gameLayout
        objectName: "gameLayout"
        visible: gameWindow.inGame
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            // The sidebar columns at the window's edges, the first opened outermost; each side's
            // buttons to open and close columns lie between its columns and the map.
            Row {
                id: leftSidebarPlaceholder
                objectName: "leftSidebarPlaceholder"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
            SidebarManager {
                id: leftSidebarManager
                objectName: "leftSidebarManager"
                position: "left"
                anchors.left: leftSidebarPlaceholder.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
            Row {
                id: rightSidebarPlaceholder
                objectName: "rightSidebarPlaceholder"
                layoutDirection: Qt.RightToLeft
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
            SidebarManager {
                id: rightSidebarManager
                objectName: "rightSidebarManager"
                position: "right"
                anchors.right: rightSidebarPlaceholder.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }

            // The status bar has four places; the controller's anchor names the one that loads it.
            Loader {
                id: statusBarLeftLoader
                objectName: "statusBarLeftLoader"
                anchors.left: leftSidebarManager.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: item && active ? item.implicitWidth : 0
                active: gameWindow.statusBarShownAt(StatusBarController.Left)
                source: "qrc:/qmlcomponents/StatusBarLeft.qml"
                onLoaded: item.statusController = gameWindow.statusBarController
            }
            Loader {
                id: statusBarRightLoader
                objectName: "statusBarRightLoader"
                anchors.right: rightSidebarManager.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: item && active ? item.implicitWidth : 0
                active: gameWindow.statusBarShownAt(StatusBarController.Right)
                source: "qrc:/qmlcomponents/StatusBarRight.qml"
                onLoaded: item.statusController = gameWindow.statusBarController
            }

            Item {
                id: actionBarContainerLeft
                objectName: "actionBarContainerLeft"
                anchors.left: statusBarLeftLoader.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: leftActionBars.visible ? leftActionBars.implicitWidth : 0
                VerticalActionBarContainer {
                    id: leftActionBars
                    objectName: "leftActionBars"
                    anchors.fill: parent
                    leftActionBars: true
                }
            }
            Item {
                id: actionBarContainerRight
                objectName: "actionBarContainerRight"
                anchors.right: statusBarRightLoader.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: rightActionBars.visible ? rightActionBars.implicitWidth : 0
                VerticalActionBarContainer {
                    id: rightActionBars
                    objectName: "rightActionBars"
                    anchors.fill: parent
                }
            }

            // The game area between the action bars. The lens help shows its panel in it, so it is a plain item: a
            // column would stack the panel below its rows, out of view.
            Item {
                objectName: "mainFrame"
                anchors.left: actionBarContainerLeft.right
                anchors.right: actionBarContainerRight.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom

                Column {
                    id: centreColumn
                    anchors.fill: parent

                    Loader {
                        id: statusBarTopLoader
                        objectName: "statusBarTopLoader"
                        width: parent.width
                        height: item && active ? item.implicitHeight : 0
                        active: gameWindow.statusBarShownAt(StatusBarController.Top)
                        source: "qrc:/qmlcomponents/StatusBar.qml"
                        onLoaded: {
                            item.statusController = gameWindow.statusBarController;
                            item.width = Qt.binding(() => statusBarTopLoader.width);
                        }
                    }

                    Item {
                        id: upperPane
                        objectName: "gamewindowUpperPane"
                        width: parent.width
                        // The map's height the player chose; the pane keeps it as far as the window and the map's
                        // width allow, and the chat takes the rest.
                        property int desiredMapWindowHeight: 352
                        height: Math.max(mapWindowPane.minimumHeight, Math.min(
                            mapWindowPane.calculateHeightForDesiredMapWindowHeight(desiredMapWindowHeight),
                            mapWindowPane.maximumHeight,
                            centreColumn.height - splitHandle.height - chatPane.minimumHeight - cooldownAndActionBars.height
                                - statusBarTopLoader.height - statusBarBottomLoader.height))

                        MapWindowPane {
                            id: mapWindowPane
                            objectName: "mapWindowPane"
                            anchors.fill: parent
                        }

                        FpsLatencyIndicator {
                            id: quarnFpsLatencyIndicator
                            objectName: "quarnFpsLatencyIndicator"
                            x: 8
                            y: 8
                            z: 1
                        }

                        RemainingTournamentPlaytimeIndicator {
                            id: quarnRemainingTournamentPlaytimeIndicator
                            objectName: "quarnRemainingTournamentPlaytimeIndicator"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            y: 8
                            z: 1
                        }
                    }

                    Item {
                        id: cooldownAndActionBars
                        objectName: "cooldownAndActionBars"
                        width: parent.width
                        height: cooldownBar.height + bottomActionBars.height

                        Item {
                            id: cooldownBar
                            objectName: "cooldownBar"
                            width: parent.width
                            height: visible ? 24 : 0
                            clip: true

                            // Written by the cooldown bar's controller: lists of icons with the time left when the
                            // list was made and the whole length; each icon runs down on its own from there.
                            property var spellGroupCooldowns: []
                            property var spellCooldowns: []
                            // The icons stay and take the values of each new list: a cooldown change would otherwise
                            // make every icon anew, several times a second while spells are cast.
                            property int listsWritten: 0
                            onSpellGroupCooldownsChanged: showList(groupIcons, spellGroupCooldowns)
                            onSpellCooldownsChanged: showList(spellIcons, spellCooldowns)
                            Component.onCompleted: {
                                showList(groupIcons, spellGroupCooldowns);
                                showList(spellIcons, spellCooldowns);
                            }

                            function showList(icons, list) {
                                ++listsWritten;
                                for (var index = 0; index < list.length; ++index) {
                                    var entry = {
                                        "sourceURL": list[index].sourceURL,
                                        "remaining": list[index].remainingDurationMilliseconds,
                                        "total": list[index].totalDurationMilliseconds,
                                        "tooltipText": list[index].tooltip,
                                        "written": listsWritten
                                    };
                                    if (index < icons.count)
                                        icons.set(index, entry);
                                    else
                                        icons.append(entry);
                                }
                                if (icons.count > list.length)
                                    icons.remove(list.length, icons.count - list.length);
                            }

                            ListModel { id: groupIcons }
                            ListModel { id: spellIcons }

                            Component {
                                id: cooldownIcon
                                Item {
                                    id: icon
                                    objectName: "cooldownIcon"
                                    width: 22
                                    height: 22
                                    readonly property int remaining: model.remaining
                                    readonly property int total: model.total
                                    readonly property int written: model.written
                                    property real fraction: 0

                                    // Each new list starts the icon again from its own time left.
                                    function start() {
                                        shading.stop();
                                        fraction = total > 0 ? remaining / total : 0;
                                        if (remaining > 0) {
                                            shading.duration = remaining;
                                            shading.start();
                                        }
                                    }
                                    onWrittenChanged: start()
                                    Component.onCompleted: start()

                                    Image {
                                        anchors.centerIn: parent
                                        source: model.sourceURL
                                    }
                                    Rectangle {
                                        objectName: "cooldownShade"
                                        anchors.bottom: parent.bottom
                                        width: parent.width
                                        height: parent.height * parent.fraction
                                        color: "#a0000000"
                                    }
                                    NumberAnimation {
                                        id: shading
                                        target: icon
                                        property: "fraction"
                                        to: 0
                                    }
                                    Tooltip {
                                        anchors.fill: parent
                                        text: model.tooltipText
                                    }
                                }
                            }

                            Row {
                                x: 2
                                y: 1
                                spacing: 2
                                Repeater {
                                    objectName: "spellGroupCooldownRepeater"
                                    model: groupIcons
                                    delegate: cooldownIcon
                                }
                                Item { width: 8; height: 1 }
                                Repeater {
                                    objectName: "spellCooldownRepeater"
                                    model: spellIcons
                                    delegate: cooldownIcon
                                }
                            }
                        }
                        HorizontalActionBarContainer {
                            id: bottomActionBars
                            objectName: "bottomActionBars"
                            anchors.top: cooldownBar.bottom
                            width: parent.width
                            height: visible ? implicitHeight : 0
                        }
                    }

                    Rectangle {
                        id: splitHandle
                        objectName: "mapChatSplitHandle"
                        width: parent.width
                        height: 6
                        color: "#303030"
                        ToolTip.visible: splitArea.containsMouse && !splitArea.pressed
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("map_chat_splitter_tooltip")
                        // A grip in the bar's middle: a plain dark bar was not taken for one to drag.
                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            Repeater {
                                model: 3
                                Rectangle { width: 16; height: 2; radius: 1; color: "#a0a0a0" }
                            }
                        }
                        MouseArea {
                            id: splitArea
                            anchors.fill: parent
                            // The client's own cursor controller shows the resize arrow: its override cursor would hide
                            // a shape set here.
                            hoverEnabled: true
                            function setResizeCursor(enabled) {
                                if (typeof quarnMouseCursorController !== "undefined" && quarnMouseCursorController)
                                    quarnMouseCursorController.setResizeVertical(enabled);
                            }
                            onEntered: setResizeCursor(true)
                            onExited: if (!pressed) setResizeCursor(false)
                            onReleased: if (!containsMouse) setResizeCursor(false)
                            property real pressY
                            onPressed: pressY = mouse.y
                            onPositionChanged: {
                                var wanted = upperPane.height - mapWindowPane.border + (mouse.y - pressY);
                                upperPane.desiredMapWindowHeight = Math.max(mapWindowPane.minimumHeight - mapWindowPane.border,
                                    Math.min(mapWindowPane.maximumHeight - mapWindowPane.border, wanted));
                            }
                        }
                    }

                    Item {
                        id: chatPane
                        objectName: "chatPane"
                        readonly property bool keepChatInputFocus: gameWindow.keepChatInputFocus
                        readonly property int minimumHeight: 80
                        width: parent.width
                        height: centreColumn.height - upperPane.height - cooldownAndActionBars.height - splitHandle.height
                            - statusBarTopLoader.height - statusBarBottomLoader.height

                        Chat {
                            anchors.fill: parent
                        }
                    }

                    Loader {
                        id: statusBarBottomLoader
                        objectName: "statusBarBottomLoader"
                        width: parent.width
                        height: item && active ? item.implicitHeight : 0
                        active: gameWindow.statusBarShownAt(StatusBarController.Bottom)
                        source: "qrc:/qmlcomponents/StatusBar.qml"
                        onLoaded: {
                            item.statusController = gameWindow.statusBarController;
                            item.width = Qt.binding(() => statusBarBottomLoader.width);
                        }
                    }
                }
            }

            Connections {
                target: gameWindow
                function onStateChanged() {
                    if (gameWindow.state === "INGAME")
                        mapWindowPane.clearShaders();
                }
            }

            Timer {
                id: mapWindowHeightTimer
                interval: 0
                onTriggered: if (gameWindow.controller) gameWindow.controller.mapWindowHeightChanged(mapWindowPane.mapWindowHeight)
            }
            Connections {
                target: mapWindowPane
                function onHeightChanged() { mapWindowHeightTimer.restart(); }
            }

            Timer {
                id: sideWidthTimer
                interval: 0
                onTriggered: if (gameWindow.controller)
                    gameWindow.controller.leftAndRightStatusActionBarWidthChanged(actionBarContainerLeft.width
                        + actionBarContainerRight.width
                        + (statusBarLeftLoader.item && statusBarLeftLoader.item.visible ? statusBarLeftLoader.width : 0)
                        + (statusBarRightLoader.item && statusBarRightLoader.item.visible ? statusBarRightLoader.width : 0))
            }
            Connections {
                target: statusBarLeftLoader
                function onWidthChanged() { sideWidthTimer.restart(); }
                function onVisibleChanged() { sideWidthTimer.restart(); }
                function onStatusChanged() { sideWidthTimer.restart(); }
            }
            Connections {
                target: statusBarRightLoader
                function onWidthChanged() { sideWidthTimer.restart(); }
                function onVisibleChanged() { sideWidthTimer.restart(); }
                function onStatusChanged() { sideWidthTimer.restart(); }
            }
            Connections {
                target: actionBarContainerLeft
                function onWidthChanged() { sideWidthTimer.restart(); }
            }
            Connections {
                target: actionBarContainerRight
                function onWidthChanged() { sideWidthTimer.restart(); }
            }
        }
    }

    RenderDriver {
        objectName: "renderDriver"
        width: 1
        height: 1
    }

    Item {
        id: dialogPlaceholder
        objectName: "dialogPlaceholder"
        anchors.fill: parent
        z: 100
    }

    // The tutorial's frames, pointer and mouse-catching areas, above the interface and below the dialogs.
    Item {
        objectName: "tutorialOverlay"
        anchors.fill: parent
        z: 90
    }

    // The object being dragged, beside the pointer; the drag controller places and fills it.
    Item {
        id: dragIcon
        objectName: "dragApperanceInstanceIcon"
        property int typeid: 0
        property int cumulativeCount: 1
        property int liquidType: 0
        property int hookDirection: 0
        property int upgradeTier: 0
        width: 32
        height: 32
        z: 200
        visible: false
        AppearanceInstanceRenderer {
            anchors.fill: parent
            shrinkToFit: true
            appearanceInstances: dragIcon.typeid !== 0 ? [ dragIconObject ] : []
            ObjectAppearanceInstance {
                id: dragIconObject
                typeid: dragIcon.typeid
                cumulativeCount: dragIcon.cumulativeCount
                liquidType: dragIcon.liquidType
                hookDirection: dragIcon.hookDirection
            }
        }
        QuarnText {
            anchors.right: parent.right
            anchors.top: parent.top
            visible: dragIcon.upgradeTier > 0
            text: dragIcon.upgradeTier
        }
    }
}
