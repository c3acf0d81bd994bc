/*
 * Turns a highscores request into one page of a ranked list. handle() reads the request, copies
 * the rows of the wanted vocation with the figures reached so far put in, sorts that copy by
 * score, works out the page and writes the reply. No ranking is kept between requests and the
 * description is only read, so each request ranks anew.
 */
#include "TTestWorldHighscores.h"

#include "support/peers/PeerServerMessages.h"

#include <QDateTime>

#include <algorithm>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

// The reply uses the same opcode number as the request.
constexpr uint8_t ServerHighscores = 0xB1;
constexpr uint8_t HighscoresNoError = 0;
constexpr uint8_t HighscoresDatabaseError = 1;
constexpr uint8_t HighscoresOwnCharacterMissing = 2;
constexpr uint8_t HighscoresOwnCharacterRequest = 1;
// A promoted vocation is sent as its number plus this.
constexpr uint8_t HighscoresPromotionOffset = 10;
constexpr uint8_t HighscoresValueTypeLevel = 0;

// The id is signed because -1 stands for all vocations; it is sent as an unsigned 32-bit value, so
// -1 goes out as 0xFFFFFFFF.
struct THighscoresVocationFilter {
    int32_t id;
    const char* name;
};
const THighscoresVocationFilter highscoresVocationFilters[] = { { -1, "Every Calling" }, { 0, "Uncalled" },
    { 1, "Shieldbearers" }, { 2, "Fletchers" }, { 3, "Stormcallers" }, { 4, "Mossweavers" } };

QByteArray highscoresError(uint8_t error)
{
    return peers::TPeerMessageBytes(ServerHighscores).u8(error);
}

} // namespace

TTestWorldHighscores::TTestWorldHighscores(
    const TTestWorldDescription& description, std::function<void(const QString&)> log)
    : m_description(description)
    , m_log(std::move(log))
{
}

bool TTestWorldHighscores::handle(uint8_t opcode, peers::TPeerFieldReader& reader, const QString& characterName,
    const std::map<QString, peers::TPeerPlayerFigures>& reached, QByteArray& answer)
{
    answer.clear();
    if (opcode != ClientHighscores)
        return false;
    const auto type = static_cast<uint8_t>(reader.unsignedValue(1));
    const auto category = static_cast<uint8_t>(reader.unsignedValue(1));
    // The cast turns the four bytes 0xFFFFFFFF back into -1, which the filter below takes as every
    // vocation.
    const auto vocation = static_cast<int32_t>(reader.unsignedValue(4));
    const QString world = reader.string();
    const auto typeCount = static_cast<uint8_t>(reader.unsignedValue(1));
    QList<uint8_t> worldTypes;
    // Stops as soon as the reader fails, so a large count in a short message does not fill the
    // list with values that were not sent.
    for (uint8_t index = 0; index < typeCount && reader.ok(); ++index)
        worldTypes.append(static_cast<uint8_t>(reader.unsignedValue(1)));
    // Read and dropped, so that the fields after it line up.
    reader.unsignedValue(1);
    // A request for the own place carries no page field; reading one anyway would swallow the
    // rows-per-page byte.
    const uint32_t askedPage = type == HighscoresOwnCharacterRequest ? 0 : reader.unsignedValue(2);
    const uint32_t perPage = reader.unsignedValue(1);
    // A cut-short request is neither logged nor answered, but still counts as handled.
    if (!reader.ok())
        return true;
    m_log(QString("highscores request %1 page %2 world \"%3\" vocation %4 category %5")
              .arg(type)
              .arg(askedPage)
              .arg(world)
              .arg(vocation)
              .arg(category));

    const THighscoresDescription& list = m_description.highscores;
    // perPage is a divisor further down, so zero must be turned away here.
    if (list.rows.isEmpty() || perPage == 0) {
        answer = highscoresError(HighscoresDatabaseError);
        return true;
    }
    // The list is ranked by experience: a character that gained some takes its place by what it has now.
    QList<THighscoreRowDescription> rows;
    // The row is taken by value, so reached figures replace the level and score in the copy and
    // leave the description untouched.
    for (THighscoreRowDescription row : list.rows) {
        if (vocation != -1 && row.vocation != vocation)
            continue;
        if (const auto figures = reached.find(row.name); figures != reached.end()) {
            row.level = figures->second.level;
            row.score = figures->second.experience;
        }
        rows.append(row);
    }
    // Stable, so rows with equal scores keep the order of the description. It must run before
    // positions are looked up, as ranks and pages are counted in the sorted list.
    std::stable_sort(rows.begin(), rows.end(),
        [](const THighscoreRowDescription& a, const THighscoreRowDescription& b) { return a.score > b.score; });
    // Rounds up: 45 rows at 20 per page give (45 + 19) / 20 = 3 pages. No rows would give 0, so at
    // least 1 is used, which also keeps the bounds of the clamp below in order.
    const auto totalPages = static_cast<uint32_t>(std::max<int>(1, (rows.size() + int(perPage) - 1) / int(perPage)));
    int ownPosition = -1;
    for (int position = 0; position < rows.size(); ++position)
        if (rows[position].name == characterName)
            ownPosition = position;
    // Page 0 becomes 1, and a page past the end becomes the last one.
    uint32_t page = std::clamp<uint32_t>(askedPage, 1, totalPages);
    if (type == HighscoresOwnCharacterRequest) {
        // Also reached when the vocation filter has removed the player's own row.
        if (ownPosition < 0) {
            answer = highscoresError(HighscoresOwnCharacterMissing);
            return true;
        }
        // The position counts from 0: position 27 at 10 per page is on page 27 / 10 + 1 = 3.
        page = static_cast<uint32_t>(ownPosition) / perPage + 1;
    }

    peers::TPeerMessageBytes message(ServerHighscores);
    message.u8(HighscoresNoError);
    message.u8(static_cast<uint32_t>(1 + list.otherWorlds.size())).string(m_description.worldName);
    for (const QString& other : list.otherWorlds)
        message.string(other);
    // The world, like the category further down, only affects what is echoed; the rows are the
    // same whichever is asked for.
    message.string(world == "OWN" ? m_description.worldName : world);
    if (worldTypes.isEmpty())
        worldTypes.append(m_description.worldType);
    message.u8(static_cast<uint32_t>(worldTypes.size()));
    for (const uint8_t worldType : worldTypes)
        message.u8(worldType);
    message.u8(0);
    message.u8(static_cast<uint32_t>(std::size(highscoresVocationFilters)));
    for (const THighscoresVocationFilter& filter : highscoresVocationFilters)
        message.u32(static_cast<uint32_t>(filter.id)).string(filter.name);
    message.u32(static_cast<uint32_t>(vocation));
    message.u8(static_cast<uint32_t>(list.categories.size()));
    for (const auto& [id, name] : list.categories)
        message.u8(id).string(name);
    const bool categoryOffered = std::any_of(
        list.categories.begin(), list.categories.end(), [category](const auto& offered) { return offered.first == category; });
    // A category that is not offered falls back to the first one, so the list must hold at least
    // one.
    message.u8(categoryOffered ? category : list.categories.first().first);
    message.u16(page).u16(totalPages);
    // With 45 rows at 20 per page, page 3 starts at 40 and holds min(20, 45 - 40) = 5 rows. The
    // rank sent is position + 1, so that page begins with 41.
    const int first = static_cast<int>((page - 1) * perPage);
    const int count = std::min(static_cast<int>(perPage), static_cast<int>(rows.size()) - first);
    message.u8(static_cast<uint32_t>(count));
    for (int position = first; position < first + count; ++position) {
        const THighscoreRowDescription& row = rows[position];
        message.u32(static_cast<uint32_t>(position + 1)).string(row.name).string(row.title);
        message.u8(static_cast<uint32_t>(row.vocation + (row.promoted ? HighscoresPromotionOffset : 0)));
        message.string(m_description.worldName).u16(row.level).boolean(position == ownPosition).u64(row.score);
    }
    // The own row of this page is the selected one; -1 (as a byte) selects none.
    const bool ownOnPage = ownPosition >= first && ownPosition < first + count;
    message.u8(ownOnPage ? static_cast<uint32_t>(ownPosition - first) : 0xFF);
    // Looks at all filtered rows, not just this page, so the flag stays the same while paging.
    message.boolean(std::any_of(rows.begin(), rows.end(), [](const auto& row) { return !row.title.isEmpty(); }));
    message.u8(HighscoresValueTypeLevel);
    // Counted back from the current time, so the list looks equally old whenever it is asked for.
    message.u32(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() - list.ageSeconds));
    answer = message;
    return true;
}

} // namespace quarn::testworld
