// Tooltips in a real window: one that shows goes with a click on its control and stays away while the pointer rests
// there, until the pointer leaves and comes back; a control that the layout moves under a resting pointer says nothing
// until the pointer moves; a greyed button still says why it is greyed; a sidebar widget's close button is named, and
// so is every small sign or picture of the status bar, the battle list and a widget's header.
#include "../ShownToolTip.h"
#include "../TDialogWindowTest.h"

#include "shared/ImageProviders.h"

#include <QCursor>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using quarn::gamewindowuitest::shownToolTipText;
using quarn::gamewindowuitest::TDialogWindowTest;

class TooltipWindow : public TDialogWindowTest {
protected:
    TooltipWindow()
        : TDialogWindowTest(QSize(600, 400))
    {
    }

    void SetUp() override
    {
        TDialogWindowTest::SetUp();
        installEnglishTexts();
        quarn::shared::registerImageProviders(&engine);
    }

    // The QML made in the window's content item, with the shared tooltip's policy set as the game window sets it.
    QQuickItem* make(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport \"qrc:/qmlcomponents\"\n"
                          "import \"qrc:/qml\"\nimport com.brakkon.qmlcomponents 1.0\n"
                          "Item {\n"
                          " Component.onCompleted: ToolTip.toolTip.closePolicy = QuarnStyle.tooltipClosePolicy\n"
                + qml + "\n}",
            QUrl());
        made.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(made.get());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item)
            item->setParentItem(window.contentItem());
        QTest::qWait(50);
        return item;
    }

    std::unique_ptr<QObject> made;
};

// Each kind of control that shows the shared tooltip: a button that sets its own, one whose caption is cut, a tab of
// a row of checkable buttons, and an area around a button that shows the button's tooltip.
TEST_F(TooltipWindow, AClickHidesTheTooltipUntilThePointerLeavesAndComesBack)
{
    struct Case {
        const char* qml;
        const char* tip;
        // What it shows once the pointer has come back after the click.
        const char* tipAfterClick;
    };
    const Case cases[] = {
        { "QuarnButton { objectName: \"control\"; x: 100; y: 100; text: \"Ok\"; ToolTip.visible: hovered;"
          " ToolTip.text: \"Buy the amount\" }",
            "Buy the amount", "Buy the amount" },
        { "QuarnButton { objectName: \"control\"; x: 100; y: 100; implicitWidth: 30;"
          " text: \"Open Analytics Selector\" }",
            "Open Analytics Selector", "Open Analytics Selector" },
        { "QuarnButton { objectName: \"control\"; x: 100; y: 100; checkable: true; text: \"500\";"
          " ToolTip.visible: hovered; ToolTip.text: checked ? \"Supply Stash: 500 pieces\" : \"Supply Stash\" }",
            "Supply Stash", "Supply Stash: 500 pieces" },
        { "MouseArea { objectName: \"control\"; x: 100; y: 100; width: 40; height: 20; hoverEnabled: true;"
          " acceptedButtons: Qt.NoButton; ToolTip.visible: containsMouse; ToolTip.delay: QuarnStyle.tooltipDelay;"
          " ToolTip.text: \"Open a column\"; QuarnButton { anchors.fill: parent; text: \"+\"; ToolTip.text: \"\" } }",
            "Open a column", "Open a column" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.qml);
        QQuickItem* root = make(test.qml);
        ASSERT_NE(root, nullptr);
        QQuickItem* control = find(root, QStringLiteral("control"));
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(hoverForToolTip(control).toStdString(), test.tip);

        click(control);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownToolTipText(window).isEmpty(); }, 1000))
            << shownToolTipText(window).toStdString();
        // Resting on the control, past the tooltip's delay twice over.
        QTest::qWait(1500);
        EXPECT_EQ(shownToolTipText(window).toStdString(), "");

        // Away and back: it shows again.
        EXPECT_EQ(hoverForToolTip(control).toStdString(), test.tipAfterClick);
    }
}

// Two controls in a column under a pointer: a click on the first hides it, and the second moves up under the pointer,
// which has not moved, as a sidebar widget's close button does when the widget above it closes. It is not what the
// player pointed at: its tooltip waits for the pointer to move, and then shows. Each kind of tooltip: a button's own,
// one of an area over the control, and a Tooltip item. Something changes in every frame, as the game's map does.
TEST_F(TooltipWindow, AControlTheLayoutMovesUnderTheRestingPointerSaysNothingUntilThePointerMoves)
{
    struct Case {
        const char* secondControl;
        const char* tip;
    };
    const Case cases[] = {
        { "QuarnButton { implicitWidth: 40; implicitHeight: 20; text: \"x\"; ToolTip.text: \"Close\";"
          " ToolTip.visible: hovered }",
            "Close" },
        { "MouseArea { width: 40; height: 20; hoverEnabled: true; ToolTip.visible: containsMouse;"
          " ToolTip.delay: QuarnStyle.tooltipDelay; ToolTip.text: \"Minimise\" }",
            "Minimise" },
        { "Item { width: 40; height: 20; Tooltip { anchors.fill: parent; text: \"Locked\" } }", "Locked" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.secondControl);
        QQuickItem* root = make(QByteArray("Column { x: 100; y: 100; QuarnButton { objectName: \"first\";"
                                           " implicitWidth: 40; implicitHeight: 20; text: \"x\";"
                                           " ToolTip.text: \"Close the trade\"; ToolTip.visible: hovered;"
                                           " onClicked: visible = false } ")
            + test.secondControl
            + " }\nRectangle { width: 4; height: 4; color: \"grey\";"
              " NumberAnimation on opacity { from: 0.2; to: 1; duration: 1000; loops: Animation.Infinite } }");
        ASSERT_NE(root, nullptr);
        QQuickItem* first = find(root, QStringLiteral("first"));
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(waitUntilPlaced(first));
        // Onto the first control, and a click on it before its tooltip's delay is over.
        QCursor::setPos(window.mapToGlobal(QPoint(590, 390)));
        QTest::qWait(100);
        const QPoint centre = sceneRect(first).center();
        QCursor::setPos(window.mapToGlobal(centre));
        QTest::qWait(150);
        click(first);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !first->isVisible(); }, 1000));

        // Resting, past the tooltip's delay three times over.
        QTest::qWait(1500);
        EXPECT_EQ(shownTooltip().toStdString(), "");

        // A move onto the control, within it.
        QCursor::setPos(window.mapToGlobal(centre + QPoint(2, 1)));
        QString text;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(text = shownTooltip()).isEmpty(); }, 3000));
        EXPECT_EQ(text.toStdString(), test.tip);
        QCursor::setPos(window.mapToGlobal(QPoint(590, 390)));
        QTest::qWait(100);
    }
}

// The depot search's retrieve button, greyed while it has nothing it may retrieve: it says why while the pointer rests
// on it.
TEST_F(TooltipWindow, TheGreyedRetrieveButtonOfTheDepotSearchSaysWhy)
{
    // What the widget reads of its controller with a bag found in the depot: a container, which is not retrieved.
    QQuickItem* root = make("DepotSearchWidget { x: 20; y: 20; width: 200; height: 300;"
                            " widgetController: QtObject { property bool showDetailList: true;"
                            " property bool isAppearanceAllowedToRetrieve: false;"
                            " property string detailListObjectName: \"leather bag\";"
                            " property int totalCountDepot: 1; property string totalCountDepotString: \"1\";"
                            " property int totalCountStash: 0; property string totalCountStashString: \"0\";"
                            " property int totalCountInbox: 0; property string totalCountInboxString: \"0\";"
                            " property var categories: []; property var depotAppearanceTypeListModel: [] } }");
    ASSERT_NE(root, nullptr);
    QQuickItem* retrieve = find(root, QStringLiteral("depotSearchRetrieve"));
    ASSERT_NE(retrieve, nullptr);
    ASSERT_TRUE(waitUntilPlaced(retrieve));
    ASSERT_FALSE(retrieve->isEnabled());
    EXPECT_EQ(hoverForToolTip(retrieve).toStdString(), "Containers cannot be retrieved");
}

// A sidebar widget's header buttons: the close button is named by its tooltip.
TEST_F(TooltipWindow, ASidebarWidgetsCloseButtonIsNamed)
{
    QQuickItem* root = make("QuarnSidebarWidget { x: 20; y: 20; width: 200; height: 120; caption: \"Boss Tracker\" }");
    ASSERT_NE(root, nullptr);
    QQuickItem* close = find(root, QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(waitUntilPlaced(close));
    EXPECT_EQ(hoverForToolTip(close).toStdString(), "Close");
}

// What a status bar reads of its controller: a player of 150 of 185 hit points and 40 of 90 mana, hungry, at level 8,
// the experience row with its star.
constexpr char statusBar[]
    = "StatusBarContent { x: 20; y: 20; statusController: QtObject {"
      " property int dialogStyle: 0; property bool showManaShield: false;"
      " property real hitpointsPercent: 0.8; property int currentHitpoints: 150;"
      " property int maxHitpoints: 185; property real manaPercent: 0.44;"
      " property int currentMana: 40; property int maxMana: 90;"
      " property var playerStates: [ { imageSource: \"image://playerstate-flags/29\","
      " tooltip: \"You are hungry.\" } ];"
      " property QtObject xpSkill: QtObject { property string iconSource: \"image://skills-icons/1\";"
      " property string iconTooltip: \"Experience\"; property real progressBarValue: 0.3;"
      " property color progressBarColor: \"red\"; property string additionalValueString: \"8\";"
      " property string valueString: \"4,200\"; property int valueStringColor: 0;"
      " property string tooltip: \"1,300 experience points to the next level.\" }"
      " property var skillList: []; property QtObject remainingSkill: null } }";

// A battle list whose filter buttons are hidden.
constexpr char battleList[]
    = "Loader { x: 20; y: 20; width: 180; height: 200; source: \"qrc:/qml/battlelist.qml\";"
      " onLoaded: item.widgetController = controller;"
      " QtObject { id: controller; property bool filterButtonsVisible: false;"
      " property bool isPartyView: false; property bool isPrimary: true; property string name: \"\";"
      " property bool hasPremiumStatus: true; property var battleListModel: null;"
      " function isFilterActive(index) { return false } } }";

// Each sign and picture of the bars and lists is named in words while the pointer rests on it.
TEST_F(TooltipWindow, TheSignsAndPicturesOfTheBarsAndListsAreNamed)
{
    struct Case {
        const char* qml;
        const char* control;
        const char* tip;
    };
    const Case cases[] = {
        { statusBar, "statusBarHitpoints", "Hit points: 150 of 185" },
        { statusBar, "statusBarMana", "Mana: 40 of 90" },
        { statusBar, "statusBarStateIcon", "You are hungry." },
        { statusBar, "statusBarSkillValue",
            "Level 8, 4,200 experience points\n1,300 experience points to the next level." },
        { statusBar, "statusBarSkillIcon", "Experience" },
        { battleList, "battleListConfigure", "Configure the battle list" },
        { battleList, "battleListFilterToggle", "Show the filter buttons" },
        { "QuarnSidebarWidget { x: 20; y: 20; width: 200; height: 120; caption: \"Depot Search\";"
          " showLevelUpButton: true }",
            "sidebarWidgetLevelUpButton", "Back" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.control);
        QQuickItem* root = make(test.qml);
        ASSERT_NE(root, nullptr);
        QQuickItem* control = nullptr;
        // A control that is missing or never placed fails its own case; the others still run.
        if (!QTest::qWaitFor([&] { return (control = find(root, test.control)) != nullptr; }, 3000)
            || !waitUntilPlaced(control)) {
            ADD_FAILURE() << "no placed " << test.control;
            continue;
        }
        EXPECT_EQ(hoverForToolTip(control).toStdString(), test.tip);
    }
}

} // namespace
