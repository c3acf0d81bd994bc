// The hit-point and mana panel: it announces only the values that changed, follows the status-panel
// option, offers its menu only within a session, and its own QML fills the bars.
#include "gamewindow/hud/THitpointManabarController.h"

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"
#include "HudTestSupport.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace client = quarn::client;
namespace config = quarn::config;
namespace gamewindow = quarn::gamewindow;
namespace testsupport = quarn::testsupport;
namespace dialogtest = quarn::dialogtest;
using gamewindow::THitpointManabarController;
using gamewindow::hudtest::THudTestSession;

namespace {

// Drives one panel against an options object, a test session and a context menu, so a test can
// change the data on one side and read the panel's getters, signals, menu entries or QML item on
// the other. Changes to player data or options go through settle() before a check, while attaching
// a session takes effect at once. The menu is shared through a process-wide instance that the
// fixture fills and empties around each test.
class HitpointManabar : public ::testing::Test {
protected:
    HitpointManabar()
    {
        client::registerQmlComponentTypes();
        gamewindow::TContextMenuController::instance() = menu;
    }
    // The body runs before the members are destroyed: without the reset the instance would keep
    // the menu alive past the engine and window whose pointers it was made with.
    ~HitpointManabar() override { gamewindow::TContextMenuController::instance().reset(); }

    // The player data announces its changes on the next turn of the event loop, as do the options.
    static void settle() { QCoreApplication::processEvents(); }

    // One settle() after all four setters means the announcements arrive with the final values in
    // place, so a new current value is not announced beside an old maximum.
    void setValues(uint32_t hitpoints, uint32_t maxHitpoints, uint32_t mana, uint32_t maxMana)
    {
        session->playerData->setHitPoints(hitpoints);
        session->playerData->setMaxHitPoints(maxHitpoints);
        session->playerData->setMana(mana);
        session->playerData->setMaxMana(maxMana);
        settle();
    }

    // Each entry becomes its caption id and its check mark as 1 or 0, such as
    // "optionsmenu_statusbar_enabled 1". The cast is used unchecked, so the menu may hold nothing
    // but TContextMenuEntryItem objects here.
    QStringList menuLines() const
    {
        QStringList lines;
        for (QObject* object : menu->getEntries()) {
            const auto* entry = qobject_cast<gamewindow::TContextMenuEntryItem*>(object);
            // The caption's translation id, without the open places of the test translation.
            lines << QStringLiteral("%1 %2").arg(entry->getText().section(' ', 0, 0)).arg(entry->isChecked());
        }
        return lines;
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    dialogtest::TEventFilterManagerFixture filters;
    std::shared_ptr<gamewindow::TContextMenuController> menu
        = std::make_shared<gamewindow::TContextMenuController>(&engine, window.contentItem(), filters.manager);
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    gamewindow::hudtest::THudTables tables;
    std::shared_ptr<THudTestSession> session = std::make_shared<THudTestSession>(&tables.spells, &tables.abilities);
    // Last member, so it is destroyed first, while the options and the session it follows still
    // exist.
    THitpointManabarController panel { options };
};

TEST_F(HitpointManabar, AChangeAnnouncesOnlyTheValuesThatChanged)
{
    // Settled before the session is attached, so the signals counted below come from the
    // attachment and not from these setters.
    setValues(150, 200, 40, 90);
    QSignalSpy hitpoints(&panel, &THitpointManabarController::currentHitpointsChanged);
    QSignalSpy maxHitpoints(&panel, &THitpointManabarController::maxHitpointsChanged);
    QSignalSpy mana(&panel, &THitpointManabarController::currentManaChanged);
    QSignalSpy maxMana(&panel, &THitpointManabarController::maxManaChanged);
    panel.setGameSession(session);
    EXPECT_EQ(panel.currentHitpoints(), 150);
    EXPECT_EQ(panel.maxHitpoints(), 200);
    EXPECT_EQ(panel.currentMana(), 40);
    EXPECT_EQ(panel.maxMana(), 90);
    // One announcement for each value; together with the single counts checked after the mana
    // change, this rules out one value being announced twice and another not at all.
    EXPECT_EQ(hitpoints.count() + maxHitpoints.count() + mana.count() + maxMana.count(), 4);

    session->playerData->setMana(35);
    settle();
    EXPECT_EQ(panel.currentMana(), 35);
    // One from attaching the session and one for the step from 40 to 35; the other three stay at
    // their first.
    EXPECT_EQ(mana.count(), 2);
    EXPECT_EQ(hitpoints.count(), 1);
    EXPECT_EQ(maxHitpoints.count(), 1);
    EXPECT_EQ(maxMana.count(), 1);

    // After the session the values stay and the old player data is not followed.
    panel.setGameSession(nullptr);
    // The fixture still owns the session, so its player data does announce this 3; the panel keeps
    // 150 because it no longer listens.
    session->playerData->setHitPoints(3);
    settle();
    EXPECT_EQ(panel.currentHitpoints(), 150);
    EXPECT_EQ(hitpoints.count(), 1);
}

TEST_F(HitpointManabar, VisibilityFollowsTheStatusPanelOption)
{
    QSignalSpy visibility(&panel, &THitpointManabarController::visibilityChanged);
    const bool initial = options->getBoolOption(config::EClientOption::StatusPanelEnabled);
    EXPECT_EQ(panel.isVisible(), initial);
    options->setBoolOption(config::EClientOption::StatusPanelEnabled, !initial);
    settle();
    EXPECT_EQ(panel.isVisible(), !initial);
    EXPECT_EQ(visibility.count(), 1);
    // A session change announces the visibility again, changed or not.
    panel.setGameSession(session);
    EXPECT_EQ(visibility.count(), 2);
}

TEST_F(HitpointManabar, TheMenuSwitchesStatusBarAndPanelOnlyWithinASession)
{
    options->setBoolOption(config::EClientOption::StatusBarEnabled, true);
    options->setBoolOption(config::EClientOption::StatusPanelEnabled, true);
    settle();
    // A marker entry: a request that cleared or filled the menu without a session would change the
    // list.
    menu->addEntry(QStringLiteral("leftover"), QString());
    panel.requestContextMenu();
    EXPECT_EQ(menuLines(), QStringList { "leftover 0" }) << "no menu without a session";

    panel.setGameSession(session);
    ASSERT_TRUE(panel.isVisible());
    panel.requestContextMenu();
    // The marker is gone, so a request empties the menu before adding its two entries.
    EXPECT_EQ(menuLines(), (QStringList { "optionsmenu_statusbar_enabled 1", "optionsmenu_statuspanel_enabled 1" }));
    auto* panelEntry = qobject_cast<gamewindow::TContextMenuEntryItem*>(menu->getEntries().value(1));
    ASSERT_NE(panelEntry, nullptr);
    EXPECT_TRUE(panelEntry->isCheckable());
    emit panelEntry->triggered();
    settle();
    EXPECT_FALSE(options->getBoolOption(config::EClientOption::StatusPanelEnabled));
    EXPECT_TRUE(options->getBoolOption(config::EClientOption::StatusBarEnabled));
    EXPECT_FALSE(panel.isVisible());

    // The menu can still be requested while the panel is hidden, and its marks follow the options
    // as they are now.
    panel.requestContextMenu();
    EXPECT_EQ(menuLines(), (QStringList { "optionsmenu_statusbar_enabled 1", "optionsmenu_statuspanel_enabled 0" }));
    emit qobject_cast<gamewindow::TContextMenuEntryItem*>(menu->getEntries().value(0))->triggered();
    settle();
    EXPECT_FALSE(options->getBoolOption(config::EClientOption::StatusBarEnabled));
}

TEST_F(HitpointManabar, ItsItemFillsTheBarsWithinTheirLength)
{
    options->setBoolOption(config::EClientOption::StatusPanelEnabled, true);
    settle();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/HitpointsManaPanel.qml")));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    item->setParentItem(window.contentItem());
    panel.attachQuickItem(item);
    EXPECT_EQ(item->property("panelController").value<QObject*>(), &panel);
    panel.setGameSession(session);
    EXPECT_TRUE(item->isVisible());

    struct TCase {
        uint32_t current;
        uint32_t maximum;
        double ratio;
    };
    // 50 of 200 fills a quarter, a maximum of 0 gives an empty bar instead of a division by zero,
    // 300 of 200 is 1.5 and is held at 1.0, and 0 of 90 is empty.
    const TCase cases[] = { { 50, 200, 0.25 }, { 10, 0, 0.0 }, { 300, 200, 1.0 }, { 0, 90, 0.0 } };
    for (const TCase& testCase : cases) {
        setValues(testCase.current, testCase.maximum, testCase.current, testCase.maximum);
        for (const char* bar : { "hitpointsBar", "manaBar" }) {
            const QList<QQuickItem*> found = dialogtest::findItems(item, QString::fromLatin1(bar));
            // Stops before found[0] is read when a bar is absent, and refuses two items of the
            // same name.
            ASSERT_EQ(found.size(), 1) << bar;
            EXPECT_DOUBLE_EQ(found[0]->property("fillRatio").toDouble(), testCase.ratio)
                << bar << " " << testCase.current << "/" << testCase.maximum;
            // The text keeps the raw numbers, so the case held at a full bar still reads "300 /
            // 200".
            EXPECT_EQ(found[0]->property("valueText").toString(),
                QStringLiteral("%1 / %2").arg(testCase.current).arg(testCase.maximum));
        }
    }

    options->setBoolOption(config::EClientOption::StatusPanelEnabled, false);
    settle();
    EXPECT_FALSE(item->isVisible());
}

} // namespace
