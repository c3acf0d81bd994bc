/*
 * Finds the sheet that holds a sprite id by binary search in a list kept sorted by first sprite
 * id. The last answer is remembered, as lookups for neighbouring ids often fall in the same sheet;
 * this is why lookups are not const.
 */
#include "sprites/TSpritesheetsMetadataManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace quarn::sprites {

TSpritesheetMetadata TSpritesheetsMetadataManager::invalidMetadata()
{
    // A range of just the largest id makes holdsSprite() false for every smaller one, so a
    // remembered miss does not answer later lookups for them.
    constexpr auto noSprite = std::numeric_limits<uint32_t>::max();
    return TSpritesheetMetadata { invalidSpritesheetID, noSprite, noSprite, 0 };
}

void TSpritesheetsMetadataManager::addSpritesheet(
    const QString& fileName, uint32_t firstSpriteId, uint32_t lastSpriteId, int32_t spriteType)
{
    // Checked before the list is touched, so a duplicate name leaves the list unchanged.
    if (!m_storedFileNames.insert(fileName).second)
        throw std::invalid_argument("Spritesheet already stored");
    const auto place = std::upper_bound(m_spritesheets.begin(), m_spritesheets.end(), firstSpriteId,
        [](uint32_t first, const auto& sheet) { return first < sheet->firstSpriteId; });
    m_spritesheets.insert(place,
        std::make_shared<TSpritesheetMetadata>(TSpritesheetMetadata { fileName, firstSpriteId, lastSpriteId, spriteType }));
}

std::vector<QString> TSpritesheetsMetadataManager::getAllSpritesheetIDs() const
{
    std::vector<QString> ids;
    ids.reserve(m_spritesheets.size());
    for (const auto& sheet : m_spritesheets)
        ids.push_back(sheet->spritesheetId);
    return ids;
}

QString TSpritesheetsMetadataManager::getSpritesheetIDForSpriteID(uint32_t spriteId)
{
    return getSpritesheetMetadataForSpriteID(spriteId).spritesheetId;
}

TSpritesheetMetadata TSpritesheetsMetadataManager::getSpritesheetMetadataForSpriteID(uint32_t spriteId)
{
    if (m_lastAnswer.holdsSprite(spriteId))
        return m_lastAnswer;
    // Searching by last id needs the last ids in ascending order too, which holds while ranges do
    // not overlap. With sheets 1 to 100 and 150 to 200, id 120 finds the second sheet, whose first
    // id 150 then rules it out.
    const auto sheet = std::lower_bound(m_spritesheets.begin(), m_spritesheets.end(), spriteId,
        [](const auto& candidate, uint32_t id) { return candidate->lastSpriteId < id; });
    // A sprite id in a gap between two sheets belongs to neither: the next sheet would
    // place it outside its own image.
    if (sheet == m_spritesheets.end() || !(*sheet)->holdsSprite(spriteId))
        m_lastAnswer = invalidMetadata();
    else
        m_lastAnswer = **sheet;
    return m_lastAnswer;
}

} // namespace quarn::sprites
