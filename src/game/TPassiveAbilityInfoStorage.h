#pragma once
// Where the client reads the passive abilities from: the action bars, the assignment dialog's
// list and the cooldown storage. One per client.

#include "game/TPassiveAbilityInfoIterator.h"

#include <QObject>
#include <QString>

#include <optional>

namespace quarn::game {

class TPassiveAbilityInfoStorage : public QObject {
    Q_OBJECT
public:
    TPassiveAbilityInfoStorage();

    // Throws std::out_of_range for an id the table does not have.
    virtual TPassiveAbilityInfo getPassiveAbilityInfo(uint8_t abilityId) const;
    virtual std::optional<TPassiveAbilityInfo> findPassiveAbilityInfo(uint8_t abilityId) const;
    virtual int getPassiveAbilityCount() const;
    virtual TPassiveAbilityInfoIterator begin() const;
    virtual TPassiveAbilityInfoIterator end() const;
    // Empty for an unknown id.
    virtual QString getPassiveAbilityName(uint8_t abilityId) const;
};

} // namespace quarn::game
