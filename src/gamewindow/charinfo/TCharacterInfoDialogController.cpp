/*
 * Drives the character information page: it picks a data type, requests it from the server and
 * turns what the character info storage holds into objects for QML. showDialogTab connects to the
 * storage and sends the first requests; a later switch of category either rebuilds from held data
 * or requests it. Storage updates arrive in onCharacterInfoUpdated, which drops the old objects of
 * that type and runs its build method if the type is the one shown. The controller owns the built
 * objects and deletes them by hand, and hideDialogTab empties everything and cuts the connections.
 */
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TAccountInfosStorage.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TCharacterTitlesInfoStorage.h"
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TGeneralPlayerStatisticsProvider.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TSelectOutfitDialogData.h"
#include "game/TSkillsWidgetEntryData.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/charinfo/TAccountInfoQmlData.h"
#include "gamewindow/charinfo/TAchievementInfoController.h"
#include "gamewindow/charinfo/TCharacterBaseQmlInfo.h"
#include "gamewindow/charinfo/TCharacterTitlesInfoQmlData.h"
#include "gamewindow/charinfo/TCombatStatsQmlData.h"
#include "gamewindow/charinfo/TConcoctionQmlData.h"
#include "gamewindow/charinfo/TDeathQmlData.h"
#include "gamewindow/charinfo/TItemSummaryModelSortFilterProxy.h"
#include "gamewindow/charinfo/TKillQmlData.h"
#include "gamewindow/charinfo/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"
#include "gamewindow/charinfo/TStorePurchasesQmlData.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "protobuf/server_outfits.pb.h"
#include "shared/TNullExperienceGainChangeTracker.h"
#include "shared/TNullExperiencePerHourProvider.h"
#include "store/TGameActionOpenStore.h"

#include <QDebug>

namespace quarn::gamewindow {

namespace {

using cyclopedia::ECharacterInfoDataType;
using game::TSkillsWidgetEntryData;
using TDataType = ECharacterInfoDataType;

// Published as a bare number in a TGameActionSimple, right after the action that opens the store.
constexpr int32_t closeCyclopediaActionType = 247;
constexpr int32_t selectOutfitDialogCharacterInfoMode = 5;

// Two categories lead to DEATHS, so the way back through dialogCategory yields Deaths even after
// BattleMainMenu was set. A category without a case falls to the general statistics.
TDataType dataTypeOfCategory(TCharacterInfoDialogController::EDialogCategory category)
{
    using C = TCharacterInfoDialogController;
    switch (category) {
    case C::BattleMainMenu:
    case C::Deaths:
        return TDataType::DEATHS;
    case C::CombatStats:
        return TDataType::COMBAT_STATS;
    case C::Kills:
        return TDataType::KILLS;
    case C::Achievements:
        return TDataType::ACHIEVEMENTS;
    case C::Items:
        return TDataType::ITEMS;
    case C::OutfitsMountsSummonSkins:
        return TDataType::OUTFITS_MOUNTS_SUMMONS;
    case C::StorePurchases:
        return TDataType::STORE_PURCHASES;
    case C::InspectCharacter:
        return TDataType::INSPECT_CHARACTER;
    case C::Titles:
        return TDataType::TITLES;
    default:
        return TDataType::GENERAL_STATS;
    }
}

// Empties the list and releases its objects once the event loop comes round.
void releaseList(QList<QObject*>& list)
{
    // std::exchange leaves the member empty before the first object is scheduled, so a reader of
    // the list no longer meets an object about to go. deleteLater keeps the objects valid while
    // QML handles dataModelChanged, and a second call on the same list does nothing.
    for (QObject* object : std::exchange(list, {}))
        object->deleteLater();
}

// The single object is taken out and kept aside, to be deleted after QML has been told.
template <typename T> void takeAside(T*& object, std::vector<QObject*>& aside)
{
    // Null is skipped and a taken pointer is nulled, so the same object cannot enter the vector
    // twice and be deleted twice.
    if (object)
        aside.push_back(std::exchange(object, nullptr));
}

} // namespace

TCharacterInfoDialogController::TCharacterInfoDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<config::TClientOptions> clientOptions)
    : m_clientOptions(std::move(clientOptions))
    , m_rowUpdater(std::make_shared<shared::TNullExperienceGainChangeTracker>())
    , m_achievements(std::make_unique<TAchievementInfoController>())
    , m_messageBox(engine, parentItem, nullptr)
{
    m_rowUpdater.setExperiencePerHourProvider(std::make_shared<shared::TNullExperiencePerHourProvider>());
    // The box closes itself on a click, while acceptClicked still reaches onErrorMessageOkClicked,
    // where the last error decides whether a further signal goes out.
    m_messageBox.closeOnButtonClick = true;
    connect(&m_messageBox, &TMessageDialogController::acceptClicked, this,
        &TCharacterInfoDialogController::onErrorMessageOkClicked);
}

TCharacterInfoDialogController::~TCharacterInfoDialogController()
{
    // Cut first, so that no storage signal reaches the controller while its objects are being
    // deleted.
    m_connections.disconnectAll();
    // delete accepts null, so parts that were not built need no check. Objects already given to
    // deleteLater have left their lists and are not met again here; the achievements controller
    // goes with its unique_ptr.
    for (QObject* object : std::initializer_list<QObject*> { m_characterBaseInfo, m_accountInfos, m_combatStats,
             m_itemSummary, m_outfitMountModel, m_storePurchases, m_titlesInfo })
        delete object;
    for (const QList<QObject*>* list : { &m_characterStatsFirstBlock, &m_characterStatsSecondBlock,
             &m_characterConcoctionsBlock, &m_characterDeaths, &m_characterKills, &m_inspectPlayerList })
        qDeleteAll(*list);
}

std::shared_ptr<cyclopedia::TCharacterInfoStorage> TCharacterInfoDialogController::storage() const
{
    // The result is null without a session, so each caller tests it before use. A result that is
    // not null also proves that m_session is set, which showDialogTab and buildCombatStatistics
    // rely on.
    return m_session ? m_session->getCharacterInfoStorage() : nullptr;
}

void TCharacterInfoDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The connections belong to the old session's storage and must go before the session is
    // replaced. The row updater drops its provider for the same reason: it came from that storage.
    m_connections.disconnectAll();
    m_messageBox.close();
    m_rowUpdater.setPlayerDataProvider(nullptr);
    m_currentDataType = firstDataType;
    m_session = std::move(session);
    // The achievements controller gets the same session, null included, so both work on one
    // storage.
    m_achievements->setGameSession(m_session);
}

void TCharacterInfoDialogController::setPremiumStatusProvider(
    std::shared_ptr<const game::IPremiumStatusProvider> provider)
{
    m_rowUpdater.setPremiumStatusProvider(std::move(provider));
}

TCyclopediaDialogContext TCharacterInfoDialogController::currentContext() const
{
    // The type as a number and the page are what restoreContext needs to bring the view back.
    return TCharacterInfoCyclopediaContext { static_cast<int32_t>(m_currentDataType), currentPage() };
}

TCharacterInfoDialogController::EDialogCategory TCharacterInfoDialogController::dialogCategory() const
{
    // The inverse of dataTypeOfCategory. Types without a category of their own, such as CHARACTER,
    // read as GeneralStats.
    switch (m_currentDataType) {
    case TDataType::COMBAT_STATS:
        return CombatStats;
    case TDataType::DEATHS:
        return Deaths;
    case TDataType::KILLS:
        return Kills;
    case TDataType::ACHIEVEMENTS:
        return Achievements;
    case TDataType::ITEMS:
        return Items;
    case TDataType::OUTFITS_MOUNTS_SUMMONS:
        return OutfitsMountsSummonSkins;
    case TDataType::STORE_PURCHASES:
        return StorePurchases;
    case TDataType::INSPECT_CHARACTER:
        return InspectCharacter;
    case TDataType::TITLES:
        return Titles;
    default:
        return GeneralStats;
    }
}

bool TCharacterInfoDialogController::dataIsLoading() const
{
    const auto held = storage();
    // Missing storage counts as loading. The answer depends on the chosen type and on what the
    // storage holds, so dataIsLoadingChanged is emitted both on a switch and on an update.
    return !held || !held->hasInfo(m_currentDataType);
}

QObject* TCharacterInfoDialogController::characterBaseInfo() const
{
    return m_characterBaseInfo;
}

QObject* TCharacterInfoDialogController::accountInfos() const
{
    return m_accountInfos;
}

QObject* TCharacterInfoDialogController::combatStats() const
{
    return m_combatStats;
}

QObject* TCharacterInfoDialogController::achievementsController() const
{
    return m_achievements.get();
}

QObject* TCharacterInfoDialogController::itemSummary() const
{
    return m_itemSummary;
}

QObject* TCharacterInfoDialogController::outfitMountModel() const
{
    return m_outfitMountModel;
}

QObject* TCharacterInfoDialogController::storePurchases() const
{
    return m_storePurchases;
}

QObject* TCharacterInfoDialogController::titlesInfo() const
{
    return m_titlesInfo;
}

int TCharacterInfoDialogController::currentPage() const
{
    const auto held = storage();
    if (!held)
        return 1;
    // Deaths and kills are the paged types. The others report page 1 of 1, which keeps both page
    // steps from sending a request.
    if (m_currentDataType == TDataType::DEATHS)
        return held->getDeathsPage();
    if (m_currentDataType == TDataType::KILLS)
        return held->getKillsPage();
    return 1;
}

int TCharacterInfoDialogController::numberOfPages() const
{
    const auto held = storage();
    if (!held)
        return 1;
    if (m_currentDataType == TDataType::DEATHS)
        return held->getDeathsPageCount();
    if (m_currentDataType == TDataType::KILLS)
        return held->getKillsPageCount();
    return 1;
}

bool TCharacterInfoDialogController::clientSettingSmoothFiltering() const
{
    // Without options the answer is false, as it is for a mode number other than 1.
    return m_clientOptions && m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

void TCharacterInfoDialogController::showDialogTab(ECharacterInfoDataType Category)
{
    // Connecting comes before the requests, so an answer cannot pass unheard. The connections are
    // collected so that hideDialogTab and setGameSession can cut them together.
    if (const auto held = storage()) {
        m_connections.addConnection(connect(held.get(), &cyclopedia::TCharacterInfoStorage::infoUpdated, this,
            &TCharacterInfoDialogController::onCharacterInfoUpdated));
        m_connections.addConnection(connect(held.get(), &cyclopedia::TCharacterInfoStorage::errorReceived, this,
            &TCharacterInfoDialogController::onErrorReceived));
        // Drops what an earlier showing left behind, so the page starts from newly requested data.
        held->clearAll();
        // The base information is requested apart from the chosen type, because the head of the
        // page needs it whatever category is open.
        if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
            handler->requestCharacterInfo(m_characterId, TDataType::CHARACTER);
    }
    // Forced, because the wanted type may equal the current one, as it does in the overload
    // without arguments, and would otherwise be skipped without a request.
    switchToDataType(Category, true);
}

void TCharacterInfoDialogController::showDialogTab()
{
    showDialogTab(m_currentDataType);
}

void TCharacterInfoDialogController::hideDialogTab()
{
    if (const auto held = storage())
        held->clearAll();
    // Taken out by hand because clearDataOfTypes has no case for CHARACTER. The member is already
    // null when that call emits dataModelChanged, and the object is deleted at the end, after QML
    // has had the chance to let go of it.
    TCharacterBaseQmlInfo* base = std::exchange(m_characterBaseInfo, nullptr);
    std::set<TDataType> all;
    // Runs over the enum values from 0 to TITLES, so a type added behind TITLES is not reached.
    // Values without a case in clearDataOfTypes do no harm.
    for (int type = 0; type <= static_cast<int>(TDataType::TITLES); ++type)
        all.insert(static_cast<TDataType>(type));
    clearDataOfTypes(all);
    m_connections.disconnectAll();
    delete base;
}

void TCharacterInfoDialogController::restoreContext(TCyclopediaDialogContext context)
{
    // Given a pointer, boost::get returns null for a variant that holds another type instead of
    // throwing.
    const auto* own = boost::get<TCharacterInfoCyclopediaContext>(&context);
    if (!own) {
        qWarning() << "Character information: a context of another cyclopedia tab was ignored";
        return;
    }
    const auto type = static_cast<TDataType>(own->category);
    // The switch alone leads to page 1, so the stored page is requested after it. Restoring DEATHS
    // with page 3 while KILLS is shown first switches the type, then asks for page 3, whose answer
    // replaces the list. If the type is already current, the switch does nothing and just the page
    // request goes out.
    switchToDataType(type, false);
    requestPage(type, own->page);
}

void TCharacterInfoDialogController::setDialogCategory(EDialogCategory category)
{
    switchToDataType(dataTypeOfCategory(category), false);
}

void TCharacterInfoDialogController::switchToDataType(ECharacterInfoDataType type, bool force)
{
    // Choosing the shown type again keeps its page and objects, with no request and no signal.
    if (!force && type == m_currentDataType)
        return;
    // Set before onCharacterInfoUpdated is called below, as that method builds only for the
    // current type.
    m_currentDataType = type;
    if (const auto held = storage()) {
        // Held deaths or kills are reused only when they are page 1. Returning to DEATHS that was
        // left on page 3 makes this false, so the info is cleared and page 1 requested. For a type
        // such as ITEMS both halves are true and hasInfo alone decides.
        const bool firstPage = (type != TDataType::DEATHS || held->getDeathsPage() == 1)
            && (type != TDataType::KILLS || held->getKillsPage() == 1);
        if (held->hasInfo(type) && firstPage) {
            // Takes the same path as an answer from the server, so the old objects are dropped and
            // the new ones built in one place.
            onCharacterInfoUpdated(type);
        } else {
            held->clearInfo(type);
            requestPage(type, 1);
        }
    }
    emit dialogCategoryChanged();
    emit dataIsLoadingChanged();
}

void TCharacterInfoDialogController::requestPage(ECharacterInfoDataType type, int page)
{
    if (!m_session)
        return;
    // The same entriesPerPage goes with types that have no pages. The call returns without data;
    // the answer arrives later through infoUpdated.
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        handler->requestCharacterInfoPage(m_characterId, type, entriesPerPage, static_cast<uint32_t>(page));
}

void TCharacterInfoDialogController::previousPaginatedPage()
{
    if (m_session && currentPage() > 1)
        requestPage(m_currentDataType, currentPage() - 1);
}

void TCharacterInfoDialogController::nextPaginatedPage()
{
    // The page does not move here: currentPage reads it from the storage, so it changes when the
    // answer is in. On page 3 of 3 nothing is sent.
    if (m_session && currentPage() < numberOfPages())
        requestPage(m_currentDataType, currentPage() + 1);
}

void TCharacterInfoDialogController::onCharacterInfoUpdated(ECharacterInfoDataType DataType)
{
    emit dataIsLoadingChanged();
    // The base information is replaced in one step by its builder, whichever category is shown.
    // For other types the old objects go even if the type is not on screen, since they no longer
    // match the storage.
    if (DataType == TDataType::CHARACTER)
        buildBaseInformation();
    else
        clearDataOfTypes({ DataType });
    // Data for a category that was left meanwhile stays in the storage, and switchToDataType
    // builds from it when that category is opened again.
    if (DataType != m_currentDataType)
        return;
    switch (DataType) {
    case TDataType::GENERAL_STATS:
        // The account information has no case of its own: it is cleared and built together with
        // the general statistics.
        buildGeneralStatistics();
        buildAccountInformation();
        break;
    case TDataType::COMBAT_STATS:
        buildCombatStatistics();
        break;
    case TDataType::DEATHS:
        buildDeaths();
        break;
    case TDataType::KILLS:
        buildKills();
        break;
    case TDataType::ACHIEVEMENTS:
        // clearDataOfTypes has just reset the controller, so the rebuilt list is back to the order
        // by name and the discovered ones. achievementsChanged comes last because the secret total
        // and the points sum notify through it.
        m_achievements->rebuildAchievementList();
        m_achievements->updateAchievementCounts();
        emit m_achievements->achievementsChanged();
        break;
    case TDataType::ITEMS:
        buildItemSummary();
        break;
    case TDataType::OUTFITS_MOUNTS_SUMMONS:
        buildOutfits();
        break;
    case TDataType::STORE_PURCHASES:
        buildStorePurchases();
        break;
    case TDataType::INSPECT_CHARACTER:
        buildInspection();
        break;
    case TDataType::TITLES:
        buildTitles();
        break;
    default:
        break;
    }
}

void TCharacterInfoDialogController::clearDataOfTypes(const std::set<ECharacterInfoDataType>& types)
{
    // Single objects wait here until dataModelChanged is out, so QML reads null from the getters
    // before the old objects die. The lists do not need this, as releaseList defers their
    // deletion.
    std::vector<QObject*> aside;
    for (const TDataType type : types) {
        switch (type) {
        case TDataType::GENERAL_STATS:
            releaseList(m_characterStatsFirstBlock);
            releaseList(m_characterStatsSecondBlock);
            takeAside(m_accountInfos, aside);
            break;
        case TDataType::COMBAT_STATS:
            // General and combat statistics share the second block, so either type clears it. With
            // both in the set it is emptied twice, the second time without effect.
            releaseList(m_characterStatsSecondBlock);
            releaseList(m_characterConcoctionsBlock);
            takeAside(m_combatStats, aside);
            break;
        case TDataType::DEATHS:
            releaseList(m_characterDeaths);
            break;
        case TDataType::KILLS:
            releaseList(m_characterKills);
            break;
        case TDataType::ACHIEVEMENTS:
            m_achievements->reset();
            break;
        case TDataType::ITEMS:
            takeAside(m_itemSummary, aside);
            break;
        case TDataType::OUTFITS_MOUNTS_SUMMONS:
            takeAside(m_outfitMountModel, aside);
            break;
        case TDataType::STORE_PURCHASES:
            takeAside(m_storePurchases, aside);
            break;
        case TDataType::INSPECT_CHARACTER:
            releaseList(m_inspectPlayerList);
            break;
        case TDataType::TITLES:
            takeAside(m_titlesInfo, aside);
            break;
        default:
            break;
        }
    }
    emit dataModelChanged();
    qDeleteAll(aside);
}

void TCharacterInfoDialogController::buildBaseInformation()
{
    if (const auto held = storage()) {
        // The new object exists before the old one is deleted, and the member is already switched
        // by then, so it does not point at a dead object. The other builders of single objects use
        // the same form.
        delete std::exchange(m_characterBaseInfo, new TCharacterBaseQmlInfo(held->getCharacterBaseInfo()));
        hideStaminaRowOfTournamentCharacter();
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::hideStaminaRowOfTournamentCharacter()
{
    // Called from both builders, so the order in which base information and general statistics
    // arrive does not matter: whichever comes second finds both the tournament flag and the row.
    if (!m_characterBaseInfo || !m_characterBaseInfo->isTournamentCharacter())
        return;
    for (QObject* object : m_characterStatsFirstBlock) {
        // The cast is unchecked and relies on this block being filled with TSkillsWidgetEntryData
        // alone.
        auto* row = static_cast<TSkillsWidgetEntryData*>(object);
        if (row->getEntryKind() == game::PLAYER_ENTRY_STAMINA)
            row->setEntryVisible(false);
    }
}

// Appends without clearing. The builders count on clearDataOfTypes having emptied the block before
// them; otherwise a second update would double the rows.
void TCharacterInfoDialogController::appendValueRow(QList<QObject*>& block, int kind)
{
    auto* row = new TSkillsWidgetEntryData(static_cast<game::EPlayerEntryKind>(kind), TSkillsWidgetEntryData::NONE);
    // The values come from the provider the updater was given last, so setPlayerDataProvider has
    // to run before the first row is appended.
    m_rowUpdater.updateEntry(*row);
    row->setProgressBarEnabled(true);
    block.append(row);
}

void TCharacterInfoDialogController::buildGeneralStatistics()
{
    const auto held = storage();
    if (held)
        m_rowUpdater.setPlayerDataProvider(held->getGeneralStatisticsProvider());
    const auto statistics = held ? held->getGeneralStatisticsProvider() : nullptr;
    using namespace game;
    // The first block ends up with twelve entries: these three, the boost button and eight more.
    // The second block gets eight skills.
    for (const int kind : { PLAYER_ENTRY_LEVEL, PLAYER_ENTRY_EXPERIENCE, PLAYER_ENTRY_EXPERIENCE_GAIN }) {
        appendValueRow(m_characterStatsFirstBlock, kind);
    }
    // Has the same entry kind as the gain row before it and differs by its second argument. Code
    // that looks up rows by kind therefore finds two. Without a statistics provider the button is
    // not shown.
    auto* boost = new TSkillsWidgetEntryData(PLAYER_ENTRY_EXPERIENCE_GAIN, TSkillsWidgetEntryData::XP_BOOST_BUTTON);
    boost->setShowButton(statistics && statistics->isExperienceBoostFlagSet());
    m_characterStatsFirstBlock.append(boost);
    for (const int kind : { PLAYER_ENTRY_HIT_POINTS, PLAYER_ENTRY_MANA, PLAYER_ENTRY_SOUL_POINTS, PLAYER_ENTRY_CAPACITY,
             PLAYER_ENTRY_SPEED, PLAYER_ENTRY_FOOD, PLAYER_ENTRY_STAMINA, PLAYER_ENTRY_OFFLINE_TRAINING })
        appendValueRow(m_characterStatsFirstBlock, kind);
    hideStaminaRowOfTournamentCharacter();
    for (const int kind :
        { PLAYER_ENTRY_MAGIC_LEVEL, PLAYER_ENTRY_FIST_FIGHTING, PLAYER_ENTRY_CLUB_FIGHTING, PLAYER_ENTRY_SWORD_FIGHTING,
            PLAYER_ENTRY_AXE_FIGHTING, PLAYER_ENTRY_DISTANCE_FIGHTING, PLAYER_ENTRY_SHIELDING, PLAYER_ENTRY_FISHING })
        appendValueRow(m_characterStatsSecondBlock, kind);
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildAccountInformation()
{
    const auto held = storage();
    // Null info builds nothing, and the member is then still null from clearDataOfTypes.
    if (const auto info = held ? held->getAccountInfos() : nullptr)
        delete std::exchange(m_accountInfos, new TAccountInfoQmlData(*info));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildCombatStatistics()
{
    using namespace game;
    if (const auto held = storage()) {
        const auto statistics = held->getCombatStatisticsProvider();
        if (statistics) {
            delete std::exchange(m_combatStats, new TCombatStatsQmlData(statistics));
            // Replaces the provider of the general statistics, so the rows appended below take
            // their values from the combat statistics.
            m_rowUpdater.setPlayerDataProvider(statistics);
            const auto appearances = m_session->getAppearancesManager();
            for (const auto& [typeId, seconds] : statistics->getConcoctions()) {
                // The type is checked before it is fetched. An unknown id or a missing appearances
                // manager leaves the name empty, and the concoction still gets its entry with id
                // and seconds.
                const bool known
                    = appearances && appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId);
                const QString name = known
                    ? appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).name
                    : QString();
                m_characterConcoctionsBlock.append(new TConcoctionQmlData(typeId, name, seconds));
            }
        }
    }
    // A caption takes the kind of the chance row that follows it. Captions and rows are added even
    // without statistics, so the block keeps its shape of thirteen entries.
    const auto caption = [this](int kind) {
        m_characterStatsSecondBlock.append(
            new TSkillsWidgetEntryData(static_cast<EPlayerEntryKind>(kind), TSkillsWidgetEntryData::CAPTION));
    };
    caption(PLAYER_ENTRY_CRITICAL_HIT_CHANCE);
    appendValueRow(m_characterStatsSecondBlock, PLAYER_ENTRY_CRITICAL_HIT_CHANCE);
    appendValueRow(m_characterStatsSecondBlock, PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE);
    caption(PLAYER_ENTRY_LIFE_LEECH_CHANCE);
    appendValueRow(m_characterStatsSecondBlock, PLAYER_ENTRY_LIFE_LEECH_CHANCE);
    appendValueRow(m_characterStatsSecondBlock, PLAYER_ENTRY_LIFE_LEECH_AMOUNT);
    caption(PLAYER_ENTRY_MANA_LEECH_CHANCE);
    appendValueRow(m_characterStatsSecondBlock, PLAYER_ENTRY_MANA_LEECH_CHANCE);
    appendValueRow(m_characterStatsSecondBlock, PLAYER_ENTRY_MANA_LEECH_AMOUNT);
    // The constructor wants an entry kind even for a spacer; BIGGER_SPACE is what sets it apart
    // from a real experience row.
    auto* spacer = new TSkillsWidgetEntryData(PLAYER_ENTRY_EXPERIENCE, TSkillsWidgetEntryData::BIGGER_SPACE);
    spacer->setCaption(qtTrId("dummy_unknown"));
    m_characterStatsSecondBlock.append(spacer);
    for (const int kind : { PLAYER_ENTRY_ONSLAUGHT, PLAYER_ENTRY_RUSE, PLAYER_ENTRY_MOMENTUM })
        appendValueRow(m_characterStatsSecondBlock, kind);
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildDeaths()
{
    // The objects of the page before were released by clearDataOfTypes, so paging replaces the
    // list instead of lengthening it. Kills work the same way.
    if (const auto held = storage())
        for (const auto& death : held->getDeaths())
            m_characterDeaths.append(new TDeathQmlData(death));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildKills()
{
    if (const auto held = storage())
        for (const auto& kill : held->getKills())
            m_characterKills.append(new TKillQmlData(kill));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildItemSummary()
{
    if (const auto held = storage()) {
        auto* proxy = new TItemSummaryModelSortFilterProxy(m_clientOptions);
        delete std::exchange(m_itemSummary, proxy);
        // Filling comes before sorting on column 0, and invalidate then makes the proxy filter and
        // sort once more over the new elements.
        proxy->itemModel().setElements(held->getItems());
        proxy->sort(0, Qt::AscendingOrder);
        proxy->invalidate();
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildOutfits()
{
    if (const auto held = storage()) {
        auto* proxy = new TOutfitMountSummonSkinsListDataModelSortFilterProxy();
        delete std::exchange(m_outfitMountModel, proxy);
        proxy->outfitModel().setElements(held->getOutfitsMountsSummonSkinsList());
        // openOutfitDialog reads these colours back from the proxy to preset the outfit dialog.
        // Without this information the proxy keeps the colours it was created with.
        if (const auto outfits = held->getOutfitsMountsSummonSkins()) {
            proxy->setOutfitColors(outfits->outfitColors);
            proxy->setMountColors(outfits->mountColors);
        }
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildStorePurchases()
{
    const auto held = storage();
    if (const auto purchases = held ? held->getStorePurchases() : nullptr)
        delete std::exchange(m_storePurchases, new TStorePurchasesQmlData(purchases));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildTitles()
{
    // Rebuilt on each titles update, which is how a title accepted by the server reaches QML and
    // the context menu's test for the current title.
    if (const auto held = storage())
        delete std::exchange(m_titlesInfo, new TCharacterTitlesInfoQmlData(held->getTitles()));
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildInspection()
{
    const auto held = storage();
    if (!held)
        return;
    const std::vector<cyclopedia::TCharacterInfoInspectEntry> records = held->getInspection();
    // This way out emits nothing, as clearDataOfTypes has already emptied the list and told QML.
    // The test also makes records.back() below valid.
    if (records.empty())
        return;
    // Lies outside the inventory range of 1 to 10, so the entry for the character's look cannot be
    // mistaken for an equipment slot.
    constexpr int32_t ownLookSlot = 99;
    std::vector<TInspectObjectQMLData*> slotObjects;
    // An object is made for each slot whether or not a record fills it, so a list that is built
    // has eleven entries in a fixed order.
    for (int32_t slot = 1; slot <= 10; ++slot)
        slotObjects.push_back(new TInspectObjectQMLData(slot));
    slotObjects.push_back(new TInspectObjectQMLData(ownLookSlot));
    // Position 1 goes to index 0 and position 10 to index 9. Other positions are passed over, so
    // the index stays inside the vector and off the look entry at index 10.
    for (const auto& record : records)
        if (record.inventoryPosition >= 1 && record.inventoryPosition <= 10)
            slotObjects[static_cast<size_t>(record.inventoryPosition - 1)]->fill(record);
    // The look is recognised by its picture, not by its position: the last record must carry an
    // outfit appearance. For a null picture or one of another kind the cast gives null, and the
    // entry for slot 99 stays unfilled.
    if (std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(records.back().picture))
        slotObjects.back()->fill(records.back());
    // From here m_inspectPlayerList owns the objects, and releaseList or the destructor frees
    // them.
    for (TInspectObjectQMLData* slot : slotObjects)
        m_inspectPlayerList.append(slot);
    emit dataModelChanged();
}

void TCharacterInfoDialogController::onErrorReceived(
    ECharacterInfoDataType, cyclopedia::ECharacterInfoErrorType ErrorType)
{
    using E = cyclopedia::ECharacterInfoErrorType;
    // Kept because onErrorMessageOkClicked runs later and takes no argument that says which
    // message was confirmed.
    m_lastError = ErrorType;
    switch (ErrorType) {
    case E::NO_DATA:
        showError(QT_TRID_NOOP("charinfo_error_no_data"));
        emit errorLoadingCharacter();
        break;
    case E::NO_PERMISSIONS_FOR_CHARACTERSUMMARY:
        showError(QT_TRID_NOOP("charinfo_error_no_permission_for_character"));
        emit noPermissionsToViewCharacter();
        break;
    // The signal for this error waits for the click on OK, while the two cases above emit theirs
    // right after showMessage returns.
    case E::NO_PERMISSIONS_FOR_INSPECT:
        showError(QT_TRID_NOOP("charinfo_error_no_permission_for_inspect"));
        break;
    default:
        break;
    }
}

void TCharacterInfoDialogController::showError(const char* messageId)
{
    // The id was marked with QT_TRID_NOOP for the translation tools and is looked up here, so the
    // text follows the language loaded at the time of display.
    m_messageBox.showMessage(qtTrId("error"), qtTrId(messageId), TMessageDialogButton::createOkButtons());
}

void TCharacterInfoDialogController::onErrorMessageOkClicked()
{
    if (m_lastError == cyclopedia::ECharacterInfoErrorType::NO_PERMISSIONS_FOR_INSPECT)
        emit noPermissionsToInspectCharacter();
}

void TCharacterInfoDialogController::openStoreWithXpBoostCategory()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 1;
    // The store is requested first and the cyclopedia asked to close second. Both actions are
    // merely published, for whoever is connected to publishGameAction.
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(closeCyclopediaActionType));
}

void TCharacterInfoDialogController::openBlessingsDialog()
{
    if (!m_session)
        return;
    if (const auto handler = m_session->getBlessingsProtocolMessageHandler())
        handler->requestBlessingsDialogFromServer();
}

void TCharacterInfoDialogController::openItemInformation(int TypeID)
{
    // The action takes a 16-bit type id, so values from 0 to 65535 pass the cast unchanged.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(0, 0, static_cast<uint16_t>(TypeID)));
}

void TCharacterInfoDialogController::openSkillWheelDialog()
{
    if (!m_session)
        return;
    // An id of 0 stands for the player's own character. This request is sent with the real id, so
    // it is read from the player creature; if that creature is gone, nothing is sent.
    uint32_t id = m_characterId;
    if (id == 0) {
        const auto player = m_session->getPlayerCreature().lock();
        if (!player)
            return;
        id = player->getId();
    }
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        handler->requestCharacterInfo(id, TDataType::INSPECT_CHARACTER_SKILLWHEEL);
}

void TCharacterInfoDialogController::openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin)
{
    // The flags say what OutfitID refers to, and at least one must be set. If several are, outfit
    // goes before mount and mount before summon skin in the chain below.
    const auto held = storage();
    const auto outfitStorage = m_session ? m_session->getOutfitDialogStorage() : nullptr;
    const auto playerHandler = m_session ? m_session->getPlayerProtocolMessageHandler() : nullptr;
    if (!held || !outfitStorage || !playerHandler || !(IsOutfit || IsMount || IsSummonSkin))
        return;
    // Everything empty but the mounted flag.
    auto data = std::make_shared<game::TSelectOutfitDialogData>(protobuf::protocol::GameserverMessageOutfit());
    // Stays true for a mount or a summon skin and is cleared for an outfit.
    data->flag8 = true;
    const auto id = static_cast<uint16_t>(OutfitID);
    if (IsOutfit) {
        data->outfitId = id;
        data->flag8 = false;
    } else if (IsMount) {
        data->mountId = id;
    } else {
        data->summonId = id;
    }
    data->mode = selectOutfitDialogCharacterInfoMode;
    // The colours come from the model shown on the page. If it has not been built, the dialog data
    // keeps its initial colours.
    if (m_outfitMountModel) {
        const auto& outfitColors = m_outfitMountModel->outfitColors();
        data->outfitHead = outfitColors.head;
        data->outfitTorso = outfitColors.torso;
        data->outfitLegs = outfitColors.legs;
        data->outfitDetail = outfitColors.detail;
        const auto& mountColors = m_outfitMountModel->mountColors();
        data->mountHead = mountColors.head;
        data->mountTorso = mountColors.torso;
        data->mountLegs = mountColors.legs;
        data->mountDetail = mountColors.detail;
    }
    if (const auto owned = held->getOutfitsMountsSummonSkins()) {
        for (const auto& outfit : owned->outfits) {
            data->outfits.push_back(
                { outfit.outfitID, outfit.name, static_cast<int32_t>(outfit.storeOfferID), outfit.addons, 0 });
            // The addons are taken from the owned outfit with this id; an outfit that is not in
            // the list leaves them at their initial value.
            if (IsOutfit && outfit.outfitID == id)
                data->outfitAddons = outfit.addons;
        }
        // Parts that were not chosen are filled with the first owned entry. Called for mount 7,
        // the data ends with mountId 7, the first outfit with its addons and the first summon
        // skin. An empty list leaves its id as it was.
        if (!IsOutfit && !owned->outfits.empty()) {
            data->outfitId = owned->outfits.front().outfitID;
            data->outfitAddons = owned->outfits.front().addons;
        }
        for (const auto& mount : owned->mounts)
            data->mounts.push_back({ mount.id, mount.name, static_cast<int32_t>(mount.storeOfferID), 0 });
        if (!IsMount && !owned->mounts.empty())
            data->mountId = owned->mounts.front().id;
        for (const auto& skin : owned->summonSkins)
            data->summons.push_back({ skin.id, skin.name, static_cast<int32_t>(skin.storeOfferID), 0 });
        if (!IsSummonSkin && !owned->summonSkins.empty())
            data->summonId = owned->summonSkins.front().id;
    }
    // Stored before the signal is emitted, so the data is in place for whoever reacts to it.
    outfitStorage->selectOutfitDialogData = data;
    emit playerHandler->showSelectOutfitDialog();
}

void TCharacterInfoDialogController::resetCharacterTitle()
{
    // Title 0 stands for no title, the same value the context menu sends for the title in use.
    setCharacterTitle(0);
}

void TCharacterInfoDialogController::showContextMenuForCharacterTitleID(uint CharacerTitleId)
{
    const auto menu = TContextMenuController::instance();
    if (!m_titlesInfo || !m_session || !menu)
        return;
    // The menu is a shared instance, so entries of an earlier use have to go first.
    menu->clearEntries();
    // The title in use can be taken off, another one can be set. With title 12 current, picking 12
    // sends 0 and picking 15 sends 15.
    const bool current = CharacerTitleId == m_titlesInfo->currentTitleId();
    TContextMenuEntryItem* entry = menu->addEntry(current ? qtTrId("charinfo_character_title_context_rest_title")
                                                          : qtTrId("charinfo_character_title_context_set_title"),
        QString());
    const uint8_t titleId = current ? 0 : static_cast<uint8_t>(CharacerTitleId);
    // The id is captured by value when the menu opens, so a titles update in the meantime does not
    // change what is sent. Passing this as context ends the connection when the controller is
    // destroyed.
    connect(entry, &TContextMenuEntryItem::triggered, this, [this, titleId] { setCharacterTitle(titleId); });
    menu->showAtCursor();
}

void TCharacterInfoDialogController::setCharacterTitle(uint8_t titleId)
{
    // The friends system carries the request; the shown title changes only when the server sends the titles again.
    if (!m_session)
        return;
    if (const std::shared_ptr<friends::TFriendsProtocolMessageHandler> handler
        = m_session->getFriendsProtocolMessageHandler())
        handler->setCharacterTitle(titleId);
}

} // namespace quarn::gamewindow
