/*
 * Answers lookups and walks over the passive ability table, which the methods fetch from
 * buildPassiveAbilityTable when called; the storage keeps no rows itself. An unknown id leads to
 * an exception, an empty optional or an empty name, depending on the method asked.
 */
#include "game/TPassiveAbilityInfoStorage.h"

#include <stdexcept>

namespace quarn::game {

TPassiveAbilityInfoStorage::TPassiveAbilityInfoStorage()
    : QObject(nullptr)
{
}

TPassiveAbilityInfo TPassiveAbilityInfoStorage::getPassiveAbilityInfo(uint8_t abilityId) const
{
    // Goes through the virtual lookup, so overriding that also changes what is returned or thrown
    // here.
    std::optional<TPassiveAbilityInfo> info = findPassiveAbilityInfo(abilityId);
    if (!info)
        throw std::out_of_range("invalid map<K, T> key");
    return std::move(*info);
}

std::optional<TPassiveAbilityInfo> TPassiveAbilityInfoStorage::findPassiveAbilityInfo(uint8_t abilityId) const
{
    const TPassiveAbilityTable& table = buildPassiveAbilityTable();
    const auto row = table.find(abilityId);
    if (row == table.end())
        return std::nullopt;
    return row->second;
}

int TPassiveAbilityInfoStorage::getPassiveAbilityCount() const
{
    return static_cast<int>(buildPassiveAbilityTable().size());
}

TPassiveAbilityInfoIterator TPassiveAbilityInfoStorage::begin() const
{
    return TPassiveAbilityInfoIterator(buildPassiveAbilityTable().begin());
}

// A loop compares this with the iterator from begin, which is valid only if both calls reached the
// same table object.
TPassiveAbilityInfoIterator TPassiveAbilityInfoStorage::end() const
{
    return TPassiveAbilityInfoIterator(buildPassiveAbilityTable().end());
}

QString TPassiveAbilityInfoStorage::getPassiveAbilityName(uint8_t abilityId) const
{
    const TPassiveAbilityTable& table = buildPassiveAbilityTable();
    const auto row = table.find(abilityId);
    return row == table.end() ? QString() : row->second.name;
}

} // namespace quarn::game
