/*
 * Runs the cyclopedia dialog by owning one controller per tab and routing three kinds of request
 * to them: open actions from the game, tab changes from QML and steps back. Page changes go
 * through setDialogTab, so m_dialogTab names the page shown, or NoTabInitialState when there is
 * none. Before a tab is left for another, its state goes onto m_navigationBacklog, and requestBack
 * later hands that state to the tab it came from. The tabs' own actions are passed on through this
 * class's publishGameAction signal. Closing also empties the session's monster race and bonus
 * effect storages, so close must run while the old session is still in m_session.
 */
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "bossbestiary/TBosstiaryStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/cyclopedia/TBossSlotsDialogController.h"
#include "gamewindow/cyclopedia/TBosstiaryDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaMapDialogController.h"
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"
#include "gamewindow/cyclopedia/TItemInfoDialogController.h"
#include "gamewindow/cyclopedia/TMonsterBonusEffectsDialogController.h"
#include "gamewindow/cyclopedia/TMonsterDialogController.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "protobuf/protocol_enums.pb.h"
#include "shared/RaceTables.h"
#include "shared/TClockService.h"
#include "shared/TextFormatters.h"

#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// The first two are the action types that handleGameAction compares with getType(); the third is
// only sent, by requestOpenManageQuickLootDialog.
constexpr int32_t openCyclopediaActionType = 246;
constexpr int32_t closeCyclopediaActionType = 247;
constexpr int32_t openManageLootContainersActionType = 253;

// Each context alternative's row of the tab table; the alternatives' order is also the tab bar's.
const TCyclopediaDialogController::TTabDescription& descriptionOfAlternative(int alternative)
{
    const auto& table = TCyclopediaDialogController::tabTable;
    // The search result is dereferenced without a test against end(), so the argument must be one
    // of the contextAlternative values in the table, 0 to 7. For example, 5 finds the third row,
    // CharacterInfo.
    return *std::find_if(
        table.begin(), table.end(), [alternative](const auto& row) { return row.contextAlternative == alternative; });
}

} // namespace

// The context alternative is a number of its own and can't be derived from the tab number:
// CharacterInfo is 5 in both, while Houses is tab 6 but alternative 4. QT_TRID_NOOP only marks a
// text id for translation and leaves the string as it is, so the tooltip column holds ids. The row
// order matches the open kinds listed in handleGameAction.
const std::array<TCyclopediaDialogController::TTabDescription, 8> TCyclopediaDialogController::tabTable { {
    { "itemInfoDialogController", ItemInfo, 0, "qrc:/qml/ItemInfoDialog.qml", QT_TRID_NOOP("cyclopedia_items_function"),
        "/images/icon-cyclopedia-iteminfo.png" },
    { "monstersDialogController", Monsters, 1, "qrc:/qml/MonstersDialog.qml",
        QT_TRID_NOOP("cyclopedia_monsters_function"), "/images/icon-cyclopedia-monsterinfo.png" },
    { "characterInfoDialogController", CharacterInfo, 5, "qrc:/qml/CharacterInfoDialog.qml",
        QT_TRID_NOOP("cyclopedia_characterinfo_function"), "/images/icon-cyclopedia-characterinfo.png" },
    { "bonusEffectsDialogController", BonusEffects, 2, "qrc:/qml/MonsterBonusEffectsDialog.qml",
        QT_TRID_NOOP("cyclopedia_bonuseffects_function"), "/images/icon-cyclopedia-monsterbonusinfo.png" },
    { "mapDialogController", Map, 3, "qrc:/qml/CyclopediaMapDialog.qml", QT_TRID_NOOP("cyclopedia_map_function"),
        "/images/icon-cyclopedia-map.png" },
    { "housesDialogController", Houses, 4, "qrc:/qml/HousesInfoDialog.qml", QT_TRID_NOOP("cyclopedia_houses_function"),
        "/images/icon-cyclopedia-houses.png" },
    { "bosstiaryDialogController", Bosstiary, 6, "qrc:/qml/BosstiaryDialog.qml",
        QT_TRID_NOOP("cyclopedia_bosstiary_function"), "/images/icon-cyclopedia-bosstiary.png" },
    { "bossSlotsDialogController", BossSlots, 7, "qrc:/qml/BossSlotsDialog.qml",
        QT_TRID_NOOP("cyclopedia_bossslots_function"), "/images/icon-cyclopedia-bossslots.png" },
} };

// Builds each tab, wires its signals and then installs it. clientOptions goes to three tabs and is
// therefore copied, while appearancesManager and mouseControl have one taker each and are moved.
TCyclopediaDialogController::TCyclopediaDialogController(QQmlEngine* engine, QQuickItem* parentItem,
    std::shared_ptr<appearances::TAppearancesManager> appearancesManager,
    std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseControl, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    // The tabs of the bestiary, charms, map, houses, character information, bosstiary and boss slots
    // join here, in the table's order, as they are built.
    auto items = std::make_unique<TItemInfoDialogController>(
        std::move(appearancesManager), clientOptions, std::make_shared<::shared::TClockService>(0));
    // Signal to signal: what the tab publishes leaves the dialog unchanged. The connection has to
    // come before installTab, because the move there leaves the local pointer null.
    connect(items.get(), &TItemInfoDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    installTab(ItemInfo, std::move(items));

    auto monsters = std::make_unique<TMonsterDialogController>(clientOptions, engine, parentItem);
    connect(monsters.get(), &TMonsterDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    // A link to an item goes through the dialog and not straight to the item tab, so that the page
    // being left is put on the back list first.
    connect(monsters.get(), &TMonsterDialogController::itemInfoDialogRequested, this,
        &TCyclopediaDialogController::onSwitchToItemInfoDialogRequested);
    installTab(Monsters, std::move(monsters));

    auto bonusEffects = std::make_unique<TMonsterBonusEffectsDialogController>(engine, parentItem);
    connect(bonusEffects.get(), &TMonsterBonusEffectsDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    installTab(BonusEffects, std::move(bonusEffects));

    auto characterInfo = std::make_unique<TCharacterInfoDialogController>(engine, parentItem, clientOptions);
    connect(characterInfo.get(), &TCharacterInfoDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    installTab(CharacterInfo, std::move(characterInfo));

    // This is the last use of mouseControl, which is null by default; the map tab tests for that
    // before it resolves a click.
    auto map = std::make_unique<TCyclopediaMapDialogController>(std::move(mouseControl), engine, parentItem);
    connect(map.get(), &TCyclopediaMapDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    installTab(Map, std::move(map));

    auto houses = std::make_unique<THousesInfoDialogController>(engine, parentItem);
    connect(houses.get(), &THousesInfoDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    installTab(Houses, std::move(houses));

    // These two tabs have no signals connected here, so they can be moved in directly without a
    // local variable.
    installTab(Bosstiary, std::make_unique<TBosstiaryDialogController>(engine, parentItem));
    installTab(BossSlots, std::make_unique<TBossSlotsDialogController>());
}

// In a destructor the call to close() resolves to this class's own version. It needs the tabs and
// the session, so it runs before either is released.
TCyclopediaDialogController::~TCyclopediaDialogController()
{
    clearNavigationBacklog();
    close();
    // Members die in reverse order of declaration, which would drop m_session before the tabs.
    // Resetting the tabs here, from the last slot to the first, destroys them while the dialog
    // still holds the session.
    for (auto tab = m_tabs.rbegin(); tab != m_tabs.rend(); ++tab)
        tab->reset();
    m_sessionConnections.disconnectAll();
}

void TCyclopediaDialogController::installTab(DialogTab tab, std::unique_ptr<ICyclopediaDialogTab> controller)
{
    // Tab numbers start at 1 and slots at 0, so Houses (6) goes to slot 5. NoTabInitialState would
    // wrap round to a huge index, for which at() throws. A controller already in the slot is
    // destroyed by the assignment.
    m_tabs.at(static_cast<size_t>(tab) - 1) = std::move(controller);
}

ICyclopediaDialogTab* TCyclopediaDialogController::tabController(DialogTab tab) const
{
    // The range test must come first, since operator[] below checks nothing and 0 minus one would
    // wrap round.
    if (tab < ItemInfo || tab > BossSlots)
        return nullptr;
    return m_tabs[static_cast<size_t>(tab) - 1].get();
}

// May be called with null, which closes the dialog, hands null to the tabs and leaves no session
// connections behind.
void TCyclopediaDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    clearNavigationBacklog();
    // Closing comes before the new session is stored, so that close() empties the storages of the
    // session being left and not those of the new one.
    closeDialog();
    // Each tab receives its own copy of the pointer; the parameter may be moved from only after
    // this loop.
    for (const TTabDescription& description : tabTable)
        if (auto* tab = tabController(description.tab))
            tab->setGameSession(session);
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    // One change signal of the player data serves all the gold properties, since they share
    // goldBalanceChanged as their notifier.
    if (const auto playerData = m_session->getPlayerData())
        m_sessionConnections.addConnection(connect(playerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TCyclopediaDialogController::goldBalanceChanged));
    if (const auto effects = m_session->getMonsterBonusEffectStorage())
        m_sessionConnections.addConnection(connect(effects.get(), &cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged,
            this, &TCyclopediaDialogController::monsterBonusPointsChanged));
    // This route ends in closeDialog and not in requestClose, so the back list survives it.
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(handler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog, this,
                &TCyclopediaDialogController::closeDialog));
}

// The storage is copied to the first two tabs and moved into the last one, so the item tab has to
// stay at the end. qobject_cast gives null for an empty slot as well as for a controller of
// another type, and such a tab is skipped.
void TCyclopediaDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> storage)
{
    if (auto* bonusEffects = qobject_cast<TMonsterBonusEffectsDialogController*>(tabController(BonusEffects)))
        bonusEffects->setPremiumTimeStorage(storage);
    if (auto* characterInfo = qobject_cast<TCharacterInfoDialogController*>(tabController(CharacterInfo)))
        characterInfo->setPremiumStatusProvider(storage);
    if (auto* items = itemInfoTab())
        items->setPremiumTimeStorage(std::move(storage));
}

TItemInfoDialogController* TCyclopediaDialogController::itemInfoTab() const
{
    // Looked up by slot on each call and not cached, so the result follows whatever installTab put
    // there. Callers have to test for null; mapTab and housesTab work the same way.
    return qobject_cast<TItemInfoDialogController*>(tabController(ItemInfo));
}

TCyclopediaMapDialogController* TCyclopediaDialogController::mapTab() const
{
    return qobject_cast<TCyclopediaMapDialogController*>(tabController(Map));
}

THousesInfoDialogController* TCyclopediaDialogController::housesTab() const
{
    return qobject_cast<THousesInfoDialogController*>(tabController(Houses));
}

void TCyclopediaDialogController::setClientMapStorages(std::shared_ptr<minimap::TMinimapMarkerStorage> markers,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticData)
{
    // Without a map tab both storages are simply dropped, as the dialog keeps no copy for later.
    if (auto* map = mapTab()) {
        map->setMinimapMarkerStorage(std::move(markers));
        map->setCyclopediaMapStaticDataStorage(std::move(staticData));
    }
}

void TCyclopediaDialogController::setDialogTab(DialogTab tab)
{
    // Both arguments may be null: closing passes no target, and the first opening has no page to
    // leave. When switchPages returns false, the dialog is recorded as showing no tab, whatever
    // was asked for.
    m_dialogTab = IDialogTabPage::switchPages(tabController(m_dialogTab), tabController(tab)) ? tab : NoTabInitialState;
    emit dialogTabChanged();
}

void TCyclopediaDialogController::pushNavigationBacklogContext(const TCyclopediaDialogContext& context)
{
    // Only the newest entry is compared, so the same state can appear twice with another one
    // between. A skipped duplicate sends no signal, as nothing has changed.
    if (!m_navigationBacklog.empty() && m_navigationBacklog.back() == context)
        return;
    m_navigationBacklog.push_back(context);
    // The limit is applied after the push: with 100 entries stored, the next one makes 101 and the
    // oldest is dropped.
    if (m_navigationBacklog.size() > maximumBacklogSize)
        m_navigationBacklog.pop_front();
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::pushCurrentTabContext()
{
    // With no tab shown, tabController gives null and nothing is stored, so opening the dialog
    // from closed adds no back step.
    if (const auto* current = tabController(m_dialogTab))
        pushNavigationBacklogContext(current->currentContext());
}

void TCyclopediaDialogController::clearNavigationBacklog()
{
    m_navigationBacklog.clear();
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::showDialog(DialogTab tab)
{
    // Closing first sets the tab to NoTabInitialState, so the setDialogTab at the end always
    // starts from no page, even when the same tab is asked for again.
    closeDialog();
    using namespace protobuf::protocol;
    for (const int32_t resource :
        { RESOURCE_MONSTER_BONUSEFFECT_POINTS, RESOURCE_BANK_GOLD_BALANCE, RESOURCE_INVENTORY_GOLD_BALANCE })
        emit publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(resource));
    // show() is called only together with a newly created item; if one still exists after closing,
    // it is used as it stands.
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
    setDialogTab(tab);
}

void TCyclopediaDialogController::captureNavigationBacklogContextIfNeedAndShowDialog(DialogTab tab)
{
    // The state has to be taken before showDialog, which closes the dialog and so resets
    // m_dialogTab; afterwards there would be no current tab to ask. Reopening the same tab adds no
    // entry.
    if (tab != m_dialogTab)
        pushCurrentTabContext();
    showDialog(tab);
}

// Changes the page inside the open dialog. Unlike showDialog it neither closes nor clears the
// session's storages, and a click on the tab already shown does nothing.
void TCyclopediaDialogController::requestTabSwitch(DialogTab tab)
{
    if (tab == m_dialogTab)
        return;
    pushCurrentTabContext();
    setDialogTab(tab);
}

void TCyclopediaDialogController::onSwitchToItemInfoDialogRequested(uint16_t objectTypeId)
{
    // If the item tab is already in front, only its item changes and no back step is recorded.
    if (m_dialogTab != ItemInfo) {
        pushCurrentTabContext();
        setDialogTab(ItemInfo);
    }
    if (auto* items = itemInfoTab())
        items->showItemOnly(objectTypeId);
}

void TCyclopediaDialogController::requestBack()
{
    if (m_navigationBacklog.empty())
        return;
    // Copied and not held by reference, because pop_back destroys the element.
    const TCyclopediaDialogContext context = m_navigationBacklog.back();
    m_navigationBacklog.pop_back();
    // which() is the index of the context type held by the variant, and the table turns it into a
    // tab: a houses context has index 4 and leads to tab 6.
    const DialogTab tab = descriptionOfAlternative(context.which()).tab;
    // The page is shown before its state is restored, so the controller can work on a visible
    // page. The state being left is not stored, hence there is no way forward again.
    setDialogTab(tab);
    if (auto* controller = tabController(tab))
        controller->restoreContext(context);
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::closeDialog()
{
    close();
}

// Also runs at the start of each showDialog, so opening through a link clears the two storages
// too, while requestTabSwitch leaves them filled.
void TCyclopediaDialogController::close()
{
    // The page is switched off before the storages are emptied and before the base class closes
    // the dialog.
    setDialogTab(NoTabInitialState);
    // The bestiary's race lists and the charms' effects are asked for anew at the next opening.
    if (m_session) {
        if (const auto races = m_session->getMonsterRaceStorage())
            races->clearMonsterRaces();
        if (const auto effects = m_session->getMonsterBonusEffectStorage())
            effects->resetBonusEffects();
    }
    TDialogControllerBase::close();
}

void TCyclopediaDialogController::requestClose()
{
    clearNavigationBacklog();
    closeDialog();
}

void TCyclopediaDialogController::requestOpenManageQuickLootDialog()
{
    clearNavigationBacklog();
    closeDialog();
    // Published last, when the cyclopedia is already closed and its back list is empty.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(openManageLootContainersActionType));
}

void TCyclopediaDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The cast below relies on the type number alone, so an action of this type must be a
    // TGameActionOpenCyclopedia.
    if (pGameAction->getType() == openCyclopediaActionType) {
        const auto& action = static_cast<const input::TGameActionOpenCyclopedia&>(*pGameAction);
        const int32_t kind = action.getOpenKind();
        // An open kind is a third numbering beside tab numbers and context alternatives: kind 2 is
        // CharacterInfo (tab 5) and kind 3 is BonusEffects (tab 3). New kinds go at the end,
        // because the tests below use the numbers directly.
        constexpr DialogTab tabOfKind[]
            = { ItemInfo, Monsters, CharacterInfo, BonusEffects, Map, Houses, Bosstiary, BossSlots };
        // An unknown kind ends the whole method, so the map and bosstiary tabs don't see that
        // action either.
        if (kind < 0 || kind >= static_cast<int32_t>(std::size(tabOfKind)))
            return;
        // The dialog is opened first, and the details below are then applied to the tab now shown.
        // Each is optional: an id of 0 means that only the tab was asked for.
        captureNavigationBacklogContextIfNeedAndShowDialog(tabOfKind[kind]);
        auto* items = itemInfoTab();
        if (kind == 0 && action.getObjectTypeId() != 0 && items)
            items->showItemOnly(action.getObjectTypeId());
        const worldmap::TWorldMapCoordinate& coordinate = action.getCoordinate();
        auto* map = mapTab();
        // A coordinate of all zeros counts as not given. The scale factor may be NaN, which the
        // map tab takes as keeping the present zoom.
        if (kind == 4 && map && (coordinate.x != 0 || coordinate.y != 0 || coordinate.z != 0))
            map->centerAtWorldMapCoordinate(coordinate, action.getMapScaleFactor());
        auto* houses = housesTab();
        if (kind == 5 && houses && action.getHouseId() != 0)
            houses->makeHouseVisible(action.getHouseId());
        if (kind == 6 && action.getRaceId() != 0)
            searchBosstiaryFor(action.getRaceId());
    } else if (pGameAction->getType() == closeCyclopediaActionType) {
        clearNavigationBacklog();
        closeDialog();
    }
    // These two tabs receive other actions as well, whichever page is shown, including the open
    // and close actions already dealt with above.
    if (auto* map = mapTab())
        map->handleGameAction(pGameAction);
    if (auto* bosstiary = qobject_cast<TBosstiaryDialogController*>(tabController(Bosstiary)))
        bosstiary->handleGameAction(pGameAction);
}

void TCyclopediaDialogController::searchBosstiaryFor(uint16_t raceId)
{
    const auto storage = m_session ? m_session->getBosstiaryStorage() : nullptr;
    if (!storage || !tabController(Bosstiary))
        return;
    // A fresh filter replaces the former one as a whole, so earlier filter choices don't narrow
    // the search for this race.
    bossbestiary::TBosstiaryFilter filter;
    filter.searchString = ::shared::getMonsterRaceInfoB(raceId).name;
    storage->setBosstiaryFilter(filter);
}

void TCyclopediaDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/CyclopediaDialog.qml")));
}

QObject* TCyclopediaDialogController::itemInfoDialogController() const
{
    // The property is CONSTANT, so QML may read it once and keep the value. That holds because the
    // constructor installs the tabs; a controller put in later would go unnoticed. The seven
    // getters below follow the same rule.
    return tabController(ItemInfo);
}

QObject* TCyclopediaDialogController::monstersDialogController() const
{
    return tabController(Monsters);
}

QObject* TCyclopediaDialogController::characterInfoDialogController() const
{
    return tabController(CharacterInfo);
}

QObject* TCyclopediaDialogController::bonusEffectsDialogController() const
{
    return tabController(BonusEffects);
}

QObject* TCyclopediaDialogController::mapDialogController() const
{
    return tabController(Map);
}

QObject* TCyclopediaDialogController::housesDialogController() const
{
    return tabController(Houses);
}

QObject* TCyclopediaDialogController::bosstiaryDialogController() const
{
    return tabController(Bosstiary);
}

QObject* TCyclopediaDialogController::bossSlotsDialogController() const
{
    return tabController(BossSlots);
}

QString TCyclopediaDialogController::bankGoldBalanceString() const
{
    const auto playerData = m_session ? m_session->getPlayerData() : nullptr;
    // Missing player data shows as the unknown text, which keeps it apart from a real balance of
    // 0.
    if (!playerData)
        return qtTrId("dummy_unknown");
    return ::shared::formatUInt64WithEnglishLocale(static_cast<uint64_t>(playerData->getBankGold()));
}

QString TCyclopediaDialogController::inventoryGoldBalanceString() const
{
    const auto playerData = m_session ? m_session->getPlayerData() : nullptr;
    if (!playerData)
        return qtTrId("dummy_unknown");
    return ::shared::formatUInt64WithEnglishLocale(static_cast<uint64_t>(playerData->getInventoryGold()));
}

QString TCyclopediaDialogController::guildBankGoldBalanceString() const
{
    const auto playerData = m_session ? m_session->getPlayerData() : nullptr;
    if (!playerData || !playerData->isGuildBankGoldKnown())
        return qtTrId("dummy_unknown");
    return ::shared::formatUInt64WithEnglishLocale(static_cast<uint64_t>(playerData->getGuildBankGold()));
}

qulonglong TCyclopediaDialogController::totalGoldBalance() const
{
    const auto playerData = m_session ? m_session->getPlayerData() : nullptr;
    if (!playerData)
        return 0;
    // The guild bank is left out: 1500 in the bank and 250 in the inventory give 1750. Both parts
    // are converted to unsigned before the addition.
    return static_cast<uint64_t>(playerData->getBankGold()) + static_cast<uint64_t>(playerData->getInventoryGold());
}

QString TCyclopediaDialogController::totalGoldBalanceString() const
{
    // Tested here as well, since totalGoldBalance returns 0 both for missing data and for a player
    // without gold.
    if (!m_session || !m_session->getPlayerData())
        return qtTrId("dummy_unknown");
    return ::shared::getAbbreviatedInt64Strings(totalGoldBalance());
}

QString TCyclopediaDialogController::monsterBonusPointsString() const
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    // Unlike the gold texts, missing data reads as 0 here.
    if (!effects)
        return QStringLiteral("0");
    return ::shared::getAbbreviatedIntStrings(effects->getBonusPoints(), false);
}

QVariantList TCyclopediaDialogController::tabBarEntries() const
{
    QVariantList entries;
    // Counting through the alternatives and not the table's rows gives the bar its order:
    // BonusEffects, Map and Houses come before CharacterInfo, which is the third row of the table.
    for (int alternative = 0; alternative < static_cast<int>(tabTable.size()); ++alternative) {
        const TTabDescription* description = &descriptionOfAlternative(alternative);
        if (!tabController(description->tab))
            continue;
        // The tooltip is handed over as its text id and is not translated here. The tab goes out
        // as an int, the same number that requestTabSwitch takes.
        entries.append(QVariantMap { { QStringLiteral("tab"), static_cast<int>(description->tab) },
            { QStringLiteral("page"), QString::fromLatin1(description->page) },
            { QStringLiteral("tooltip"), QString::fromLatin1(description->tooltip) },
            { QStringLiteral("icon"), QString::fromLatin1(description->icon) } });
    }
    return entries;
}

} // namespace quarn::gamewindow
