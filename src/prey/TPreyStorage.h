#pragma once
// The session's three prey slots, the prey prices and the character's prey wildcards. Only the prey protocol
// handler writes it; the prey dialog, the slot presentation and the sidebar widget read it.

#include "prey/TPreyData.h"

#include <QObject>

#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace quarn::prey {

class TPreyStorage : public QObject {
    Q_OBJECT

public:
    // Without a clock the free reroll moments are counted from the system's time.
    explicit TPreyStorage(std::shared_ptr<::shared::IClockService> clockService = {});

    virtual void setTimeUntilFreeListReroll(TPreyId preyId, int64_t seconds);
    virtual void setTimeLeft(TPreyId preyId, int64_t seconds);
    virtual void setAutomaticExtendType(TPreyId preyId, EPreyAutomaticExtendType type);
    virtual void setLocked(TPreyId preyId, EPreyUnlockOption option);
    virtual void setInactive(TPreyId preyId);
    virtual void setActive(TPreyId preyId, EPreyBonusType bonusType, uint16_t bonusValue, uint8_t bonusGrade,
        const TPreyMonsterInformation& monster);
    virtual void setGridSelection(TPreyId preyId, const std::vector<TPreyMonsterInformation>& monsters);
    virtual void setGridSelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, uint16_t bonusValue,
        uint8_t bonusGrade, const std::vector<TPreyMonsterInformation>& monsters);
    virtual void setBestiarySelection(TPreyId preyId, const std::vector<TMonsterRaceID>& races);
    virtual void setBestiarySelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, uint16_t bonusValue,
        uint8_t bonusGrade, const std::vector<TMonsterRaceID>& races);
    // Returns how many ids left the pending set (0 or 1).
    virtual size_t noteSlotReceived(TPreyId preyId);
    virtual bool allSlotsReceived() const;
    virtual std::vector<std::shared_ptr<TPreyData>> getPreyData() const;
    virtual void setListRerollPrice(uint32_t price);
    virtual uint32_t getListRerollPrice() const;
    virtual void setBonusRerollPrice(uint32_t price);
    virtual uint32_t getBonusRerollPrice() const;
    virtual bool isBonusRerollPossible() const;
    virtual void setChoosePreyPrice(uint32_t price);
    virtual uint32_t getChoosePreyPrice() const;
    virtual bool isChoosePreyPossible() const;
    virtual void setPreyWildcardAmount(uint32_t amount);
    virtual uint32_t getPreyWildcardAmount() const;
    // The races of the active slots' monsters, by name in the static monster table (0 for a name it lacks).
    virtual std::unordered_set<TMonsterRaceID> getActivePreyRaces() const;
    virtual void setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& races);

signals:
    void listRerollPriceChanged();
    void bonusRerollPriceChanged();
    void bonusRerollPossibleChanged();
    void choosePreyPriceChanged();
    void choosePreyPossibleChanged();
    void preyWildcardAmountChanged();

private:
    TPreyData* slot(TPreyId preyId) const;
    // Clears the slot's details, lets `setDetails` fill them, stores the state last and notes the slot as received.
    template <typename Details> void changeState(TPreyId preyId, EPreyState state, Details&& setDetails);

    std::shared_ptr<::shared::IClockService> m_clockService;
    std::vector<std::shared_ptr<TPreyData>> m_slots;
    std::set<TPreyId> m_pendingSlots { 0, 1, 2 };
    uint32_t m_listRerollPrice = 0;
    uint32_t m_bonusRerollPrice = 0;
    uint32_t m_choosePreyPrice = 0;
    uint32_t m_preyWildcardAmount = 0;
};

} // namespace quarn::prey
