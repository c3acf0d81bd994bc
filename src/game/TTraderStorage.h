#pragma once
// Which object types each trader buys, derived once from the appearances asset; the supply
// stash dialog filters its content by the trader chosen there.

#include "appearances/TAppearanceType.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace quarn::game {

class TTraderStorage {
public:
    virtual ~TTraderStorage() = default;

    // Every trader that pays more than 0 for a type gets the type; traders are told apart by
    // their exact name (letter case counts).
    virtual void addObjectTypes(const std::vector<appearances::TAppearanceType>& appearanceTypes);
    // Empty for a name that is no trader's (also for the filter entry of all traders).
    virtual std::set<uint16_t> getObjectTypesBoughtBy(const QString& traderName) const;

private:
    std::map<QString, std::set<uint16_t>> m_objectTypesByTrader;
};

} // namespace quarn::game
