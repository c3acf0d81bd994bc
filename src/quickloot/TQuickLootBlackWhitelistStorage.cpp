/*
 * Keeps two sets of object type ids and a number that says which one is in use, and converts them
 * to and from a JSON section. Lookups, additions and removals go through activeList(), so they
 * leave the other set as it was. An addition or removal changes the set first and then emits
 * configurationChangedFromUserInput; one that changes nothing stays silent.
 */
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

#include "config/CharacterConfigurationKeys.h"
#include "shared/JsonGetters.h"

#include <QJsonArray>

#include <stdexcept>

namespace quarn::quickloot {

namespace {

QJsonArray quickLootIdsToJson(const QSet<uint16_t>& ids)
{
    // QSet has no fixed order, so the same ids can be written in a different order from one save
    // to the next.
    QJsonArray array;
    for (uint16_t id : ids)
        array.append(int { id });
    return array;
}

// Elements that are no object type id (other JSON types, fractions, numbers outside 16 bits)
// are skipped rather than wrapped onto some other object type.
void quickLootIdsFromJson(const QJsonObject& section, const QString& key, QSet<uint16_t>& ids)
{
    const QJsonValue value = section.value(key);
    // Returning ahead of the clear leaves ids untouched when the key is missing or holds no array.
    if (!value.isArray())
        return;
    ids.clear();
    for (const QJsonValue element : value.toArray()) {
        // The size of the set is tested, so duplicates and skipped elements do not use up the
        // limit: [7, 7, 70000, 9] yields 7 and 9.
        if (ids.size() >= TQuickLootBlackWhitelistStorage::maximumListSize)
            break;
        if (const auto id = ::shared::getJsonIntegerWithin(element, 0, UINT16_MAX))
            ids.insert(static_cast<uint16_t>(*id));
    }
}

} // namespace

QString TQuickLootBlackWhitelistStorage::getSectionName() const
{
    return config::keys::lootBlackWhitelistSection;
}

QJsonObject TQuickLootBlackWhitelistStorage::saveSection() const
{
    // setListType accepts any number and activeList() treats a 7 as the black list, but saving it
    // is refused here, before its name is looked up.
    if (m_listType != blacklistType && m_listType != whitelistType)
        throw std::runtime_error("Unhandled enum value");
    return { { config::keys::listType, config::lootListTypeNames.text(m_listType) },
        { config::keys::blacklistTypes, quickLootIdsToJson(m_blacklist) },
        { config::keys::whitelistTypes, quickLootIdsToJson(m_whitelist) } };
}

void TQuickLootBlackWhitelistStorage::loadSection(const QJsonObject& section)
{
    // Without the key the current type stays in use.
    if (section.contains(config::keys::listType)) {
        m_listType = section.value(config::keys::listType).toString() == config::lootListTypeNames.text(whitelistType)
            ? whitelistType
            : blacklistType;
    }
    activeList().clear();
    emit configurationChangedFromUserInput();
    quickLootIdsFromJson(section, config::keys::blacklistTypes, m_blacklist);
    quickLootIdsFromJson(section, config::keys::whitelistTypes, m_whitelist);
}

bool TQuickLootBlackWhitelistStorage::addObjectTypeToLootList(uint16_t objectTypeId)
{
    QSet<uint16_t>& list = activeList();
    if (list.size() >= maximumListSize || list.contains(objectTypeId))
        return false;
    list.insert(objectTypeId);
    emit configurationChangedFromUserInput();
    return true;
}

bool TQuickLootBlackWhitelistStorage::isObjectTypeInLootList(uint16_t objectTypeId) const
{
    return activeList().contains(objectTypeId);
}

void TQuickLootBlackWhitelistStorage::eraseFromActiveQuickLootList(uint16_t objectTypeId)
{
    if (activeList().remove(objectTypeId))
        emit configurationChangedFromUserInput();
}

QSet<uint16_t>& TQuickLootBlackWhitelistStorage::activeList()
{
    // Any type but 1 selects the black list. The const overload must make the same choice, or
    // lookups and edits would use different sets.
    return m_listType == whitelistType ? m_whitelist : m_blacklist;
}

const QSet<uint16_t>& TQuickLootBlackWhitelistStorage::activeList() const
{
    return m_listType == whitelistType ? m_whitelist : m_blacklist;
}

} // namespace quarn::quickloot
