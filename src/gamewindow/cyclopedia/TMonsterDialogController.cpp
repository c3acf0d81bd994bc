/*
 * Turns QML requests into protocol messages, and storage signals into paged lists of QObject cells
 * or one detailed race. A request such as requestClassificationSelection records what was asked
 * for and sends it; the view changes when the race storage signals and a slot like
 * onMonsterRacesChanged rebuilds it. Both list rebuilds set the current page to 0, pick a page
 * with takeRestoredPage and pageHolding, and have switchPage fill it. The remembered
 * classification and race let a step back land on the page that holds them. Objects shown in QML
 * are replaced first, announced by signal and deleted last.
 */
#include "gamewindow/cyclopedia/TMonsterDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "config/EClientOption.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/TBestiaryTrackerStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/cyclopedia/TQmlLoot.h"
#include "gamewindow/cyclopedia/TQmlLootOfRarity.h"
#include "gamewindow/cyclopedia/TQmlMonsterClassificationSummary.h"
#include "gamewindow/cyclopedia/TQmlMonsterRace.h"
#include "input/TGameActionToggleBlackWhitelistStatus.h"
#include "input/TGameActionToggleWidget.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "shared/ImageProviders.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

// requestContextMenuForItem sends this type for an item that is not in the loot list, and the next
// one for an item that is.
constexpr int32_t addToLootListActionType = 259;
constexpr int32_t removeFromLootListActionType = 260;

int pagesFor(size_t count)
{
    // Adding one less than the page size rounds up: 0 entries give 0 pages, 15 give 29 / 15 = 1
    // and 16 give 30 / 15 = 2.
    return static_cast<int>((count + TMonsterDialogController::MONSTER_PAGE_SIZE - 1)
        / TMonsterDialogController::MONSTER_PAGE_SIZE);
}

// Replaces `cells` with the entries of `page` (1-based) made by `make`, when the page is another one in range;
// otherwise leaves the view empty.
template <typename Entries, typename Make>
void switchPage(QList<QObject*>& cells, int& currentPage, int totalPages, int page, bool hasSession,
    const Entries& entries, Make make)
{
    // This drops the pointers without deleting the objects; the callers hold a copy of the list
    // and delete them once QML has been notified.
    cells.clear();
    // Because the current page is refused here, a caller that wants the same page built again from
    // new entries must first set currentPage to 0.
    if (hasSession && page != currentPage && page >= 1 && page <= totalPages) {
        currentPage = page;
        // The last page may be short: with 20 entries, page 2 starts at index 15 and ends at
        // min(20, 30) = 20, which makes 5 cells.
        const size_t end = std::min(entries.size(), static_cast<size_t>(page) * TMonsterDialogController::MONSTER_PAGE_SIZE);
        for (size_t index = static_cast<size_t>(page - 1) * TMonsterDialogController::MONSTER_PAGE_SIZE; index < end;
             ++index)
            cells.append(make(entries[index]));
    }
}

// The 1-based page of the first entry that `matches`, or 1.
template <typename Entries, typename Matches> int pageHolding(const Entries& entries, Matches matches)
{
    const auto found = std::find_if(entries.begin(), entries.end(), matches);
    // The page is 1 even for an empty list; switchPage then rejects it, since totalPages is 0.
    if (found == entries.end())
        return 1;
    // This inverts the start index in switchPage: index 14 gives 0 + 1 = 1 and index 15 gives 1 +
    // 1 = 2.
    return static_cast<int>(std::distance(entries.begin(), found)) / TMonsterDialogController::MONSTER_PAGE_SIZE + 1;
}

} // namespace

// The box is created and connected once, and the assign and unassign questions share it, so
// m_pendingConfirmation has to tell them apart. There is no session until setGameSession supplies
// one.
TMonsterDialogController::TMonsterDialogController(std::shared_ptr<config::TClientOptions> clientOptions,
    QQmlEngine* engine, QQuickItem* dialogParentItem, QObject* parent)
    : ICyclopediaDialogTab(parent)
    , m_clientOptions(std::move(clientOptions))
    , m_confirmationBox(std::make_shared<TMessageDialogController>(engine, dialogParentItem, nullptr))
{
    m_confirmationBox->closeOnButtonClick = true;
    connect(m_confirmationBox.get(), &TMessageDialogController::acceptClicked, this,
        &TMonsterDialogController::onConfirmDialogAccepted);
}

TMonsterDialogController::~TMonsterDialogController()
{
    // Cutting the storage signals first keeps a slot from running on cells that are about to be
    // freed.
    m_connections.disconnectAll();
    m_session.reset();
    qDeleteAll(m_classificationSummary);
    qDeleteAll(m_raceSummary);
    delete m_singleMonster;
}

// May be called repeatedly, and with null to detach. It only rewires signals: pages already built
// stay as they are until a slot rebuilds them.
void TMonsterDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The old connections go before the session is replaced; otherwise a storage that outlives its
    // session could still drive this tab.
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto races = m_session->getMonsterRaceStorage()) {
        using cyclopedia::TMonsterRaceStorage;
        m_connections.addConnection(connect(races.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged,
            this, &TMonsterDialogController::onMonsterClassificationSummaryChanged));
        m_connections.addConnection(connect(races.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged,
            this, &TMonsterDialogController::onMonsterRacesChanged));
        m_connections.addConnection(connect(races.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged, this,
            &TMonsterDialogController::onMonsterRaceDetailsChanged));
    }
    // These connect signal to signal: QML reads isMonsterTracked and canTrackMoreMonsters again,
    // and the getters ask the tracker afresh, so no copy is kept here.
    if (const auto tracker = m_session->getBestiaryTrackerStorage()) {
        using cyclopedia::TBestiaryTrackerStorage;
        m_connections.addConnection(connect(tracker.get(), &TBestiaryTrackerStorage::trackedMonstersChanged, this,
            &TMonsterDialogController::qmlIsMonsterTrackedChanged));
        m_connections.addConnection(connect(tracker.get(), &TBestiaryTrackerStorage::canTrackMoreMonstersChanged, this,
            &TMonsterDialogController::qmlCanTrackMoreMonstersChanged));
    }
}

// Captures what restoreContext needs to ask for the same view again. It holds keys and page
// numbers, not the cells or the race data.
TCyclopediaDialogContext TMonsterDialogController::currentContext() const
{
    TMonsterInfoCyclopediaContext context;
    // The numeric value is what restoreContext compares with 0, 1 and 2, so DialogState values and
    // those comparisons must change together.
    context.dialogState = m_dialogState == MonsterRaces || m_dialogState == SingleMonster ? m_dialogState : 0;
    context.classificationPage = m_classificationCurrentPage;
    context.classification = m_classification;
    context.searchText = m_searchText;
    context.racesPage = m_racesCurrentPage;
    context.raceId = m_currentRace;
    return context;
}

QObject* TMonsterDialogController::singleMonster() const
{
    return m_singleMonster;
}

bool TMonsterDialogController::clientSettingSmoothFiltering() const
{
    return m_clientOptions && m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

// Searches the tracker's list for the displayed race on each call. Without a tracker or a
// displayed race the answer is false.
bool TMonsterDialogController::isMonsterTracked() const
{
    const auto tracker = m_session ? m_session->getBestiaryTrackerStorage() : nullptr;
    if (!tracker || !m_singleMonster)
        return false;
    const auto& tracked = tracker->getTrackedMonsters();
    const cyclopedia::TMonsterRaceID race = m_singleMonster->race().raceID;
    return std::any_of(tracked.begin(), tracked.end(), [race](const auto& entry) { return entry.raceID == race; });
}

bool TMonsterDialogController::canTrackMoreMonsters() const
{
    const auto tracker = m_session ? m_session->getBestiaryTrackerStorage() : nullptr;
    return tracker && tracker->canTrackMoreMonsters();
}

// Builds the classification page at once from what the storage holds, then asks the server; a
// later summary signal builds it again.
void TMonsterDialogController::showDialogTab()
{
    if (const auto races = m_session ? m_session->getMonsterRaceStorage() : nullptr)
        races->clearMonsterRaces();
    onMonsterClassificationSummaryChanged();
    if (const auto handler = m_session ? m_session->getCyclopediaProtocolMessageHandler() : nullptr)
        handler->requestMonsterCyclopedia();
}

// Forgetting the classification and race means the next showing finds no match in pageHolding and
// starts at page 1.
void TMonsterDialogController::hideDialogTab()
{
    m_classification.clear();
    m_currentRace = 0;
    m_selectedBonusEffect = 0;
    // A confirmation left open would act on a race the tab no longer shows.
    m_confirmationBox->close();
}

void TMonsterDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // The pointer form of boost::get yields null for another tab's context instead of throwing,
    // which leads to the explicit exception below.
    const auto* context = boost::get<TMonsterInfoCyclopediaContext>(&CyclopediaContext);
    if (!context)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    if (context->dialogState == 0) {
        // Stored before the rebuild because takeRestoredPage reads and clears it during that call.
        m_restoredClassificationPage = context->classificationPage;
        onMonsterClassificationSummaryChanged();
    } else if (context->dialogState == 1) {
        // The races arrive later, so the page waits here until onMonsterRacesChanged takes it. A
        // search text wins over a classification, since an answer may fill m_classification again
        // while m_searchText still holds the search.
        m_restoredRacesPage = context->racesPage;
        if (!context->searchText.isEmpty())
            requestMonsterSearch(context->searchText);
        else
            requestClassificationSelection(context->classification);
    } else if (context->dialogState == 2) {
        // The details are requested anew; the dialog state changes when they arrive.
        onMonsterRaceClicked(context->raceId);
    }
}

// Also ends a search by clearing its text, so that a context saved afterwards restores the
// classification.
void TMonsterDialogController::requestClassificationSelection(QString ClassificationID)
{
    if (!m_session)
        return;
    m_classification = ClassificationID;
    m_searchText.clear();
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        handler->requestMonsterClassification(ClassificationID);
}

// The name match is done locally and only the matching race ids are sent. The request goes out
// even if nothing matched.
void TMonsterDialogController::requestMonsterSearch(QString SearchString)
{
    if (!m_session)
        return;
    m_classification.clear();
    m_searchText = SearchString;
    // Both sides are lowered, so "RAT" finds "Cave Rat". An empty string is contained in every
    // name and therefore selects the whole table.
    const QString fragment = SearchString.toLower();
    std::vector<cyclopedia::TMonsterRaceID> raceIds;
    for (const ::shared::TRaceEntry& entry : ::shared::monsterRaceTable())
        if (entry.name.toLower().contains(fragment))
            raceIds.push_back(entry.raceId);
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        handler->requestMonsterSearchResult(raceIds);
}

// Emits its signals even if switchPage refused the page, because the list has been emptied by then
// and QML must drop the old cells.
void TMonsterDialogController::requestClassificationPageSwitch(int NewPage)
{
    // QList is implicitly shared, so this copy keeps the old pointers when switchPage clears the
    // member.
    const QList<QObject*> previous = m_classificationSummary;
    const auto races = m_session ? m_session->getMonsterRaceStorage() : nullptr;
    static const std::vector<cyclopedia::TMonsterClassificationSummary> none;
    // With no storage, hasSession is false and switchPage never reads the empty fallback list.
    switchPage(m_classificationSummary, m_classificationCurrentPage, m_classificationTotalPages, NewPage,
        races != nullptr, races ? races->getMonsterClassificationSummary() : none,
        [](const cyclopedia::TMonsterClassificationSummary& entry) {
            return new TQmlMonsterClassificationSummary(entry);
        });
    emit qmlMonsterClassificationSummaryChanged();
    emit qmlMonsterClassificationPageChanged();
    // Deleted after the signals, when bindings have had the chance to move to the new list;
    // deleting earlier would leave QML with dangling objects.
    qDeleteAll(previous);
}

// Works like requestClassificationPageSwitch, on the races the storage holds. Changing the page
// sends nothing to the server.
void TMonsterDialogController::requestMonsterPageSwitch(int NewPage)
{
    const QList<QObject*> previous = m_raceSummary;
    const auto races = m_session ? m_session->getMonsterRaceStorage() : nullptr;
    static const std::vector<cyclopedia::TMonsterRace> none;
    // List cells get an empty list of assignable effects; onMonsterRaceDetailsChanged passes the
    // real one for the single race.
    switchPage(m_raceSummary, m_racesCurrentPage, m_racesTotalPages, NewPage, races != nullptr,
        races ? races->getMonsterClassificationMonsters() : none,
        [](const cyclopedia::TMonsterRace& race) { return new TQmlMonsterRace(race, {}); });
    emit qmlMonsterRacesPageChanged();
    emit qmlMonsterRaceSummaryChanged();
    qDeleteAll(previous);
}

// Remembers the race before the answer comes, so a rebuilt race list opens on the page that
// contains it.
void TMonsterDialogController::onMonsterRaceClicked(uint MonsterRaceID)
{
    if (!m_session)
        return;
    m_currentRace = static_cast<cyclopedia::TMonsterRaceID>(MonsterRaceID);
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        handler->requestMonsterRace(m_currentRace);
}

// Uses the summary already in storage, so the view changes at once and no request is sent.
void TMonsterDialogController::requestSwitchBackToClassificationSummary()
{
    onMonsterClassificationSummaryChanged();
}

// Asks the server again, so the view changes when the answer arrives. After a search result was
// opened, this leads to that race's classification, which onMonsterRaceDetailsChanged stored.
void TMonsterDialogController::requestSwitchBackToRaceSummary()
{
    requestClassificationSelection(m_classification);
}

void TMonsterDialogController::requestSwitchToItemInfo(int AppearanceTypeID)
{
    const auto factory = m_session ? m_session->getAppearanceInstanceFactory() : nullptr;
    if (!factory)
        return;
    const auto& type
        = factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, static_cast<uint16_t>(AppearanceTypeID));
    // Items without market properties have no item page to open. A non-zero showAsObjectId
    // replaces the type's own id, so a variant opens the entry it is listed under.
    if (const auto market = type.marketProperties)
        emit itemInfoDialogRequested(market->showAsObjectId != 0 ? market->showAsObjectId : type.id);
}

void TMonsterDialogController::requestContextMenuForItem(int AppearanceTypeID)
{
    const auto menu = TContextMenuController::instance();
    const auto configuration = m_session ? m_session->getCharacterConfigurationManager() : nullptr;
    // The cast gives null if the configuration holds another kind of storage, and then no menu is
    // shown.
    const auto lists = configuration ? std::dynamic_pointer_cast<quickloot::TQuickLootBlackWhitelistStorage>(
                           configuration->getQuickLootBlackWhitelistStorage())
                                     : nullptr;
    if (!menu || !lists)
        return;
    // The menu is a shared instance and may still hold entries from its previous use.
    menu->clearEntries();
    const auto typeId = static_cast<uint16_t>(AppearanceTypeID);
    // Read once, so that the label and the action sent on a click agree even if the list changes
    // while the menu is open.
    const bool listed = lists->isObjectTypeInLootList(typeId);
    TContextMenuEntryItem* entry = menu->addEntry(
        qtTrId(listed ? "context_remove_from_loot_blackwhitelist" : "context_add_to_loot_blackwhitelist"), QString());
    const int32_t actionType = listed ? removeFromLootListActionType : addToLootListActionType;
    connect(entry, &TContextMenuEntryItem::triggered, this, [this, actionType, typeId] {
        emit publishGameAction(input::makeToggleBlackWhitelistStatusGameAction(actionType, typeId));
    });
    menu->showAtCursor();
}

uint64_t TMonsterDialogController::totalGold() const
{
    const auto player = m_session ? m_session->getPlayerData() : nullptr;
    // Clamped before the conversion: a balance of -1 would otherwise become the largest uint64_t
    // and make every cost affordable.
    return player ? static_cast<uint64_t>(std::max<int64_t>(0, player->getTotalGold())) : 0;
}

// The caller must make sure m_singleMonster is not null.
bool TMonsterDialogController::singleMonsterHasBonusEffect() const
{
    const auto& block = m_singleMonster->race().bonusEffectAssignment;
    return block && block->hasBonusEffect;
}

// Has two modes. For a race with a charm the index is ignored and only the affordability of
// removal is refreshed; for one without, the index picks the charm to assign.
void TMonsterDialogController::requestBonusEffectSwitch(int BonusEffectIndex)
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    if (!effects || !m_singleMonster) {
        m_selectedBonusEffect = 0;
        if (m_singleMonster)
            m_singleMonster->setCanAffordCurrentlySelectedEffectUnassignment(false);
        return;
    }
    if (singleMonsterHasBonusEffect()) {
        // The cost is inclusive: 1000 gold is enough for a clearCost of 1000.
        m_singleMonster->setCanAffordCurrentlySelectedEffectUnassignment(
            totalGold() >= effects->getBonusEffect(m_selectedBonusEffect).clearCost);
        return;
    }
    const auto assignable = effects->getUnlockedUnassignedBonusEffects();
    // The index is a position in the unlocked, unassigned effects, while the id is what gets
    // stored and sent. An index out of range keeps the earlier selection.
    if (BonusEffectIndex >= 0 && static_cast<size_t>(BonusEffectIndex) < assignable.size())
        m_selectedBonusEffect = assignable[static_cast<size_t>(BonusEffectIndex)].id;
}

void TMonsterDialogController::requestAssignBonusEffect()
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    if (!effects)
        return;
    // Set before the box opens, since onConfirmDialogAccepted has no other way to know which
    // question was answered.
    m_pendingConfirmation = EPendingConfirmation::Assign;
    const cyclopedia::TMonsterBonusEffect effect = effects->getBonusEffect(m_selectedBonusEffect);
    m_confirmationBox->showMessage(qtTrId("monsters_confirm_assign_charm_caption"),
        qtTrId("monsters_confirm_assign_charm").arg(effect.name), TMessageDialogButton::createYesNoButtons());
}

// Here m_selectedBonusEffect is the race's own charm, which onMonsterRaceDetailsChanged selected.
void TMonsterDialogController::requestUnassignBonusEffect()
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    if (!effects)
        return;
    m_pendingConfirmation = EPendingConfirmation::Unassign;
    const cyclopedia::TMonsterBonusEffect effect = effects->getBonusEffect(m_selectedBonusEffect);
    // The two-argument form of arg fills both places in one pass, so a percent sign in the name
    // cannot be taken for a placeholder.
    m_confirmationBox->showMessage(qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm")
            .arg(effect.name, ::shared::formatUIntWithEnglishLocale(effect.clearCost)),
        TMessageDialogButton::createYesNoButtons());
}

// Runs for an accepted question of either kind. The effect and race are read now, not when the box
// was opened.
void TMonsterDialogController::onConfirmDialogAccepted()
{
    const auto handler = m_session ? m_session->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    if (m_pendingConfirmation == EPendingConfirmation::Assign)
        handler->assignBonusEffect(m_selectedBonusEffect, m_currentRace);
    else
        handler->clearBonusEffect(m_selectedBonusEffect);
    // Asking for the race again after the change brings back details with the new charm state,
    // which rebuild the single race.
    handler->requestMonsterRace(m_currentRace);
}

void TMonsterDialogController::requestOpenBestiaryTrackerWidget()
{
    emit publishGameAction(input::makeToggleWidgetGameAction(config::EWidgetType::BESTIARY_TRACKER));
}

void TMonsterDialogController::requestToggleBestiaryTracking()
{
    const auto handler = m_session ? m_session->getBestiaryTrackerProtocolMessageHandler() : nullptr;
    if (!handler || !m_singleMonster)
        return;
    // Sends the opposite of the current state. Nothing is changed locally; the view follows when
    // the tracker storage signals.
    handler->trackBestiaryRace(m_singleMonster->race().raceID, !isMonsterTracked());
}

void TMonsterDialogController::setDialogState(DialogState state)
{
    if (m_dialogState == state)
        return;
    m_dialogState = state;
    emit qmlDialogStateChanged();
}

int TMonsterDialogController::takeRestoredPage(int& restoredPage, int totalPages, int fallback)
{
    if (restoredPage == 0)
        return fallback;
    // The list may have shrunk since the context was saved: page 5 of what is now 3 pages becomes
    // 3.
    const int page = std::min(restoredPage, totalPages);
    // Cleared so that it applies to one rebuild only; later ones use the fallback.
    restoredPage = 0;
    // Page 0 is outside the range switchPage accepts, so an empty list gives an empty view.
    return page < 1 ? 0 : page;
}

// Serves as the storage's slot and as the way back from a race list, so it also switches the
// dialog state.
void TMonsterDialogController::onMonsterClassificationSummaryChanged()
{
    setDialogState(MonsterClassification);
    // Zero differs from every valid page, which makes switchPage rebuild even the page that was
    // showing.
    m_classificationCurrentPage = 0;
    m_classificationTotalPages = 0;
    int page = 1;
    if (const auto races = m_session ? m_session->getMonsterRaceStorage() : nullptr) {
        const auto& summary = races->getMonsterClassificationSummary();
        m_classificationTotalPages = pagesFor(summary.size());
        // Without a restored page, the page with the remembered classification opens: at index 17
        // of 40 entries that is page 2 of 3.
        page = takeRestoredPage(m_restoredClassificationPage, m_classificationTotalPages,
            pageHolding(summary, [this](const auto& entry) { return entry.name == m_classification; }));
    }
    requestClassificationPageSwitch(page);
}

// Handles the answers to both classification and search requests, taking the races from storage
// rather than from the signal.
void TMonsterDialogController::onMonsterRacesChanged(cyclopedia::TMonsterClassificationID MonsterClassificationID)
{
    setDialogState(MonsterRaces);
    m_classification = MonsterClassificationID;
    m_racesCurrentPage = 0;
    m_racesTotalPages = 0;
    int page = 1;
    if (const auto races = m_session ? m_session->getMonsterRaceStorage() : nullptr) {
        const auto& list = races->getMonsterClassificationMonsters();
        m_racesTotalPages = pagesFor(list.size());
        // Coming back from a single race, this finds the page with that race, provided the list
        // contains it.
        page = takeRestoredPage(m_restoredRacesPage, m_racesTotalPages,
            pageHolding(list, [this](const auto& race) { return race.raceID == m_currentRace; }));
    }
    requestMonsterPageSwitch(page);
}

// Must run before the race is announced to QML, as it is in onMonsterRaceDetailsChanged, so that
// the pictures are set when the view first reads the slots.
void TMonsterDialogController::fillLootValuePictures(TQmlMonsterRace& race) const
{
    const int mode = m_clientOptions ? m_clientOptions->getIntOption(config::EClientOption::ColorizeLootStyle) : 0;
    const auto prices = m_session ? m_session->getItemPriceStorage() : nullptr;
    if (mode == 0 || !prices)
        return;
    // The static casts rely on monsterLoot() holding only TQmlLootOfRarity objects and lootItems()
    // only TQmlLoot objects.
    for (QObject* group : race.monsterLoot())
        for (QObject* object : static_cast<TQmlLootOfRarity*>(group)->lootItems()) {
            auto* slot = static_cast<TQmlLoot*>(object);
            const int tier = prices->getValueTier(static_cast<uint16_t>(slot->appearanceTypeID()));
            if (tier == 0)
                continue;
            // Mode 1 puts a glowing border under the item and mode 2 a coloured edge over it;
            // another value sets no picture.
            if (mode == 1)
                slot->setLootvalueImageSourceUnderItem(shared::getContainerSlotGlowingBorderUrl(tier));
            else if (mode == 2)
                slot->setLootvalueImageSourceOverItem(shared::getContainerSlotColorEdgeUrl(tier));
        }
}

// Builds the single race from a details answer and resets the charm selection to match it. Without
// an effect storage, m_singleMonster stays null and QML is told so.
void TMonsterDialogController::onMonsterRaceDetailsChanged(cyclopedia::TMonsterRace MonsterRace)
{
    TQmlMonsterRace* previous = m_singleMonster;
    m_singleMonster = nullptr;
    m_currentRace = MonsterRace.raceID;
    m_classification = MonsterRace.classification;
    const auto& block = MonsterRace.bonusEffectAssignment;
    const bool hasBonusEffect = block && block->hasBonusEffect;
    // The id and cost are copied out now because MonsterRace is moved from below, after which
    // `block` must not be read.
    m_selectedBonusEffect = hasBonusEffect ? block->bonusEffect.id : 0;
    const uint32_t clearCost = hasBonusEffect ? block->bonusEffect.clearCost : 0;
    if (const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr) {
        m_singleMonster = new TQmlMonsterRace(std::move(MonsterRace), effects->getUnlockedUnassignedBonusEffects());
        fillLootValuePictures(*m_singleMonster);
        if (hasBonusEffect)
            m_singleMonster->setCanAffordCurrentlySelectedEffectUnassignment(totalGold() >= clearCost);
    }
    setDialogState(SingleMonster);
    emit qmlSingleMonsterChanged();
    emit qmlIsMonsterTrackedChanged();
    // The old race is freed only after QML has been pointed at the new one.
    delete previous;
}

} // namespace quarn::gamewindow
