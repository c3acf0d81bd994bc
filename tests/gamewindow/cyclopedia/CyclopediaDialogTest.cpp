// The cyclopedia dialog's tab host with stand-in tabs: switching, the back list, opening from links,
// closing, the balance texts, and the cyclopedia button of the button bar.
#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "shared/TextFormatters.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"

#include "CyclopediaTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace quarn::gamewindow::tests {
namespace {

using input::IGameAction;
using Tab = TCyclopediaDialogController::DialogTab;

// A tab whose whole state is one number, kept in its own context alternative.
class TStandInTab : public ICyclopediaDialogTab {
public:
    // One class serves for four tabs: contextOf turns the state number into the context record of
    // the tab being stood in for, and so also fixes which alternative the tab accepts.
    explicit TStandInTab(std::function<TCyclopediaDialogContext(int)> contextOf)
        : m_contextOf(std::move(contextOf))
    {
    }

    // Sessions are appended rather than overwritten, so a test reads the latest one with back(),
    // whatever was handed over before.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override { sessions.push_back(session); }
    void showDialogTab() override
    {
        visible = true;
        ++shown;
    }
    void hideDialogTab() override
    {
        visible = false;
        ++hidden;
    }
    // The context is built from the present state at each call. A test can therefore change state
    // after the tab was shown, and the dialog picks up the new number when it leaves the tab.
    TCyclopediaDialogContext currentContext() const override { return m_contextOf(state); }
    // Throws on a context of another alternative, found by comparing its type with one built from
    // 0; a dialog that sent a context to the wrong tab would fail the test here. The accepted
    // context is only recorded and state stays as it was, so going back does not alter what
    // currentContext() reports next.
    void restoreContext(TCyclopediaDialogContext context) override
    {
        if (context.type() != m_contextOf(0).type())
            throw std::invalid_argument("Invalid cyclopedia context type.");
        restored.push_back(context);
    }

    // Set directly by the tests; two contexts of the same tab are equal exactly when this number
    // was the same for both.
    int state = 0;
    bool visible = false;
    // Counts calls, not changes, so showing an already visible tab again is noticed although
    // visible stays true.
    int shown = 0;
    int hidden = 0;
    std::vector<std::shared_ptr<game::IGameSession>> sessions;
    std::vector<TCyclopediaDialogContext> restored;

private:
    std::function<TCyclopediaDialogContext(int)> m_contextOf;
};

// Like the two builders below it, this puts the number into one field and leaves the others at
// their defaults, so the number alone decides equality.
TCyclopediaDialogContext itemContext(int state)
{
    TItemInfoCyclopediaContext context;
    context.categoryIdentifier = state;
    return context;
}

TCyclopediaDialogContext monsterContext(int state)
{
    TMonsterInfoCyclopediaContext context;
    context.racesPage = state;
    return context;
}

TCyclopediaDialogContext mapContext(int state)
{
    TMapInfoCyclopediaContext context;
    context.corner.x = state;
    return context;
}

TCyclopediaDialogContext characterContext(int state)
{
    return TCharacterInfoCyclopediaContext { state, 0 };
}

// The using declarations make installTab callable from the fixture and take over the base
// constructors; behaviour stays that of the real controller.
class TTestCyclopediaDialog : public TCyclopediaDialogController {
public:
    using TCyclopediaDialogController::installTab;
    using TCyclopediaDialogController::TCyclopediaDialogController;
};

using cyclopediatest::TCyclopediaTestSession;

class CyclopediaDialog : public ::testing::Test {
protected:
    CyclopediaDialog()
    {
        client::registerQmlComponentTypes();
        // Each test gets its own dialog stack, put in place before any dialog is opened. The
        // destructor's body resets it, which happens while the dialog member still exists.
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        // The unique_ptr hands ownership to the dialog, while the raw member stays behind as an
        // observer. The tests must not delete it, nor use it once its tab has been replaced.
        dialog.installTab(Tab::ItemInfo, std::unique_ptr<ICyclopediaDialogTab>(items));
        dialog.installTab(Tab::Monsters, std::unique_ptr<ICyclopediaDialogTab>(monsters));
        dialog.installTab(Tab::Map, std::unique_ptr<ICyclopediaDialogTab>(map));
        dialog.installTab(Tab::CharacterInfo, std::unique_ptr<ICyclopediaDialogTab>(character));
        QObject::connect(&dialog, &TCyclopediaDialogController::publishGameAction,
            [this](std::shared_ptr<IGameAction> action) { published.push_back(action); });
    }
    ~CyclopediaDialog() override { TDialogStackController::instance().reset(); }

    // Goes through the same action handler as a real opening. The kind is a number of its own, not
    // a DialogTab value: 0 items, 1 monsters, 2 character, 4 map.
    void open(int32_t kind, uint16_t raceId = 0, uint16_t objectTypeId = 0)
    {
        dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(kind, raceId, objectTypeId));
    }

    // Reduces the back list, oldest first, to the variant index of each context: 0 items, 1
    // monsters, 3 map, 5 character. A test can then compare the order without looking at fields.
    std::vector<int> backlogAlternatives() const
    {
        std::vector<int> alternatives;
        for (const TCyclopediaDialogContext& context : dialog.navigationBacklog())
            alternatives.push_back(context.which());
        return alternatives;
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    // Must be declared after engine and window, whose pointers its constructor takes; members are
    // destroyed in reverse order, so both outlive it.
    TTestCyclopediaDialog dialog { &engine, window.contentItem(), nullptr, nullptr };
    TStandInTab* items = new TStandInTab(itemContext);
    TStandInTab* monsters = new TStandInTab(monsterContext);
    TStandInTab* map = new TStandInTab(mapContext);
    TStandInTab* character = new TStandInTab(characterContext);
    std::vector<std::shared_ptr<IGameAction>> published;
};

// Leaving monsters, map and monsters again gives 1, 3, 1. The monsters context with state 4 is
// stored twice, because a context is compared only with the newest entry, and that is the map's by
// then.
TEST_F(CyclopediaDialog, SwitchesStoreTheLeftTabsContexts)
{
    dialog.showDialog(Tab::Monsters);
    // Created after showDialog, so the three signals counted belong to the three switches.
    QSignalSpy backlogChanged(&dialog, &TCyclopediaDialogController::navigationBacklogChanged);
    monsters->state = 4;
    dialog.requestTabSwitch(Tab::Map);
    dialog.requestTabSwitch(Tab::Monsters);
    dialog.requestTabSwitch(Tab::Map);
    EXPECT_EQ(backlogAlternatives(), (std::vector<int> { 1, 3, 1 }));
    EXPECT_EQ(backlogChanged.count(), 3);
    EXPECT_TRUE(map->visible);
    EXPECT_FALSE(monsters->visible);
}

// The first switch stores monsters with state 4. Closing keeps that entry and adds none for the
// map, so after reopening, the next switch meets an equal newest entry: the list stays at one and
// no change is signalled.
TEST_F(CyclopediaDialog, AContextEqualToTheNewestIsNotStoredAgain)
{
    dialog.showDialog(Tab::Monsters);
    monsters->state = 4;
    dialog.requestTabSwitch(Tab::Map);
    // Reopened after the server closed it, the dialog shows the bestiary unchanged.
    dialog.closeDialog();
    open(1);
    QSignalSpy backlogChanged(&dialog, &TCyclopediaDialogController::navigationBacklogChanged);
    dialog.requestTabSwitch(Tab::Map);
    EXPECT_EQ(backlogAlternatives(), (std::vector<int> { 1 }));
    EXPECT_EQ(backlogChanged.count(), 0);
    monsters->state = 5;
    dialog.requestTabSwitch(Tab::Monsters);
    dialog.requestTabSwitch(Tab::Map);
    EXPECT_EQ(backlogAlternatives(), (std::vector<int> { 1, 3, 1 })) << "another field makes another context";
}

// Asking for the tab already shown is a complete no-op: nothing stored, no hide call, no signal.
TEST_F(CyclopediaDialog, SwitchingToTheShownTabStoresNothingAndKeepsItShown)
{
    dialog.showDialog(Tab::Map);
    // The count is taken after opening, so hide calls made while opening do not matter.
    const int hidden = map->hidden;
    QSignalSpy tabChanged(&dialog, &TCyclopediaDialogController::dialogTabChanged);
    dialog.requestTabSwitch(Tab::Map);
    EXPECT_TRUE(dialog.navigationBacklog().empty());
    EXPECT_EQ(map->hidden, hidden);
    EXPECT_EQ(tabChanged.count(), 0);
    EXPECT_FALSE(dialog.backPossible());
}

TEST_F(CyclopediaDialog, TheBackListKeepsTheNewestHundredContexts)
{
    dialog.showDialog(Tab::Monsters);
    // The 101 switches leave states 0 to 100 in turn, even ones from monsters and odd ones from
    // the map. With room for a hundred, state 0 drops off the front: the oldest left is the map's
    // 1 and the newest the monsters' 100.
    for (int i = 0; i < 101; ++i) {
        TStandInTab* shown = i % 2 == 0 ? monsters : map;
        shown->state = i;
        dialog.requestTabSwitch(i % 2 == 0 ? Tab::Map : Tab::Monsters);
    }
    // An assertion rather than an expectation, since front() and back() below need a filled list.
    ASSERT_EQ(dialog.navigationBacklog().size(), TCyclopediaDialogController::maximumBacklogSize);
    EXPECT_EQ(boost::get<TMapInfoCyclopediaContext>(dialog.navigationBacklog().front()).corner.x, 1)
        << "the first context (state 0) is gone";
    EXPECT_EQ(boost::get<TMonsterInfoCyclopediaContext>(dialog.navigationBacklog().back()).racesPage, 100);
}

// Opening another kind while the dialog is open stores the tab being left, just as a switch does.
// Going back takes the entry off the list and restores it, but stores nothing for the tab it
// leaves, so there is no way forward again.
TEST_F(CyclopediaDialog, BackRestoresTheNewestContextInItsOwnTabWithoutForwardHistory)
{
    open(1);
    // Set after the opening on purpose: the context is read when the tab is left, so 7 is the
    // number stored.
    monsters->state = 7;
    open(0);
    ASSERT_EQ(dialog.dialogTab(), Tab::ItemInfo);
    ASSERT_TRUE(dialog.backPossible());
    QSignalSpy backlogChanged(&dialog, &TCyclopediaDialogController::navigationBacklogChanged);

    dialog.requestBack();
    EXPECT_EQ(dialog.dialogTab(), Tab::Monsters);
    ASSERT_EQ(monsters->restored.size(), 1u);
    EXPECT_EQ(boost::get<TMonsterInfoCyclopediaContext>(monsters->restored[0]).racesPage, 7);
    EXPECT_FALSE(dialog.backPossible()) << "the items tab's state was not stored";
    EXPECT_EQ(backlogChanged.count(), 1);

    // With an empty list, going back keeps the tab and emits no signal; the spy's count stays at
    // the 1 from the first step.
    dialog.requestBack();
    EXPECT_EQ(dialog.dialogTab(), Tab::Monsters);
    EXPECT_EQ(backlogChanged.count(), 1);
}

TEST_F(CyclopediaDialog, BackMapsEveryAlternativeToItsTab)
{
    dialog.showDialog(Tab::CharacterInfo);
    character->state = 3;
    dialog.requestTabSwitch(Tab::Map);
    dialog.requestBack();
    EXPECT_EQ(dialog.dialogTab(), Tab::CharacterInfo) << "alternative 5 belongs to tab 5";
    ASSERT_EQ(character->restored.size(), 1u);
    EXPECT_EQ(boost::get<TCharacterInfoCyclopediaContext>(character->restored[0]).category, 3);
}

// Two ways of closing differ in what they keep: the handler's signal ends the shown tab but leaves
// the list, while requestClose() empties it as well.
TEST_F(CyclopediaDialog, ServerCloseKeepsTheBackListAndTheCloseButtonEmptiesIt)
{
    const auto session = std::make_shared<TCyclopediaTestSession>();
    // The session has to be set before the openings, as setting one closes the dialog and empties
    // the back list.
    dialog.setGameSession(session);
    open(1);
    open(4);
    ASSERT_TRUE(dialog.backPossible());
    ASSERT_NE(dialog.getQmlItem(), nullptr);

    emit session->cyclopediaHandler->requestCloseCyclopediaDialog();
    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    EXPECT_FALSE(map->visible);
    EXPECT_TRUE(dialog.backPossible());

    // The dialog is opened again so that requestClose() acts on an open one, and the spy created
    // afterwards counts just that closing.
    open(4);
    QSignalSpy closed(&dialog, &TCyclopediaDialogController::dialogClosed);
    dialog.requestClose();
    EXPECT_FALSE(dialog.backPossible());
    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    EXPECT_EQ(closed.count(), 1);
}

// Both openings publish the same three requests, with resource kinds 30, 0, 1 in that order, which
// makes six actions. The second one does so although the dialog is already open on the same tab.
TEST_F(CyclopediaDialog, EveryOpeningAsksForTheThreeBalancesInOrder)
{
    open(0);
    open(0);
    ASSERT_EQ(published.size(), 6u);
    const int32_t expected[] = { 30, 0, 1, 30, 0, 1 };
    for (size_t i = 0; i < published.size(); ++i) {
        // The type must be asserted before the static_cast below, which does no check of its own.
        ASSERT_EQ(published[i]->getType(), 231);
        EXPECT_EQ(
            static_cast<const input::TGameActionRequestResourceBalance&>(*published[i]).getResourceKind(), expected[i]);
    }
    EXPECT_EQ(items->shown, 2) << "an open dialog is made afresh";
}

TEST_F(CyclopediaDialog, OpenKindsSelectTheirTabs)
{
    const std::pair<int32_t, Tab> cases[] = {
        { 0, Tab::ItemInfo },
        { 1, Tab::Monsters },
        { 2, Tab::CharacterInfo },
        { 4, Tab::Map },
    };
    // The kinds are opened one after another without closing, so each also has to replace the tab
    // chosen before it.
    for (const auto& [kind, tab] : cases) {
        open(kind);
        EXPECT_EQ(dialog.dialogTab(), tab) << kind;
    }
    // Kinds outside 0 to 7 change nothing.
    open(4);
    // Taken after the map's opening has published its balance requests; an equal count later shows
    // that kinds 8 and -1 return before asking for balances.
    const size_t requests = published.size();
    open(8);
    open(-1);
    EXPECT_EQ(dialog.dialogTab(), Tab::Map);
    EXPECT_EQ(published.size(), requests);
}

// An action of type 231, the type of the dialog's own balance requests, leaves it open, whereas
// type 247 closes it and drops the back list.
TEST_F(CyclopediaDialog, CloseActionEmptiesTheBackListAndOtherActionsAreIgnored)
{
    open(1);
    open(0);
    ASSERT_TRUE(dialog.backPossible());
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(231));
    EXPECT_EQ(dialog.dialogTab(), Tab::ItemInfo);
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(247));
    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    EXPECT_FALSE(dialog.backPossible());
    EXPECT_FALSE(items->visible);
}

TEST_F(CyclopediaDialog, ManagingLootContainersClosesAndPublishesTheirAction)
{
    open(1);
    open(0);
    // Removes the balance requests of the two openings, so that the single action expected below
    // can only come from the call that follows.
    published.clear();
    dialog.requestOpenManageQuickLootDialog();
    EXPECT_FALSE(dialog.backPossible());
    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), 253);
}

TEST_F(CyclopediaDialog, ANewSessionReachesEveryTabAndEmptiesTheBackList)
{
    open(1);
    open(0);
    const auto session = std::make_shared<TCyclopediaTestSession>();
    dialog.setGameSession(session);
    EXPECT_FALSE(dialog.backPossible());
    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    for (const TStandInTab* tab : { items, monsters, map, character }) {
        ASSERT_FALSE(tab->sessions.empty());
        EXPECT_EQ(tab->sessions.back(), session);
    }
}

// Without a session there are no player data to read: the four gold texts fall back to the unknown
// text, while the numeric total and the charm points read zero.
TEST_F(CyclopediaDialog, BalancesWithoutASessionReadUnknown)
{
    EXPECT_EQ(dialog.bankGoldBalanceString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(dialog.inventoryGoldBalanceString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(dialog.guildBankGoldBalanceString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(dialog.totalGoldBalanceString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(dialog.totalGoldBalance(), 0u);
    EXPECT_EQ(dialog.monsterBonusPointsString(), "0");
    // Opening, switching and going back work without a session.
    open(1);
    dialog.requestTabSwitch(Tab::Map);
    dialog.requestBack();
    EXPECT_EQ(dialog.dialogTab(), Tab::Monsters);
}

TEST_F(CyclopediaDialog, BalancesFollowThePlayerData)
{
    const auto session = std::make_shared<TCyclopediaTestSession>();
    dialog.setGameSession(session);
    QSignalSpy goldChanged(&dialog, &TCyclopediaDialogController::goldBalanceChanged);
    session->playerData->setBankGold(1234000);
    session->playerData->setInventoryGold(567);
    // The gold signal is waited for through the event loop instead of being counted at once, so
    // the test does not depend on how many signals the two setters cause.
    ASSERT_TRUE(testsupport::waitUntil([&] { return goldChanged.count() > 0; }));
    EXPECT_EQ(dialog.bankGoldBalanceString(), "1,234,000");
    EXPECT_EQ(dialog.inventoryGoldBalanceString(), "567");
    // Bank and inventory gold are added: 1,234,000 + 567 = 1,234,567. The single balances are
    // written out with separators, but the total uses the abbreviating formatter.
    EXPECT_EQ(dialog.totalGoldBalance(), 1234567u);
    EXPECT_EQ(dialog.totalGoldBalanceString(), ::shared::getAbbreviatedInt64Strings(1234567));
    EXPECT_EQ(dialog.guildBankGoldBalanceString(), qtTrId("dummy_unknown")) << "not named by the server yet";
    // A known zero reads "0", unlike the unknown text shown before the guild balance was first
    // set.
    session->playerData->setGuildBankGold(0);
    EXPECT_EQ(dialog.guildBankGoldBalanceString(), "0");
    session->playerData->setGuildBankGold(2500000);
    EXPECT_EQ(dialog.guildBankGoldBalanceString(), "2,500,000") << "kept out of the total";
    EXPECT_EQ(dialog.totalGoldBalance(), 1234567u);
}

// The charm points follow the session's bonus effect storage; closing drops the bestiary's race lists and charms,
// which the next opening asks for anew.
TEST_F(CyclopediaDialog, CharmPointsFollowTheStorageAndClosingDropsTheBestiarysLists)
{
    const auto session = std::make_shared<TCyclopediaTestSession>();
    dialog.setGameSession(session);
    QSignalSpy pointsChanged(&dialog, &TCyclopediaDialogController::monsterBonusPointsChanged);
    session->bonusEffects->setBonusPoints(1500);
    EXPECT_EQ(pointsChanged.count(), 1);
    EXPECT_EQ(dialog.monsterBonusPointsString(), ::shared::getAbbreviatedIntStrings(1500, false));

    cyclopedia::TMonsterRace race;
    race.raceID = 23;
    race.unlockState = 4;
    // The same race goes into both the classification's list and the fully unlocked list, so the
    // emptiness checks after closing have something to lose in each.
    session->races->setMonsterClassificationMonsters(QStringLiteral("Amphibic"), { race });
    session->races->setFullyUnlockedMonsterRaces({ race });
    cyclopedia::TMonsterBonusEffect charm;
    charm.id = 3;
    session->bonusEffects->setBonusEffects({ charm });
    open(1);
    dialog.closeDialog();
    EXPECT_TRUE(session->races->getMonsterClassificationMonsters().empty());
    EXPECT_TRUE(session->races->getFullyUnlockedMonsterRaces().empty());
    EXPECT_TRUE(session->bonusEffects->getBonusEffects().empty());
    // The points fall from 1500 to 0 together with the charms, not just the lists.
    EXPECT_EQ(session->bonusEffects->getBonusPoints(), 0);
}

// The bar has its own order, which differs from that of tabTable: character info is third in the
// table but sixth in the bar. The current index counts along the bar, so the map, after items,
// monsters and bonus effects, is at 3.
TEST_F(CyclopediaDialog, TheDocumentShowsTheBuiltTabsInTheBarsOrder)
{
    open(4);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // The document must be bound to this very controller, since its tab bar is compared with that
    // controller's entries below.
    EXPECT_EQ(item->property("controller").value<QObject*>(), &dialog);
    const QVariantList entries = dialog.tabBarEntries();
    std::vector<int> tabs;
    for (const QVariant& entry : entries)
        tabs.push_back(entry.toMap().value("tab").toInt());
    EXPECT_EQ(tabs,
        (std::vector<int> { Tab::ItemInfo, Tab::Monsters, Tab::BonusEffects, Tab::Map, Tab::Houses,
            Tab::CharacterInfo, Tab::Bosstiary, Tab::BossSlots }));
    auto* tabBar = item->findChild<QObject*>(QStringLiteral("cyclopediaTabs"));
    ASSERT_NE(tabBar, nullptr);
    EXPECT_EQ(tabBar->property("currentIndex").toInt(), 3);
    EXPECT_EQ(tabBar->property("captions").toStringList(),
        (QStringList { qtTrId("cyclopedia_items_function"), qtTrId("cyclopedia_monsters_function"),
            qtTrId("cyclopedia_bonuseffects_function"), qtTrId("cyclopedia_map_function"),
            qtTrId("cyclopedia_houses_function"), qtTrId("cyclopedia_characterinfo_function"),
            qtTrId("cyclopedia_bosstiary_function"), qtTrId("cyclopedia_bossslots_function") }));
}

// Pins each table row, in order, to its property name, tab, context alternative, page, tooltip id
// and icon. The alternative is the index which() returns for the tab's context, so reordering the
// variant's records means changing this column too.
TEST(CyclopediaDialogTable, HoldsEveryTabWithItsPageTooltipAndIcon)
{
    const struct {
        const char* property;
        Tab tab;
        int alternative;
        const char* page;
        const char* tooltip;
        const char* icon;
    } expected[] = {
        { "itemInfoDialogController", Tab::ItemInfo, 0, "qrc:/qml/ItemInfoDialog.qml", "cyclopedia_items_function",
            "/images/icon-cyclopedia-iteminfo.png" },
        { "monstersDialogController", Tab::Monsters, 1, "qrc:/qml/MonstersDialog.qml", "cyclopedia_monsters_function",
            "/images/icon-cyclopedia-monsterinfo.png" },
        { "characterInfoDialogController", Tab::CharacterInfo, 5, "qrc:/qml/CharacterInfoDialog.qml",
            "cyclopedia_characterinfo_function", "/images/icon-cyclopedia-characterinfo.png" },
        { "bonusEffectsDialogController", Tab::BonusEffects, 2, "qrc:/qml/MonsterBonusEffectsDialog.qml",
            "cyclopedia_bonuseffects_function", "/images/icon-cyclopedia-monsterbonusinfo.png" },
        { "mapDialogController", Tab::Map, 3, "qrc:/qml/CyclopediaMapDialog.qml", "cyclopedia_map_function",
            "/images/icon-cyclopedia-map.png" },
        { "housesDialogController", Tab::Houses, 4, "qrc:/qml/HousesInfoDialog.qml", "cyclopedia_houses_function",
            "/images/icon-cyclopedia-houses.png" },
        { "bosstiaryDialogController", Tab::Bosstiary, 6, "qrc:/qml/BosstiaryDialog.qml",
            "cyclopedia_bosstiary_function", "/images/icon-cyclopedia-bosstiary.png" },
        { "bossSlotsDialogController", Tab::BossSlots, 7, "qrc:/qml/BossSlotsDialog.qml",
            "cyclopedia_bossslots_function", "/images/icon-cyclopedia-bossslots.png" },
    };
    // Every tab is built.
    const std::vector<Tab> built = { Tab::ItemInfo, Tab::Monsters, Tab::CharacterInfo, Tab::BonusEffects, Tab::Map,
        Tab::Houses, Tab::Bosstiary, Tab::BossSlots };
    QQmlEngine engine;
    QQuickWindow window;
    const TCyclopediaDialogController dialog(&engine, window.contentItem(), nullptr, nullptr);
    const auto& table = TCyclopediaDialogController::tabTable;
    // Must stop the test on a mismatch, because the loop uses one index for both arrays.
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].property);
        EXPECT_STREQ(table[i].property, expected[i].property);
        EXPECT_EQ(table[i].tab, expected[i].tab);
        EXPECT_EQ(table[i].contextAlternative, expected[i].alternative);
        EXPECT_STREQ(table[i].page, expected[i].page);
        EXPECT_STREQ(table[i].tooltip, expected[i].tooltip);
        EXPECT_STREQ(table[i].icon, expected[i].icon);
        const bool isBuilt = std::find(built.begin(), built.end(), table[i].tab) != built.end();
        // The lookup goes by the name in the table. A name without a matching property yields an
        // invalid QVariant and hence a null pointer, which fails the comparison with isBuilt.
        const QObject* controller = dialog.property(table[i].property).value<QObject*>();
        EXPECT_EQ(controller != nullptr, isBuilt);
        // The named property and tabController() must lead to the same object.
        EXPECT_EQ(controller, dialog.tabController(table[i].tab));
    }
}

// The function takes the variant and reports the type of the record inside it, not of the variant
// itself; each record converts to the variant at the call.
TEST(CyclopediaContextTypeInfo, NamesTheHeldRecord)
{
    EXPECT_EQ(cyclopediaContextTypeInfo(TItemInfoCyclopediaContext {}), typeid(TItemInfoCyclopediaContext));
    EXPECT_EQ(cyclopediaContextTypeInfo(TBossSlotsCyclopediaContext {}), typeid(TBossSlotsCyclopediaContext));
    EXPECT_NE(cyclopediaContextTypeInfo(TMapInfoCyclopediaContext {}), typeid(THousesInfoCyclopediaContext));
}

// Equality is what keeps a repeated context out of the back list. It needs the same alternative
// first and then equal fields, so two default records of different types still differ.
TEST(CyclopediaDialogContext, EqualOnlyWithTheSameAlternativeAndFields)
{
    TMapInfoCyclopediaContext map { { 100, 200, 7 }, 0.5f };
    TMapInfoCyclopediaContext otherFloor = map;
    otherFloor.corner.z = 6;
    TMapInfoCyclopediaContext notANumber = map;
    // A NaN is unequal to itself, so this context does not even equal its own copy; the third case
    // below expects false for that reason.
    notANumber.scaleFactor = std::nanf("");
    TBosstiaryCyclopediaContext bosses { "Gravemaw", {}, 2, 10 };
    TBosstiaryCyclopediaContext otherFlag = bosses;
    // Differs from bosses in a single flag, which shows that the flags take part in the comparison
    // and not just the text and numbers.
    otherFlag.categoryFlags[7] = true;
    const std::tuple<TCyclopediaDialogContext, TCyclopediaDialogContext, bool> cases[] = {
        { map, map, true },
        { map, otherFloor, false },
        { notANumber, notANumber, false },
        { bosses, bosses, true },
        { bosses, otherFlag, false },
        { TBossSlotsCyclopediaContext {}, TBossSlotsCyclopediaContext {}, true },
        { TCharacterInfoCyclopediaContext { 1, 2 }, TCharacterInfoCyclopediaContext { 1, 3 }, false },
        { TMonsterBonusEffectCyclopediaContext { 4, -1 }, TMonsterBonusEffectCyclopediaContext { 4, -1 }, true },
        { TMonsterBonusEffectCyclopediaContext { 4, -1 }, TMonsterBonusEffectCyclopediaContext { 4, 0 }, false },
        { TItemInfoCyclopediaContext {}, TBossSlotsCyclopediaContext {}, false },
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(std::get<0>(cases[i]) == std::get<1>(cases[i]), std::get<2>(cases[i])) << i;
}

// The button's highlight ends by its own timer in tests after a few milliseconds.
class CyclopediaButton : public ::testing::Test {
protected:
    CyclopediaButton()
    {
        QObject::connect(&button, &TCyclopediaButtonController::publishGameAction,
            [this](std::shared_ptr<IGameAction> action) { published.push_back(action); });
    }

    // Returns a reference into the action held by published. The next call clears that vector and
    // may free the action, so a test has to read everything it needs from one click before making
    // another.
    const input::TGameActionOpenCyclopedia& clicked()
    {
        published.clear();
        button.onCyclopediaButtonClicked();
        EXPECT_EQ(published.size(), 1u);
        // at() throws if the click published nothing, since the failed expectation above does not
        // stop the function.
        return static_cast<const input::TGameActionOpenCyclopedia&>(*published.at(0));
    }

    TCyclopediaButtonController button { 30 };
    std::vector<std::shared_ptr<IGameAction>> published;
};

// The button remembers the reason for its highlight and turns it into the opening action: race 417
// gives kind 1 with that id, an active raid gives kind 4 with its coordinate. A click uses the
// reason up, so the next one opens kind 0.
TEST_F(CyclopediaButton, TheClickOpensWhatTheLastEventNamed)
{
    EXPECT_EQ(clicked().getOpenKind(), 0);

    button.onMonsterCyclopediaNewDetailsMessage(417);
    EXPECT_TRUE(button.isHighlighted());
    const auto& race = clicked();
    EXPECT_EQ(race.getOpenKind(), 1);
    EXPECT_EQ(race.getRaceId(), 417);
    EXPECT_FALSE(button.isHighlighted());
    EXPECT_EQ(clicked().getOpenKind(), 0) << "a click forgets the reason";

    button.onCyclopediaMapActiveRaidAdded({ 32100, 31900, 7 });
    const auto& active = clicked();
    EXPECT_EQ(active.getOpenKind(), 4);
    EXPECT_EQ(active.getCoordinate(), worldmap::TWorldMapCoordinate(32100, 31900, 7));
    // An active raid brings no scale, which the action expresses as NaN; it is tested with isnan
    // because an equality check could never succeed.
    EXPECT_TRUE(std::isnan(active.getMapScaleFactor()));
}

// The second event replaces the first one's coordinate and scale completely, and each of them
// signals a change although the button is already highlighted by then.
TEST_F(CyclopediaButton, OfTwoRaidsTheLastWins)
{
    QSignalSpy changed(&button, &TCyclopediaButtonController::changed);
    button.onCyclopediaMapActiveRaidAdded({ 32100, 31900, 7 });
    button.onCyclopediaMapImminentRaidsChanged({ 32500, 32200, 6 }, 0.0625f);
    EXPECT_EQ(changed.count(), 2);
    const auto& raid = clicked();
    EXPECT_EQ(raid.getOpenKind(), 4);
    EXPECT_EQ(raid.getCoordinate(), worldmap::TWorldMapCoordinate(32500, 32200, 6));
    // 0.0625 is a power of two and exact in a float, so plain equality is enough here.
    EXPECT_EQ(raid.getMapScaleFactor(), 0.0625f);
}

TEST_F(CyclopediaButton, TheTimersEndAndANewSessionForgetTheReason)
{
    button.onMonsterCyclopediaNewDetailsMessage(12);
    // Created after the message, so the change counted below comes from the highlight ending and
    // not from its start.
    QSignalSpy changed(&button, &TCyclopediaButtonController::changed);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !button.isHighlighted(); }));
    EXPECT_GE(changed.count(), 1);
    // The timer does more than end the highlight: race 12 is forgotten as well, and the click
    // opens kind 0.
    EXPECT_EQ(clicked().getOpenKind(), 0);

    const auto session = std::make_shared<TCyclopediaTestSession>();
    button.connectToGameSession(session);
    // Emitted on the session's own handler rather than by calling the button's slot, which tests
    // the connection made by connectToGameSession().
    emit session->cyclopediaHandler->monsterCyclopediaNewDetailsForMonster(88);
    EXPECT_TRUE(button.isHighlighted()) << "the session's handler reaches the button";
    // Comes while race 88 is still the remembered reason, so the kind 4 below also shows that a
    // raid replaces a race.
    session->map->addActiveRaid({ 32100, 31900, 7 });
    const auto& raid = clicked();
    EXPECT_EQ(raid.getOpenKind(), 4) << "the session's map storage reaches the button";
    EXPECT_EQ(raid.getCoordinate(), worldmap::TWorldMapCoordinate(32100, 31900, 7));
    button.connectToGameSession(std::make_shared<TCyclopediaTestSession>());
    EXPECT_FALSE(button.isHighlighted());
    EXPECT_EQ(clicked().getOpenKind(), 0);
}

} // namespace
} // namespace quarn::gamewindow::tests
