/*
 * Converts the appearances asset into types filed by kind and id, and derives from the objects the
 * market list and the id sets that other code asks for. loadAppearances builds the new state aside
 * and swaps it in at the end. postprocessAppearances has to follow each load, because a load
 * replaces the types and with them the invisible outfit and the coins' category. The trader name
 * lists build on one another: creature products, then stash, then depot search.
 */
#include "appearances/TAppearancesManager.h"

#include "appearances/AppearanceTypeConversion.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "protobuf/appearances.pb.h"

#include <QHash>

#include <stdexcept>
#include <unordered_set>

namespace quarn::appearances {

namespace {
using protobuf::appearances::Appearance;
using protobuf::appearances::Appearances;
using TIdSet = std::unordered_set<uint16_t>;

constexpr uint16_t placeholderEffectId = 13;

// A trader that buys this many kinds of stackable creature products is offered as a trader filter.
constexpr int creatureProductTraderMinimumKinds = 10;

// Traders the item lists always offer, or never, on top of the creature-product traders.
enum class ETraderListRule { AddToStash, RemoveFromStash, AddToDepotSearch };
// A name may stand under more than one rule; the rules are applied one at a time, so the order of
// the calls decides between them.
const std::pair<const char*, ETraderListRule> fixedTraderNames[] = {
    { "Talila", ETraderListRule::AddToStash },
    { "Tamoril", ETraderListRule::AddToStash },
    { "Valindara", ETraderListRule::AddToStash },
    { "Tom", ETraderListRule::RemoveFromStash },
    { "Alesar", ETraderListRule::AddToDepotSearch },
    { "Alexander", ETraderListRule::AddToDepotSearch },
    { "Flint", ETraderListRule::AddToDepotSearch },
    { "Gnomission", ETraderListRule::AddToDepotSearch },
    { "Haroun", ETraderListRule::AddToDepotSearch },
    { "Lailene", ETraderListRule::AddToDepotSearch },
    { "Nah'bob", ETraderListRule::AddToDepotSearch },
    { "Rafzan", ETraderListRule::AddToDepotSearch },
    { "Rashid", ETraderListRule::AddToDepotSearch },
    { "Yaman", ETraderListRule::AddToDepotSearch },
};

void applyTraderListRule(std::set<QString>& names, ETraderListRule rule)
{
    // Inserting a name already present or erasing an absent one changes nothing, so the fixed
    // names need not match what the asset holds.
    for (const auto& [name, nameRule] : fixedTraderNames) {
        if (nameRule != rule)
            continue;
        if (rule == ETraderListRule::RemoveFromStash)
            names.erase(QString::fromUtf8(name));
        else
            names.insert(QString::fromUtf8(name));
    }
}
constexpr int32_t placeholderOutfitShift = 8;

// Makes the inner map of these four kinds up front, so that at() finds them before any load and
// for a kind the asset has no records of.
TAppearancesManager::TAppearanceTypesByKind emptyAppearanceTypes()
{
    TAppearancesManager::TAppearanceTypesByKind types;
    for (const auto kind : { EAppearanceKind::EFFECT, EAppearanceKind::MISSILE, EAppearanceKind::OBJECT,
             EAppearanceKind::OUTFIT })
        types[kind];
    return types;
}

TSpecialMeaningAppearanceIds readSpecialMeaningIds(const Appearances& asset)
{
    const auto& ids = asset.special_meaning_appearance_ids();
    // The values are passed by position, so their order must match the members of the struct. The
    // casts keep the low 16 bits, the width of an appearance id.
    return TSpecialMeaningAppearanceIds {
        static_cast<uint16_t>(ids.gold_coin_id()),
        static_cast<uint16_t>(ids.platinum_coin_id()),
        static_cast<uint16_t>(ids.crystal_coin_id()),
        static_cast<uint16_t>(ids.quarn_coin_id()),
        static_cast<uint16_t>(ids.stamped_letter_id()),
        static_cast<uint16_t>(ids.supply_stash_id()),
        static_cast<uint16_t>(ids.standard_reward_chest_id()),
    };
}

// Everything the manager derives from the object types in one load.
struct TDerivedObjectSets {
    std::shared_ptr<std::vector<TAppearanceType>> marketTypes;
    std::shared_ptr<TSpecialAppearancesForProtocolParsing> specialSets;
    TIdSet useable;
};

// Reserving only spares rehashing while the set grows; a set may end up larger than the capacity
// given.
TIdSet reservedSet(size_t capacity)
{
    TIdSet set;
    set.reserve(capacity);
    return set;
}

TDerivedObjectSets deriveObjectSets(const std::map<uint16_t, TAppearanceType>& objects)
{
    // Sized for the counts of a full installation.
    TIdSet useable = reservedSet(1550);
    TIdSet cumulative = reservedSet(1400);
    TIdSet liquid = reservedSet(50);
    TIdSet container = reservedSet(2650);
    TIdSet showOffSocket = reservedSet(2);
    TIdSet upgradeable = reservedSet(700);
    TIdSet wearOut = reservedSet(100);
    TIdSet expire = reservedSet(200);
    TIdSet expireStop = reservedSet(150);
    auto marketTypes = std::make_shared<std::vector<TAppearanceType>>();
    marketTypes->reserve(3400);

    // The map runs by ascending id, so the market list comes out in that order. It holds copies,
    // and later changes to an object have to be made there as well.
    for (const auto& [id, type] : objects) {
        if (type.marketProperties)
            marketTypes->push_back(type);
        // Pairs a condition with the set it fills, so one object can enter several sets. The
        // useable set follows multiUse, not the flag named usable.
        const std::pair<bool, TIdSet*> memberships[] = {
            { type.cumulative, &cumulative },
            { type.liquidPool || type.liquidContainer, &liquid },
            { type.multiUse, &useable },
            { type.container, &container },
            { type.showOffSocket, &showOffSocket },
            { type.upgradeClassification.has_value(), &upgradeable },
            { type.wearOut, &wearOut },
            { type.expire, &expire },
            { type.expireStop, &expireStop },
        };
        for (const auto& [member, set] : memberships)
            if (member)
                set->insert(id);
    }
    auto specialSets = std::make_shared<TSpecialAppearancesForProtocolParsing>(std::move(cumulative),
        std::move(liquid), std::move(container), std::move(showOffSocket), std::move(upgradeable), std::move(wearOut),
        std::move(expire), std::move(expireStop));
    // The useable ids stay apart from the special sets because the manager puts them into an
    // object it already shares.
    return TDerivedObjectSets { std::move(marketTypes), std::move(specialSets), std::move(useable) };
}

// Throws std::out_of_range when a former object type id names no object.
void linkExpireCounterparts(std::map<uint16_t, TAppearanceType>& objects)
{
    // Links both ways: if type 200 names 100 as its former type, 200 gets counterpart 100 and 100
    // gets counterpart 200. When several types name the same former type, it keeps the one with
    // the highest id, which is visited last.
    for (auto& [id, type] : objects) {
        if (!type.formerObjectTypeId)
            continue;
        TAppearanceType& former = objects.at(*type.formerObjectTypeId);
        type.expireCounterpartTypeId = former.id;
        former.expireCounterpartTypeId = id;
    }
}
} // namespace

// The mapping and the useable set are created here once and later filled in place, so pointers
// handed out before a load stay current.
TAppearancesManager::TAppearancesManager()
    : m_appearanceTypes(emptyAppearanceTypes())
    , m_spritesheetMapping(std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>())
    , m_useableAppearances(std::make_shared<TUseableAppearances>())
{
}

void TAppearancesManager::loadAppearances(
    const QByteArray& data, const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& spritesheetsMetadata)
{
    // Unreadable data gives whatever could be read, possibly nothing.
    Appearances asset;
    asset.ParseFromArray(data.constData(), data.size());

    // The conversion compares NPC currencies with the gold coin id, so the ids come first.
    const TSpecialMeaningAppearanceIds previousIds = specialMeaningAppearanceIds;
    // Set before the conversion and outside the local state, which is why the catch block has to
    // put the old ids back.
    specialMeaningAppearanceIds = readSpecialMeaningIds(asset);
    try {
        TAppearanceTypesByKind types = emptyAppearanceTypes();
        const std::pair<EAppearanceKind, const google::protobuf::RepeatedPtrField<Appearance>*> lists[] = {
            { EAppearanceKind::EFFECT, &asset.effect() },
            { EAppearanceKind::MISSILE, &asset.missile() },
            { EAppearanceKind::OBJECT, &asset.object() },
            { EAppearanceKind::OUTFIT, &asset.outfit() },
        };
        for (const auto& [kind, records] : lists) {
            auto& typesOfKind = types[kind];
            for (const Appearance& record : *records) {
                TAppearanceType type = createAppearanceType(kind, record, spritesheetsMetadata);
                const uint16_t id = type.id;
                // If two records of a kind share an id, the later one replaces the earlier.
                typesOfKind.insert_or_assign(id, std::move(type));
            }
        }
        auto& objects = types[EAppearanceKind::OBJECT];
        TDerivedObjectSets derived = deriveObjectSets(objects);
        linkExpireCounterparts(objects);

        // Conversion, derivation and linking work on locals, so a throw from any of them leaves
        // the earlier types and sets in place. From here on the new state takes over.
        m_appearanceTypes = std::move(types);
        m_marketAppearanceTypes = std::move(derived.marketTypes);
        m_specialAppearancesForProtocolParsing = std::move(derived.specialSets);
        m_useableAppearances->assign(std::move(derived.useable));
        // The names were worked out from the old types; an empty set makes the next request
        // compute them again.
        m_creatureProductTraderNames.clear();
    } catch (...) {
        specialMeaningAppearanceIds = previousIds;
        throw;
    }
}

// Needs a load that brought effect 13; otherwise the lookup throws std::invalid_argument before
// anything is changed.
void TAppearancesManager::postprocessAppearances(const sprites::TSpritesheetsMetadataManager& spritesheetsMetadata)
{
    // Outfit 0 is the invisible creature: it is drawn as the swirl of effect 13.
    TAppearanceTypeSpritesInfo placeholder = getAppearanceType(EAppearanceKind::EFFECT, placeholderEffectId)
                                                 .getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL);
    // The placeholder is a copy, so effect 13 itself keeps its own loop type and synchronisation.
    placeholder.animation.synchronized = true;
    placeholder.animation.loopType = TAppearanceTypeAnimation::LoopEndless;
    TAppearanceType invisibleOutfit;
    invisibleOutfit.kind = EAppearanceKind::OUTFIT;
    invisibleOutfit.shiftX = placeholderOutfitShift;
    invisibleOutfit.shiftY = placeholderOutfitShift;
    invisibleOutfit.insertFrameGroup(EFrameGroup::OUTFIT_IDLE, placeholder);
    finishFrameGroups(invisibleOutfit);
    // Takes the place of any outfit 0 from the asset. The type's id needs no setting, as it is 0
    // by default.
    m_appearanceTypes.at(EAppearanceKind::OUTFIT).insert_or_assign(0, std::move(invisibleOutfit));

    // Runs after the invisible outfit is in place, so that its spritesheets are recorded too.
    // Returning true keeps the walk going to the end.
    forEachAppearanceType([&](const TAppearanceType& type) {
        m_spritesheetMapping->addAppearanceType(spritesheetsMetadata, type);
        return true;
    });

    // Only coins the asset has: a coin id naming no object must not invent one. The market's copies of the types,
    // made while loading, take the category too: the market and the depot search list the coins under "Gold".
    auto& objects = m_appearanceTypes.at(EAppearanceKind::OBJECT);
    for (const uint16_t coinId : { specialMeaningAppearanceIds.goldCoinId, specialMeaningAppearanceIds.platinumCoinId,
             specialMeaningAppearanceIds.crystalCoinId }) {
        const auto coin = objects.find(coinId);
        if (coin == objects.end())
            continue;
        coin->second.marketCategory = EObjectCategory::CATEGORY_GOLD;
        // The market list is null until the first load.
        if (m_marketAppearanceTypes)
            for (TAppearanceType& marketType : *m_marketAppearanceTypes)
                if (marketType.id == coinId)
                    marketType.marketCategory = EObjectCategory::CATEGORY_GOLD;
    }
}

// The reference points into the stored types, so it must not be kept across a load. An unknown id
// gives std::invalid_argument, an unknown kind std::out_of_range from at().
const TAppearanceType& TAppearancesManager::getAppearanceType(EAppearanceKind kind, uint16_t id) const
{
    const auto& types = m_appearanceTypes.at(kind);
    const auto type = types.find(id);
    if (type == types.end())
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(id)
                                        .arg(appearanceKindName(kind))
                                        .toStdString());
    return type->second;
}

bool TAppearancesManager::hasAppearanceType(EAppearanceKind kind, uint16_t id) const
{
    // Uses find and not at(), so an unknown kind gives false instead of an exception.
    const auto types = m_appearanceTypes.find(kind);
    return types != m_appearanceTypes.end() && types->second.count(id) != 0;
}

const TSpecialAppearancesForProtocolParsing& TAppearancesManager::getSpecialAppearancesForProtocolParsing() const
{
    // Stands in until the first load. After that the reference is to the current sets, which the
    // next load replaces.
    static const TSpecialAppearancesForProtocolParsing noSpecialAppearances;
    return m_specialAppearancesForProtocolParsing ? *m_specialAppearancesForProtocolParsing : noSpecialAppearances;
}

std::shared_ptr<TUseableAppearances> TAppearancesManager::getUseableAppearances() const
{
    // The same object for the manager's whole life; a load changes its content.
    return m_useableAppearances;
}

std::vector<TAppearanceType> TAppearancesManager::getMarketAppearanceTypes() const
{
    return m_marketAppearanceTypes ? *m_marketAppearanceTypes : std::vector<TAppearanceType>();
}

std::vector<TAppearanceType> TAppearancesManager::getNpcTradeAppearanceTypes() const
{
    std::vector<TAppearanceType> traded;
    for (const auto& [id, type] : m_appearanceTypes.at(EAppearanceKind::OBJECT))
        if (type.npcTradeData)
            traded.push_back(type);
    return traded;
}

std::set<QString> TAppearancesManager::getCreatureProductTraderNames() const
{
    // The result is kept until the next load clears it. An empty result looks the same as one not
    // yet computed and is worked out again.
    if (m_creatureProductTraderNames.empty()) {
        QHash<QString, int> kindsBought;
        for (const TAppearanceType& type : getNpcTradeAppearanceTypes()) {
            if (!type.cumulative || !type.marketProperties
                || type.marketCategory != EObjectCategory::CATEGORY_CREATURE_PRODUCTS)
                continue;
            for (const TNpcTradeData& entry : *type.npcTradeData)
                if (entry.buyPrice != 0)
                    ++kindsBought[entry.npcName];
        }
        for (auto trader = kindsBought.cbegin(); trader != kindsBought.cend(); ++trader)
            if (trader.value() >= creatureProductTraderMinimumKinds)
                m_creatureProductTraderNames.insert(trader.key());
    }
    return m_creatureProductTraderNames;
}

std::set<QString> TAppearancesManager::getStashTraderNames() const
{
    std::set<QString> names = getCreatureProductTraderNames();
    applyTraderListRule(names, ETraderListRule::AddToStash);
    // Removal comes last, so a name under this rule stays out even if it qualified through its
    // purchases or was added by the rule before.
    applyTraderListRule(names, ETraderListRule::RemoveFromStash);
    return names;
}

std::set<QString> TAppearancesManager::getDepotSearchTraderNames() const
{
    // Starts from the finished stash list, so a trader removed there is missing here too, unless
    // the depot search rule names it.
    std::set<QString> names = getStashTraderNames();
    applyTraderListRule(names, ETraderListRule::AddToDepotSearch);
    return names;
}

std::vector<TAppearanceType> TAppearancesManager::getCyclopediaAppearanceTypes() const
{
    std::vector<TAppearanceType> entries;
    for (const auto& [id, type] : m_appearanceTypes.at(EAppearanceKind::OBJECT))
        if (type.cyclopediaTypeId == id)
            entries.push_back(type);
    return entries;
}

void TAppearancesManager::forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& callback) const
{
    // Goes through the kinds in enum order and the ids in ascending order; a false from the
    // callback ends the whole walk, not just the current kind.
    for (const auto& kind : m_appearanceTypes)
        for (const auto& type : kind.second)
            if (!callback(type.second))
                return;
}

std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> TAppearancesManager::getAppearanceTypeSpritesheetMapping() const
{
    // Types enter this mapping during postprocessAppearances; before that their spritesheet sets
    // are empty.
    return m_spritesheetMapping;
}

} // namespace quarn::appearances
