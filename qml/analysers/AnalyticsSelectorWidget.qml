import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The analyser selector: one checkable button per analyser or tracker, checked while its widget is open. The hunting
// session analyser is for premium accounts: without premium its button is grey and leads to the store.
QuarnSidebarWidget {
    id: selector

    readonly property var controller: widgetController
    readonly property bool premium: !!controller && controller.isPremium

    caption: qsTrId("cyclopedia_analytics_caption")
    iconSource: "/images/skin/classic/icon-analyticsselector-widget.png"
    minContentHeight: buttons.implicitHeight
    initialContentHeight: buttons.implicitHeight

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("cyclopedia_analytics_lenshelp_caption")
        content: qsTrId("cyclopedia_analytics_lenshelp")
    }

    // Each button: its text, the controller's visibility property and button method.
    readonly property var entries: [
        { textId: QT_TRID_NOOP("cyclopedia_open_hunting_session_analyser"), shown: "huntingSessionAnalyserVisible",
          clicked: "huntingSessionAnalyserButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_loot_analyser"), shown: "lootAnalyserVisible",
          clicked: "lootAnalyserButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_waste_analyser"), shown: "wasteAnalyserVisible",
          clicked: "wasteAnalyserButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_impact_analyser"), shown: "impactAnalyserVisible",
          clicked: "impactAnalyserButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_damageinput_analyser"), shown: "damageInputAnalyserVisible",
          clicked: "damageInputAnalyserButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_progress_analyser"), shown: "progressAnalyserVisible",
          clicked: "progressAnalyserButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_loot_tracker"), shown: "lootTrackerVisible",
          clicked: "lootTrackerButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_party_hunt_analyser"), shown: "partyHuntAnalyserVisible",
          clicked: "partyHuntAnalyserButtonClicked" },
        { textId: QT_TRID_NOOP("cyclopedia_open_boss_tracker"), shown: "bossTrackerVisible",
          clicked: "bossTrackerButtonClicked" }
    ]

    Column {
        id: buttons
        objectName: "analyticsSelectorButtons"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 1

        Repeater {
            model: selector.entries
            QuarnButton {
                readonly property bool huntingSession: index === 0
                readonly property bool premiumOnly: huntingSession && !selector.premium
                objectName: modelData.clicked
                width: buttons.width
                text: qsTrId(modelData.textId)
                checkable: true
                checked: !!selector.controller && selector.controller[modelData.shown]
                // The hunting session's button tells premium from not at a glance.
                Rectangle {
                    visible: parent.huntingSession
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    width: 3
                    color: selector.premium ? "blue" : "grey"
                }
                Image {
                    visible: parent.premiumOnly
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.rightMargin: 2
                    source: "/images/cyclopedia-hunting-session-premium.png"
                }
                ToolTip.visible: hovered && premiumOnly
                ToolTip.text: qsTrId("cyclopedia_hunting_analyser_premium_only")
                // The controller's flag decides the check, once the manager has opened or closed the widget.
                onClicked: {
                    checked = Qt.binding(function() {
                        return !!selector.controller && selector.controller[modelData.shown]
                    })
                    if (selector.controller)
                        selector.controller[modelData.clicked]()
                }
            }
        }
    }
}
