/*
 * Copies a protobuf titles record into plain values once, at construction, so the record need not
 * outlive the object.
 */
#include "cyclopedia/TCharacterTitlesInfoStorage.h"

namespace quarn::cyclopedia {

TCharacterTitlesInfoStorage::TCharacterTitlesInfoStorage(const protobuf::protocol::CharacterInfoTitles& record)
    : currentTitleID(static_cast<uint8_t>(record.current_title_id()))
{
    // Keeps the record's order and includes titles not yet unlocked; readers have to check the
    // unlocked flag.
    titles.reserve(static_cast<size_t>(record.titles_size()));
    for (const protobuf::protocol::CharacterTitle& title : record.titles())
        titles.push_back({ static_cast<uint8_t>(title.title_id()), QString::fromStdString(title.name()),
            QString::fromStdString(title.description()), title.is_permanent(), title.is_unlocked() });
}

} // namespace quarn::cyclopedia
