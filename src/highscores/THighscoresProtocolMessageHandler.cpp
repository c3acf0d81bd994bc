/*
 * Translates between the highscore messages of the protocol and the values the client works with.
 * A request is checked and converted field by field and leaves as a signal once it is complete. A
 * reply goes the opposite way: its error is settled first, then the list, the offered filters and
 * the selected ones overwrite the shared storage, and a signal of the storage tells its readers.
 * Requests never touch the storage, so what it holds changes only when a reply arrives.
 */
#include "highscores/THighscoresProtocolMessageHandler.h"

#include "highscores/THighscoresStorage.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/TextFormatters.h"

#include <stdexcept>

namespace quarn::highscores {

namespace pp = protobuf::protocol;

namespace {

// Builds one table row from one protocol entry; the reply handler calls it for each entry in the
// order received.
THighscoreEntry highscoreEntryOf(const pp::HighscoreEntry& entry)
{
    THighscoreEntry row;
    row.rank = entry.rank();
    row.character = QString::fromStdString(entry.name());
    row.loyaltyTitle = QString::fromStdString(entry.loyalty_title());
    // The vocation becomes display text here, chosen by the converted vocation together with the
    // promoted flag.
    row.vocation = shared::getVocationDisplayName(entry.promoted(), protocol::convertProtocolVocation(entry.vocation()));
    row.world = QString::fromStdString(entry.world());
    // Only the low 16 bits fit the row's level: 65535 stays as it is, 65537 would become 1.
    row.level = static_cast<uint16_t>(entry.level() & 0xFFFFu);
    row.isOwnCharacter = entry.is_own_character();
    row.score = static_cast<int64_t>(entry.score());
    return row;
}

} // namespace

// The storage must not be null, since each reply is written through it.
THighscoresProtocolMessageHandler::THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

THighscoresProtocolMessageHandler::~THighscoresProtocolMessageHandler() = default;

void THighscoresProtocolMessageHandler::requestHighscores(int32_t type, uint32_t page, int32_t category,
    const QString& world, int32_t vocation, const std::vector<int32_t>& worldTypes)
{
    // Protobuf enums are plain integers underneath, so the number is checked before the cast
    // below.
    if (!pp::EHighscoresRequest_IsValid(type))
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageHighscores message;
    message.set_request(static_cast<pp::EHighscoresRequest>(type));
    message.set_page(page);
    message.set_entries_per_page(entriesPerPage);
    message.set_world_name(world.toStdString());
    for (const int32_t worldType : worldTypes) {
        // Checked one at a time while the message is being filled; a throw drops the local message
        // before the emit is reached. An empty list adds no world type.
        if (!pp::EPvpType_IsValid(worldType))
            throw std::invalid_argument("invalid game world type enum value");
        message.add_world_types(static_cast<pp::EPvpType>(worldType));
    }
    message.set_category(category);
    // The filter is the client's own value and is mapped to the protocol's; the reply handler maps
    // the offered filters back. The category above needs no mapping and travels as the same number
    // both ways.
    message.set_vocation_filter(static_cast<pp::EVocationFilter>(
        protocol::convertClientValue(protocol::EProtocolEnumMap::VocationFilter, vocation)));
    emit sendHighscoresMessage(message);
}

void THighscoresProtocolMessageHandler::handleHighscoresMessage(const pp::GameserverMessageHighscores& message)
{
    THighscoresStorage& storage = *m_pStorage;
    // An error the protocol does not declare is kept as it came: the list is refused all the same and the one shown
    // stays.
    const int32_t error = message.error_code();
    // Written before the test below, so a reply that yields 0 also clears the error left by an
    // earlier refusal.
    storage.error = pp::EHighscoresError_IsValid(error)
        ? protocol::convertProtocolValue(protocol::EProtocolEnumMap::HighscoresError, error)
        : error;
    if (storage.error != 0) {
        emit storage.highScoresError();
        return;
    }

    // Each list is emptied before it is filled, because the storage outlives a reply and would
    // otherwise gather the rows of successive pages.
    storage.worlds.clear();
    for (const std::string& world : message.worlds())
        storage.worlds.push_back(QString::fromStdString(world));
    storage.selectedWorld = QString::fromStdString(message.selected_world());

    storage.vocations.clear();
    for (const pp::HighscoreVocationFilterInfo& vocation : message.vocations())
        storage.vocations.emplace_back(
            protocol::convertProtocolVocationFilter(vocation.vocation()), QString::fromStdString(vocation.name()));
    storage.selectedVocation = protocol::convertProtocolVocationFilter(message.selected_vocation());

    storage.categories.clear();
    for (const pp::HighscoreCategoryInfo& category : message.categories())
        storage.categories.emplace_back(category.category_id(), QString::fromStdString(category.name()));
    storage.selectedCategory = static_cast<int32_t>(message.selected_category());

    storage.entries.clear();
    for (const pp::HighscoreEntry& entry : message.entries())
        storage.entries.push_back(highscoreEntryOf(entry));

    storage.worldTypes.clear();
    for (const int worldType : message.selected_world_types())
        storage.worldTypes.push_back(protocol::convertProtocolWorldType(worldType));

    storage.page = message.current_page();
    storage.totalPages = message.total_pages();
    storage.selectedIndex = message.selected_index();
    storage.showLoyaltyTitle = message.show_loyalty_title();
    storage.valueType
        = protocol::convertProtocolValue(protocol::EProtocolEnumMap::HighscoresValueType, message.value_type());
    storage.lastUpdate = message.data_age_seconds();
    // Comes last, because a directly connected slot runs during the emit and reads the fields at
    // once.
    emit storage.highScoresUpdated();
}

} // namespace quarn::highscores
