#pragma once
// Holds every appearance type of the installation's appearances asset by kind and id,
// and what is derived from them: the special-meaning object ids, the object sets the
// protocol translation reads objects by, the multi-use objects, the market objects and
// which spritesheets each type draws from.

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "appearances/TUseableAppearances.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace quarn::appearances {

class TAppearancesManager {
public:
    using TAppearanceTypesByKind = std::map<EAppearanceKind, std::map<uint16_t, TAppearanceType>>;

    TAppearancesManager();
    virtual ~TAppearancesManager() = default;

    // Replaces every appearance type with those of the asset's bytes. Throws on bad
    // content; a failed load leaves the manager and the special-meaning ids as they were.
    virtual void loadAppearances(
        const QByteArray& data, const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& spritesheetsMetadata);
    // Adds outfit 0 (drawn as effect 13), fills the spritesheet mapping and gives the coins
    // their market category. Throws std::invalid_argument when the asset has no effect 13.
    virtual void postprocessAppearances(const sprites::TSpritesheetsMetadataManager& spritesheetsMetadata);
    // Throws std::invalid_argument "The TAppearanceType::ID <id> does not exist in <KIND>!".
    virtual const TAppearanceType& getAppearanceType(EAppearanceKind kind, uint16_t id) const;
    virtual bool hasAppearanceType(EAppearanceKind kind, uint16_t id) const;
    // Before the first load: one shared instance with eight empty sets.
    virtual const TSpecialAppearancesForProtocolParsing& getSpecialAppearancesForProtocolParsing() const;
    virtual std::shared_ptr<TUseableAppearances> getUseableAppearances() const;
    // The object types of each list, by ascending id.
    virtual std::vector<TAppearanceType> getMarketAppearanceTypes() const;
    virtual std::vector<TAppearanceType> getNpcTradeAppearanceTypes() const;
    // Objects that are their own cyclopedia entry.
    virtual std::vector<TAppearanceType> getCyclopediaAppearanceTypes() const;
    // Objects, outfits, effects, missiles, ids ascending; stops when the callback answers false.
    virtual void forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& callback) const;
    virtual std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> getAppearanceTypeSpritesheetMapping() const;
    // The trader filters of the item lists: NPCs that buy at least ten stackable creature products,
    // and the fixed additions of the supply stash and the depot search.
    std::set<QString> getCreatureProductTraderNames() const;
    std::set<QString> getStashTraderNames() const;
    std::set<QString> getDepotSearchTraderNames() const;

private:
    TAppearanceTypesByKind m_appearanceTypes;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_spritesheetMapping;
    std::shared_ptr<TUseableAppearances> m_useableAppearances;
    std::shared_ptr<TSpecialAppearancesForProtocolParsing> m_specialAppearancesForProtocolParsing;
    std::shared_ptr<std::vector<TAppearanceType>> m_marketAppearanceTypes;
    // Derived on request while empty, so a request before the appearances are loaded tries again later;
    // a load empties it.
    mutable std::set<QString> m_creatureProductTraderNames;
};

} // namespace quarn::appearances
