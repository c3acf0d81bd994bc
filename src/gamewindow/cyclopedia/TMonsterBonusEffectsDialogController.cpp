/*
 * Builds sorted lists of QML objects from the session's charm and race stores and turns clicks
 * into protocol requests. setGameSession subscribes to the stores, showDialogTab asks the server
 * for data, and the stores' signals then cause the lists to be rebuilt. A rebuild publishes the
 * new list before it deletes the old objects. An unlock, assign or clear is first noted in
 * m_pendingConfirmation and m_selectedBonusEffect, with m_raceToAssignTo for an assignment, and
 * onConfirmDialogAccepted reads these fields when the user says yes. The session or one of its
 * stores may be absent, and the lookups then fall back to empty or zero results.
 */
#include "gamewindow/cyclopedia/TMonsterBonusEffectsDialogController.h"

#include "appearances/TAppearanceInstance.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/cyclopedia/TQmlMonsterBonusEffect.h"
#include "gamewindow/cyclopedia/TQmlMonsterInfo.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

using TOutfit = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// The store's offers of more charm slots.
constexpr int32_t bonusEffectSlotsOfferDeepLink = 3;
// The store's premium time.
constexpr int32_t premiumTimeCategoryDeepLink = 0;

// Puts unlocked charms first, then cheaper ones, then sorts by name. An unlocked charm costing 900
// comes before locked ones costing 300 and 600. The casts hold because only TQmlMonsterBonusEffect
// objects are put into the list being sorted.
bool bonusEffectOrder(const QObject* a, const QObject* b)
{
    const auto& left = static_cast<const TQmlMonsterBonusEffect*>(a)->effect();
    const auto& right = static_cast<const TQmlMonsterBonusEffect*>(b)->effect();
    // When the flags differ, exactly one side is unlocked, so returning left's flag puts that side
    // first.
    if (left.unlocked != right.unlocked)
        return left.unlocked;
    if (left.unlockCost != right.unlockCost)
        return left.unlockCost < right.unlockCost;
    // Two charms equal in all three keys compare false both ways, as the sort algorithm requires
    // of its ordering.
    return left.name < right.name;
}

} // namespace

TMonsterBonusEffectsDialogController::TMonsterBonusEffectsDialogController(
    QQmlEngine* engine, QQuickItem* dialogParentItem, QObject* parent)
    : ICyclopediaDialogTab(parent)
    , m_confirmationBox(std::make_shared<TMessageDialogController>(engine, dialogParentItem, nullptr))
{
    m_confirmationBox->closeOnButtonClick = true;
    // One connection serves all three questions, so the slot has to learn from
    // m_pendingConfirmation which of them was answered.
    connect(m_confirmationBox.get(), &TMessageDialogController::acceptClicked, this,
        &TMonsterBonusEffectsDialogController::onConfirmDialogAccepted);
}

TMonsterBonusEffectsDialogController::~TMonsterBonusEffectsDialogController()
{
    // Cut the stores' signals first, so that none can start a rebuild while the session is
    // released and the lists are deleted.
    m_connections.disconnectAll();
    m_session.reset();
    // The list objects are created without a parent argument and deleted here or after a rebuild,
    // so the controller is their owner.
    qDeleteAll(m_monsterBonusEffects);
    qDeleteAll(m_monsterInfos);
}

void TMonsterBonusEffectsDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Has to come before the new subscriptions. Setting the same session twice would otherwise
    // leave two connections per signal and rebuild the lists twice for each change.
    m_connections.disconnectAll();
    m_session = std::move(session);
    // From here on the method only subscribes. Neither list is built now; they fill when the
    // stores next signal a change.
    if (!m_session)
        return;
    // Player data matters here for the gold total, which decides whether a charm can be paid for.
    if (const auto player = m_session->getPlayerData())
        m_connections.addConnection(connect(player.get(), &game::TPlayerData::playerDataChanged, this,
            &TMonsterBonusEffectsDialogController::onPlayerDataChanged));
    if (const auto effects = m_session->getMonsterBonusEffectStorage()) {
        using cyclopedia::TMonsterBonusEffectStorage;
        m_connections.addConnection(connect(effects.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged, this,
            &TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged));
        m_connections.addConnection(connect(effects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged, this,
            &TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged));
        m_connections.addConnection(
            connect(effects.get(), &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged, this,
                &TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged));
    }
    if (const auto races = m_session->getMonsterRaceStorage())
        m_connections.addConnection(
            connect(races.get(), &cyclopedia::TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged, this,
                &TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged));
}

void TMonsterBonusEffectsDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> storage)
{
    // This connection is kept outside m_connections because setGameSession clears that collection,
    // while the premium storage is set independently of the session. Disconnecting a handle that
    // was never connected does nothing, so the first call needs no special case.
    disconnect(m_premiumTimeConnection);
    m_premiumTimeStorage = std::move(storage);
    // Connects signal to signal: no premium state is copied, and storeState() asks the storage
    // again when QML re-reads the tooltip.
    if (m_premiumTimeStorage)
        m_premiumTimeConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
            this, &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
}

TCyclopediaDialogContext TMonsterBonusEffectsDialogController::currentContext() const
{
    // Saves the charm's id rather than its row, because rows move when charms are unlocked and the
    // list is sorted again. The monster's index is saved as a plain position.
    return TMonsterBonusEffectCyclopediaContext { m_selectedBonusEffect, m_temporarySelectedMonsterIndex };
}

void TMonsterBonusEffectsDialogController::showDialogTab()
{
    // Asks for fresh data each time the tab is shown. The answer is not awaited here; it comes in
    // through the store signals.
    if (const auto handler = m_session ? m_session->getCyclopediaProtocolMessageHandler() : nullptr)
        handler->requestMonsterCyclopedia();
}

void TMonsterBonusEffectsDialogController::hideDialogTab()
{
    // From here on currentContext() reports no charm, so a caller that wants to return to this
    // selection has to take the context before hiding the tab.
    m_selectedBonusEffect = noBonusEffect;
    // Its yes would otherwise act on the charm just set to none.
    m_confirmationBox->close();
}

void TMonsterBonusEffectsDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // The pointer form of boost::get yields null for another tab's context instead of throwing its
    // own exception, so the mismatch can be reported as an invalid argument.
    const auto* context = boost::get<TMonsterBonusEffectCyclopediaContext>(&CyclopediaContext);
    if (!context)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    // Writes the member directly because the context holds a charm id, whereas
    // setSelectedBonusEffectId() expects a list position.
    if (context->selectedBonusEffectId != m_selectedBonusEffect) {
        m_selectedBonusEffect = context->selectedBonusEffectId;
        emit qmlSelectedBonusEffectIdChanged();
    }
    setTemporarySelectedMonsterIndex(context->temporarilySelectedMonsterIndex);
}

// Gives null without a session or a race store, so callers have to be ready for a missing
// appearance.
std::shared_ptr<appearances::TAppearanceInstance> TMonsterBonusEffectsDialogController::fullyUnlockedRace(
    cyclopedia::TMonsterRaceID raceId) const
{
    const auto races = m_session ? m_session->getMonsterRaceStorage() : nullptr;
    return races ? races->getFullyUnlockedMonsterAppearanceInstance(raceId) : nullptr;
}

uint64_t TMonsterBonusEffectsDialogController::totalGold() const
{
    const auto player = m_session ? m_session->getPlayerData() : nullptr;
    // The clamp must come before the cast. A total of -1 turned straight into an unsigned 64-bit
    // number would be 18446744073709551615, and every charm would look affordable.
    return player ? static_cast<uint64_t>(std::max<int64_t>(0, player->getTotalGold())) : 0;
}

void TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged()
{
    // The copy keeps the old pointers after the member is cleared, so the objects can still be
    // deleted at the end.
    const QList<QObject*> previous = m_monsterBonusEffects;
    m_monsterBonusEffects.clear();
    if (const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr) {
        // Remembers the points and gold this list is built with. onPlayerBonusPointsChanged and
        // onPlayerDataChanged compare against them to decide whether a rebuild is needed.
        m_bonusPoints = effects->getBonusPoints();
        m_totalGold = totalGold();
        for (const auto& [id, effect] : effects->getBonusEffects())
            m_monsterBonusEffects.append(new TQmlMonsterBonusEffect(
                effect, fullyUnlockedRace(effect.assignedMonsterRaceID), m_bonusPoints, m_totalGold));
        // Stable, so charms that tie in all keys keep the order in which the store lists them.
        std::stable_sort(m_monsterBonusEffects.begin(), m_monsterBonusEffects.end(), bonusEffectOrder);
    }
    // Emitted even when there is no store, so that QML drops its old rows and shows an empty list.
    emit qmlMonsterBonusEffectsChanged();
    emit qmlStoreButtonTooltipChanged();
    // Only now, after QML has been told to read the new list. Deleting earlier would leave its
    // bindings on destroyed objects during the switch.
    qDeleteAll(previous);
}

void TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged()
{
    const QList<QObject*> previous = m_monsterInfos;
    m_monsterInfos.clear();
    if (const auto races = m_session ? m_session->getMonsterRaceStorage() : nullptr) {
        for (const auto& [raceId, race] : races->getFullyUnlockedMonsterRaces()) {
            // A race that already carries a charm is left out, as this list offers targets for an
            // assignment. The assignment is tested for presence before its flag is read.
            if (race.bonusEffectAssignment && race.bonusEffectAssignment->hasBonusEffect)
                continue;
            // Matches any part of the static table's name and ignores case, so "DRA" finds
            // "Dragon". An empty filter lets every race through.
            if (!::shared::getMonsterRaceInfo(raceId).name.contains(m_unassignedMonstersNameFilter, Qt::CaseInsensitive))
                continue;
            // The race's own id: a race the static table does not know still gets its charm.
            m_monsterInfos.append(new TQmlMonsterInfo(raceId, ::shared::getMonsterDisplayName(raceId)));
        }
        // Sorts by the display name, the text the row was created with, not by the table name used
        // for filtering.
        std::stable_sort(m_monsterInfos.begin(), m_monsterInfos.end(), [](const QObject* a, const QObject* b) {
            return static_cast<const TQmlMonsterInfo*>(a)->name() < static_cast<const TQmlMonsterInfo*>(b)->name();
        });
    }
    emit qmlMonsterInfosChanged();
    // 0 means that no race is picked. Otherwise the appearance is looked up again, since a race
    // picked before its data arrived had none until now. This does not depend on the name filter,
    // so a picked race keeps its picture even when its row is filtered out.
    if (m_temporarySelectedMonsterRaceID != 0) {
        m_temporarySelectedMonster = fullyUnlockedRace(static_cast<cyclopedia::TMonsterRaceID>(m_temporarySelectedMonsterRaceID));
        emit qmlTemporarySelectedMonsterOutfitChanged();
    }
    qDeleteAll(previous);
}

void TMonsterBonusEffectsDialogController::onPlayerDataChanged()
{
    // Player data can change without touching the gold. If the total was 5000 at the last build
    // and still is, nothing happens; at 4200 the list is rebuilt, because each row was given the
    // gold total when it was created.
    if (!m_session || totalGold() == m_totalGold)
        return;
    onMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged()
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    // Compares with the points used for the last build, so a repeated signal with the same value
    // does not replace all rows.
    if (!effects || effects->getBonusPoints() == m_bonusPoints)
        return;
    onMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged()
{
    emit qmlStoreButtonTooltipChanged();
    // Emitted for canAssignMoreBonusEffects, which has this as its notify signal. The charm
    // objects stay the same ones; only the bindings are read again.
    emit qmlMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterRaceID(int MonsterRaceID)
{
    if (MonsterRaceID == m_temporarySelectedMonsterRaceID)
        return;
    // Id and appearance change together before the one signal that covers both, so no binding sees
    // a new id with the old outfit. The appearance may be null while the id is not 0.
    m_temporarySelectedMonsterRaceID = MonsterRaceID;
    m_temporarySelectedMonster = fullyUnlockedRace(static_cast<cyclopedia::TMonsterRaceID>(MonsterRaceID));
    emit qmlTemporarySelectedMonsterOutfitChanged();
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterIndex(int Index)
{
    if (Index == m_temporarySelectedMonsterIndex)
        return;
    // Only a position in the view: no race is looked up here, and the race id is set separately.
    m_temporarySelectedMonsterIndex = Index;
    emit qmlTemporarySelectedMonsterIndexChanged();
}

bool TMonsterBonusEffectsDialogController::canAssignMoreBonusEffects() const
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    // Tests against 0 rather than for a positive number, so the marker for unlimited assignments
    // also counts as more being possible, whatever its sign.
    return effects && effects->getRemainingNumberOfAssignableBonusEffects() != 0;
}

void TMonsterBonusEffectsDialogController::setUnassignedMonstersNameFilter(QString Value)
{
    if (Value == m_unassignedMonstersNameFilter)
        return;
    m_unassignedMonstersNameFilter = Value;
    emit qmlUnassignedMonstersNameFilterChanged();
    // The filter is applied while the list is built, so a changed text needs a full rebuild of the
    // race list.
    onFullyUnlockedMonsterRaceInformationChanged();
}

TMonsterBonusEffectsDialogController::EStoreState TMonsterBonusEffectsDialogController::storeState() const
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    if (!effects)
        return EStoreState::Free;
    // Tested before the premium time: a player without an assignment limit is Unlimited whether or
    // not the account is premium.
    if (effects->getRemainingNumberOfAssignableBonusEffects()
        == cyclopedia::TMonsterBonusEffectStorage::unlimitedAssignableBonusEffects)
        return EStoreState::Unlimited;
    // The && binds tighter than the conditional, so a missing premium storage counts as a free
    // account.
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium() ? EStoreState::Premium : EStoreState::Free;
}

QString TMonsterBonusEffectsDialogController::storeButtonTooltip() const
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    const EStoreState state = storeState();
    // The store is checked on its own because storeState() answers Free both for a free account
    // and for a missing store.
    if (!effects || state == EStoreState::Unlimited)
        return {};
    const int remaining = effects->getRemainingNumberOfAssignableBonusEffects();
    QStringList lines;
    // The unlimited marker has been ruled out above, so the number is a real count. A premium
    // player with 2 left gets the line with 2 in it, followed by the line about improved charms.
    lines << (remaining > 0 ? qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(remaining)
                            : qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects"));
    lines << qtTrId(state == EStoreState::Free ? "monster_bonus_effects_no_premium_tooltip"
                                               : "monster_bonus_effects_no_cyclopedia_improved_charms");
    return lines.join(QLatin1Char('\n'));
}

// Returns a position in the sorted list, not a charm id. With ids 7, 3, 9 in the list and 9
// selected, the result is 2. If the id is not found, which includes noBonusEffect, the result is
// 0, the same as for the first row.
int TMonsterBonusEffectsDialogController::selectedBonusEffectId() const
{
    for (int position = 0; position < m_monsterBonusEffects.size(); ++position)
        if (static_cast<const TQmlMonsterBonusEffect*>(m_monsterBonusEffects.at(position))->effect().id
            == m_selectedBonusEffect)
            return position;
    return 0;
}

// Takes a position, the inverse of selectedBonusEffectId(), and stores the id found there, so the
// selection stays on the same charm when the order changes. Positions outside the list are
// ignored.
void TMonsterBonusEffectsDialogController::setSelectedBonusEffectId(int BonusEffectID)
{
    if (BonusEffectID < 0 || BonusEffectID >= m_monsterBonusEffects.size())
        return;
    const uint8_t id = static_cast<const TQmlMonsterBonusEffect*>(m_monsterBonusEffects.at(BonusEffectID))->effect().id;
    if (id == m_selectedBonusEffect)
        return;
    m_selectedBonusEffect = id;
    emit qmlSelectedBonusEffectIdChanged();
}

uint TMonsterBonusEffectsDialogController::temporarySelectedMonsterOutfitId() const
{
    return m_temporarySelectedMonster ? m_temporarySelectedMonster->getAppearanceType().id : 0;
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterOutfitIsObject() const
{
    return m_temporarySelectedMonster
        && m_temporarySelectedMonster->getAppearanceType().kind == appearances::EAppearanceKind::OBJECT;
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterHeadColor() const
{
    // The appearance can be null, when no race is picked or its data is not there. It is handed on
    // as it is, here and in the other colour and add-on getters.
    return TOutfit::getOutfitHeadColor(m_temporarySelectedMonster);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterTorsoColor() const
{
    return TOutfit::getOutfitTorsoColor(m_temporarySelectedMonster);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterLegsColor() const
{
    return TOutfit::getOutfitLegsColor(m_temporarySelectedMonster);
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterDetailColor() const
{
    return TOutfit::getOutfitDetailColor(m_temporarySelectedMonster);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterFirstAddOn() const
{
    return TOutfit::hasOutfitFirstAddOn(m_temporarySelectedMonster);
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterSecondAddOn() const
{
    return TOutfit::hasOutfitSecondAddOn(m_temporarySelectedMonster);
}

// Takes the charm's id, unlike setSelectedBonusEffectId(), whose parameter of the same name is a
// position. Nothing is sent yet: the method notes the action and asks.
void TMonsterBonusEffectsDialogController::unlockBonusEffect(int BonusEffectID)
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    if (!effects)
        return;
    m_selectedBonusEffect = static_cast<uint8_t>(BonusEffectID);
    // Noted before the box is shown, so the action is in place by the time an answer can come.
    m_pendingConfirmation = EPendingConfirmation::Unlock;
    const cyclopedia::TMonsterBonusEffect effect = effects->getBonusEffect(m_selectedBonusEffect);
    m_confirmationBox->showMessage(qtTrId("monsters_confirm_unlock_charm_caption"),
        qtTrId("monsters_confirm_unlock_charm")
            .arg(effect.name, ::shared::formatUIntWithEnglishLocale(effect.unlockCost)),
        TMessageDialogButton::createYesNoButtons());
}

void TMonsterBonusEffectsDialogController::clearBonusEffect(int BonusEffectID)
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    if (!effects)
        return;
    // Same steps as unlocking, but the price in the question is the charm's clearCost.
    m_selectedBonusEffect = static_cast<uint8_t>(BonusEffectID);
    m_pendingConfirmation = EPendingConfirmation::Clear;
    const cyclopedia::TMonsterBonusEffect effect = effects->getBonusEffect(m_selectedBonusEffect);
    m_confirmationBox->showMessage(qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm")
            .arg(effect.name, ::shared::formatUIntWithEnglishLocale(effect.clearCost)),
        TMessageDialogButton::createYesNoButtons());
}

void TMonsterBonusEffectsDialogController::assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID)
{
    const auto effects = m_session ? m_session->getMonsterBonusEffectStorage() : nullptr;
    if (!effects)
        return;
    m_selectedBonusEffect = static_cast<uint8_t>(BonusEffectID);
    // The race is needed besides the charm, and it is kept here because the yes signal comes later
    // and has to find it.
    m_raceToAssignTo = static_cast<cyclopedia::TMonsterRaceID>(monsterRaceID);
    m_pendingConfirmation = EPendingConfirmation::Assign;
    m_confirmationBox->showMessage(qtTrId("monsters_confirm_assign_charm_caption"),
        qtTrId("monsters_confirm_assign_charm").arg(effects->getBonusEffect(m_selectedBonusEffect).name),
        TMessageDialogButton::createYesNoButtons());
}

void TMonsterBonusEffectsDialogController::onConfirmDialogAccepted()
{
    // Fetched at the moment of the yes, as the session may have gone since the question was shown.
    // The request is then dropped.
    const auto handler = m_session ? m_session->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    // The charm is read from m_selectedBonusEffect when the yes arrives, not from a copy taken
    // with the question.
    switch (m_pendingConfirmation) {
    case EPendingConfirmation::Unlock:
        handler->unlockBonusEffect(m_selectedBonusEffect);
        break;
    case EPendingConfirmation::Assign:
        handler->assignBonusEffect(m_selectedBonusEffect, m_raceToAssignTo);
        break;
    case EPendingConfirmation::Clear:
        handler->clearBonusEffect(m_selectedBonusEffect);
        break;
    }
}

QString TMonsterBonusEffectsDialogController::findMonsterNameByRaceID(int RaceID) const
{
    // Without a session the name is empty, although the lookup itself needs nothing from the
    // session.
    return m_session ? ::shared::getMonsterDisplayName(static_cast<uint16_t>(RaceID)) : QString();
}

void TMonsterBonusEffectsDialogController::onStoreButtonClicked()
{
    store::TStoreOpenParameters parameters;
    // A free account is led to premium time first. Premium and Unlimited both take the other
    // branch, to the offer of more slots.
    if (storeState() == EStoreState::Free) {
        parameters.openType = store::EStoreOpenType::CategoryDeepLink;
        parameters.categoryDeepLink = premiumTimeCategoryDeepLink;
    } else {
        parameters.openType = store::EStoreOpenType::OfferDeepLink;
        parameters.offerDeepLink = bonusEffectSlotsOfferDeepLink;
    }
    // The controller does not open the store itself; it publishes an action and leaves that to
    // whoever listens.
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

} // namespace quarn::gamewindow
