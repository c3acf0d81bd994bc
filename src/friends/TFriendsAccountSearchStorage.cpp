/*
 * Takes over a search result, moves the main character to the front and signals last, so slots
 * already read the new result.
 */
#include "friends/TFriendsAccountSearchStorage.h"

#include <algorithm>

namespace quarn::friends {

void TFriendsAccountSearchStorage::setSearchResult(TAccountSearchResult result)
{
    m_result = std::move(result);
    std::vector<TAccountCharacterListEntry>& characters = m_result.characters;
    if (!characters.empty()) {
        // Only the main flag is compared and std::sort is not stable, so the other characters have
        // no defined order.
        std::sort(characters.begin(), characters.end(),
            [](const TAccountCharacterListEntry& a, const TAccountCharacterListEntry& b) {
                return a.isMainCharacter && !b.isMainCharacter;
            });
        if (characters.front().isMainCharacter)
            m_result.hasMainCharacter = true;
    }
    emit receivedAccountSearchResults();
}

} // namespace quarn::friends
