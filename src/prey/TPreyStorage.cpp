/*
 * Keeps the prey slots together with the prices and the wildcard balance. The state setters go
 * through changeState(), which clears the old details, fills in the new ones, switches the state
 * and takes the slot off the pending set. A state that comes without the data it needs becomes
 * INACTIVE and is not stored half filled. Price and balance setters stay silent on a repeated
 * value and otherwise also signal the checks that depend on it.
 */
#include "prey/TPreyStorage.h"

#include "shared/RaceTables.h"

namespace quarn::prey {

TPreyStorage::TPreyStorage(std::shared_ptr<::shared::IClockService> clockService)
    : m_clockService(std::move(clockService))
{
    // Each id equals the slot's index, which slot() uses for its lookup.
    for (TPreyId id = 0; id < preySlotCount; ++id)
        m_slots.push_back(std::make_shared<TPreyData>(id));
}

TPreyData* TPreyStorage::slot(TPreyId preyId) const
{
    return preyId < m_slots.size() ? m_slots[preyId].get() : nullptr;
}

// The order matters: details are cleared before the new ones go in, and they are complete before
// the state switches. setDetails runs within this call, so the callers' lambdas may capture their
// arguments by reference. An id out of range returns early and takes nothing off the pending set.
template <typename Details> void TPreyStorage::changeState(TPreyId preyId, EPreyState state, Details&& setDetails)
{
    TPreyData* data = slot(preyId);
    if (!data)
        return;
    data->clearSlotDetails();
    setDetails(*data);
    data->setState(state);
    noteSlotReceived(preyId);
}

// Does not go through changeState(), so it works in whatever state the slot is and does not count
// as receiving the slot.
void TPreyStorage::setTimeUntilFreeListReroll(TPreyId preyId, int64_t seconds)
{
    if (TPreyData* data = slot(preyId))
        data->setFreeListRerollTime(freeListRerollMoment(m_clockService.get(), seconds));
}

void TPreyStorage::setTimeLeft(TPreyId preyId, int64_t seconds)
{
    if (TPreyData* data = slot(preyId))
        data->setTimeLeft(seconds);
}

void TPreyStorage::setAutomaticExtendType(TPreyId preyId, EPreyAutomaticExtendType type)
{
    if (TPreyData* data = slot(preyId))
        data->setAutomaticExtendType(type);
}

void TPreyStorage::setLocked(TPreyId preyId, EPreyUnlockOption option)
{
    // NONE means there is no lock, so the slot becomes INACTIVE and no option is stored. State and
    // details test the same flag and cannot disagree.
    const bool locked = option != EPreyUnlockOption::NONE;
    changeState(preyId, locked ? EPreyState::LOCKED : EPreyState::INACTIVE, [&](TPreyData& data) {
        if (locked)
            data.setUnlockOption(option);
    });
}

void TPreyStorage::setInactive(TPreyId preyId)
{
    // The empty lambda is enough, because changeState() has already cleared the details.
    changeState(preyId, EPreyState::INACTIVE, [](TPreyData&) {});
}

void TPreyStorage::setActive(TPreyId preyId, EPreyBonusType bonusType, uint16_t bonusValue, uint8_t bonusGrade,
    const TPreyMonsterInformation& monster)
{
    // With a bonus type of NONE the call acts like setInactive(): value, grade and monster are
    // dropped.
    const bool active = bonusType != EPreyBonusType::NONE;
    changeState(preyId, active ? EPreyState::ACTIVE : EPreyState::INACTIVE, [&](TPreyData& data) {
        if (!active)
            return;
        data.setBonus({ bonusType, bonusValue, bonusGrade });
        data.setMonsterInformation(monster);
    });
}

void TPreyStorage::setGridSelection(TPreyId preyId, const std::vector<TPreyMonsterInformation>& monsters)
{
    const bool selecting = !monsters.empty();
    changeState(preyId, selecting ? EPreyState::GRID_SELECTION : EPreyState::INACTIVE, [&](TPreyData& data) {
        if (selecting)
            data.setMonsterList(monsters);
    });
}

void TPreyStorage::setGridSelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, uint16_t bonusValue,
    uint8_t bonusGrade, const std::vector<TPreyMonsterInformation>& monsters)
{
    // Both parts are required: a bonus with an empty list, or a full list with type NONE, ends in
    // INACTIVE with neither stored.
    const bool selecting = !monsters.empty() && bonusType != EPreyBonusType::NONE;
    changeState(
        preyId, selecting ? EPreyState::GRID_SELECTION_CHANGE_MONSTER : EPreyState::INACTIVE, [&](TPreyData& data) {
            if (!selecting)
                return;
            data.setBonus({ bonusType, bonusValue, bonusGrade });
            data.setMonsterList(monsters);
        });
}

void TPreyStorage::setBestiarySelection(TPreyId preyId, const std::vector<TMonsterRaceID>& races)
{
    // An empty race list makes the slot INACTIVE, just as an empty monster list does in
    // setGridSelection().
    const bool selecting = !races.empty();
    changeState(preyId, selecting ? EPreyState::BESTIARY_SELECTION : EPreyState::INACTIVE, [&](TPreyData& data) {
        if (selecting)
            data.setMonsterRaceList(races);
    });
}

void TPreyStorage::setBestiarySelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, uint16_t bonusValue,
    uint8_t bonusGrade, const std::vector<TMonsterRaceID>& races)
{
    const bool selecting = !races.empty() && bonusType != EPreyBonusType::NONE;
    changeState(
        preyId, selecting ? EPreyState::BESTIARY_SELECTION_CHANGE_MONSTER : EPreyState::INACTIVE, [&](TPreyData& data) {
            if (!selecting)
                return;
            data.setBonus({ bonusType, bonusValue, bonusGrade });
            data.setMonsterRaceList(races);
        });
}

// Gives 1 if the slot was still pending and 0 if it was not, so repeated reports of a slot do no
// harm.
size_t TPreyStorage::noteSlotReceived(TPreyId preyId)
{
    return m_pendingSlots.erase(preyId);
}

// Becomes true once no slot is pending; prices, times and extend types do not count towards it.
bool TPreyStorage::allSlotsReceived() const
{
    return m_pendingSlots.empty();
}

std::vector<std::shared_ptr<TPreyData>> TPreyStorage::getPreyData() const
{
    return m_slots;
}

void TPreyStorage::setListRerollPrice(uint32_t price)
{
    if (price == m_listRerollPrice)
        return;
    m_listRerollPrice = price;
    emit listRerollPriceChanged();
}

uint32_t TPreyStorage::getListRerollPrice() const
{
    return m_listRerollPrice;
}

void TPreyStorage::setBonusRerollPrice(uint32_t price)
{
    if (price == m_bonusRerollPrice)
        return;
    m_bonusRerollPrice = price;
    emit bonusRerollPriceChanged();
    // The check depends on the price, so it is signalled too, even if its answer stays the same.
    emit bonusRerollPossibleChanged();
}

uint32_t TPreyStorage::getBonusRerollPrice() const
{
    return m_bonusRerollPrice;
}

bool TPreyStorage::isBonusRerollPossible() const
{
    // An equal amount is enough: 5 wildcards cover a price of 5, while 4 do not.
    return getPreyWildcardAmount() >= getBonusRerollPrice();
}

void TPreyStorage::setChoosePreyPrice(uint32_t price)
{
    if (price == m_choosePreyPrice)
        return;
    m_choosePreyPrice = price;
    emit choosePreyPriceChanged();
    emit choosePreyPossibleChanged();
}

uint32_t TPreyStorage::getChoosePreyPrice() const
{
    return m_choosePreyPrice;
}

bool TPreyStorage::isChoosePreyPossible() const
{
    return getPreyWildcardAmount() >= getChoosePreyPrice();
}

// The balance feeds both affordability checks, so one change sends three signals, all after the
// new amount is stored.
void TPreyStorage::setPreyWildcardAmount(uint32_t amount)
{
    if (amount == m_preyWildcardAmount)
        return;
    m_preyWildcardAmount = amount;
    emit preyWildcardAmountChanged();
    emit bonusRerollPossibleChanged();
    emit choosePreyPossibleChanged();
}

uint32_t TPreyStorage::getPreyWildcardAmount() const
{
    return m_preyWildcardAmount;
}

// The race id is found through the monster's name: the race table is searched for the first entry
// with the same name. Case is ignored because the protocol handler capitalizes the names it
// stores. Two active slots with the same race give one entry.
std::unordered_set<TMonsterRaceID> TPreyStorage::getActivePreyRaces() const
{
    std::unordered_set<TMonsterRaceID> races;
    for (const auto& data : m_slots) {
        if (data->state() != EPreyState::ACTIVE)
            continue;
        TMonsterRaceID race = 0;
        for (const ::shared::TRaceEntry& entry : ::shared::monsterRaceTable()) {
            if (entry.name.compare(data->monsterInformation().name, Qt::CaseInsensitive) == 0) {
                race = entry.raceId;
                break;
            }
        }
        races.insert(race);
    }
    return races;
}

// Every slot gets the same full set whatever its state, so the caller need not work out which
// slots are concerned.
void TPreyStorage::setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& races)
{
    for (const auto& data : m_slots)
        data->setHuntingTaskRaces(races);
}

} // namespace quarn::prey
