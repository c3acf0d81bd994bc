/*
 * Builds the replies to character information requests and player inspections, and does the
 * arithmetic that ties experience to level. handle() reads the request, and reply() writes the
 * kind and a status before one builder per kind adds the body. The builders draw on the fixed
 * description, the blessings and the subject that the caller passes in, and keep nothing between
 * calls. figures() makes the starting values, gainExperience() moves them on, and a caller that
 * puts the result into the subject sees it in the replies.
 */
#include "TTestWorldCharacterInfo.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>
#include <limits>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerCharacterInfo = 0xDA;
constexpr uint8_t Deaths = 3;
constexpr uint8_t Kills = 4;
constexpr uint8_t NoData = 1;
constexpr uint8_t ServerInspectionList = 0x76;
constexpr uint8_t InspectionOfPlayer = 1;
constexpr uint8_t InspectionWindow = 0;
// The commands from 1 to 5 carry a player id; inspectPlayer() uses the first and last of these
// names as the bounds of that range, so their values matter.
enum EInspectPlayerCommand : uint8_t { InviteToInspect = 1, InspectCommand = 4, RevokeInvitation = 5 };
// The skill types of the reply for the character's magic level, fist, club, sword, axe, distance, shielding and
// fishing.
constexpr std::array<uint8_t, 8> SkillTypes { 1, 11, 9, 8, 10, 7, 6, 13 };

// The experience a character has when it reaches `level`.
uint64_t levelExperience(int64_t level)
{
    // Level 1 gives 0, level 2 gives 100 and level 8 gives 50 * 252 / 3 = 4200. The arithmetic is
    // signed because the partial sums dip below zero at low levels, and the division by 3 leaves
    // no remainder for whole levels.
    return static_cast<uint64_t>(50 * (level * level * level - 6 * level * level + 17 * level - 12) / 3);
}

} // namespace

// The description and the blessings are held by reference and must outlive this object; later
// changes to them show in the next reply. The log function must be set, as it is called without a
// check.
TTestWorldCharacterInfo::TTestWorldCharacterInfo(const TCharacterInfoDescription& description,
    const peers::TPeerBlessingsDialog& blessings, std::function<void(const QString&)> log)
    : m_description(description)
    , m_blessings(blessings)
    , m_log(std::move(log))
{
}

peers::TPeerPlayerFigures TTestWorldCharacterInfo::figures(const TCharacterDescription& character)
{
    // A level below 1 counts as 1, which keeps the formulas below within their range.
    const int64_t level = std::max(character.level, 1);
    peers::TPeerPlayerFigures figures;
    // Set before gainExperience(), which starts its climb from this level. For level 8 the amount
    // added is 4200 + (6400 - 4200) * 40 / 100 = 5080.
    figures.level = static_cast<uint16_t>(level);
    // 40 % of the way to the next level.
    gainExperience(figures, levelExperience(level) + (levelExperience(level + 1) - levelExperience(level)) * 40 / 100);
    // Level 8 gives 185 hit points and 75 mana, and both start full.
    figures.maximumHealth = static_cast<uint32_t>(145 + 5 * level);
    figures.health = figures.maximumHealth;
    figures.maximumMana = static_cast<uint32_t>(35 + 5 * level);
    figures.mana = figures.maximumMana;
    figures.capacity = 40000;
    figures.baseGainPercent = 100;
    figures.staminaFactorPercent = 150;
    figures.soul = 100;
    figures.staminaMinutes = 42 * 60;
    figures.offlineTrainingMinutes = 720;
    figures.baseSpeed = 220;
    return figures;
}

void TTestWorldCharacterInfo::gainExperience(peers::TPeerPlayerFigures& figures, uint64_t gained)
{
    figures.experience += gained;
    int64_t level = std::max<int64_t>(figures.level, 1);
    // One gain can pass several levels, so this is a loop. It stops at the largest level that fits
    // the 16-bit field. The level is never lowered, even if the experience is below what it takes.
    while (level < std::numeric_limits<uint16_t>::max() && levelExperience(level + 1) <= figures.experience)
        ++level;
    const uint64_t reached = levelExperience(level);
    figures.level = static_cast<uint16_t>(level);
    // The values are unsigned, so experience below the level's start is caught first; the
    // subtraction would wrap to a huge number. At level 8, 5080 experience gives 880 * 100 / 2200
    // = 40, and 6400 gives level 9 with 0.
    figures.levelPercent = static_cast<uint8_t>(figures.experience < reached
            ? 0
            : (figures.experience - reached) * 100 / (levelExperience(level + 1) - reached));
}

bool TTestWorldCharacterInfo::handle(
    uint8_t opcode, peers::TPeerFieldReader& reader, const TCharacterInfoSubject& subject, QByteArray& answer) const
{
    answer.clear();
    if (opcode == ClientInspectPlayer)
        return inspectPlayer(reader, subject, answer);
    if (opcode != ClientOpenCharacterInfo)
        return false;
    // The id is read to reach the fields behind it and is then only logged; the reply describes
    // the subject whatever id was asked for.
    const uint32_t characterId = reader.unsignedValue(4);
    const auto kind = static_cast<uint8_t>(reader.unsignedValue(1));
    uint16_t entriesPerPage = 0;
    uint16_t page = 0;
    // Only deaths and kills are paged, and only their requests carry these two fields. Reading
    // them for another kind would make a complete request look cut short.
    if (kind == Deaths || kind == Kills) {
        entriesPerPage = static_cast<uint16_t>(reader.unsignedValue(2));
        page = static_cast<uint16_t>(reader.unsignedValue(2));
    }
    // Without a character there is nothing to describe. The opcode still counts as handled, with
    // an empty answer.
    if (!reader.ok() || !subject.character)
        return true;
    m_log(QString("character info %1 of 0x%2").arg(kind).arg(characterId, 8, 16, QChar('0')));
    answer = reply(kind, entriesPerPage, page, subject);
    return true;
}

bool TTestWorldCharacterInfo::inspectPlayer(
    peers::TPeerFieldReader& reader, const TCharacterInfoSubject& subject, QByteArray& answer) const
{
    const auto command = static_cast<uint8_t>(reader.unsignedValue(1));
    uint32_t playerId = 0;
    // Commands outside 1 to 5 are taken to have no id, so playerId stays 0 for them.
    if (command >= InviteToInspect && command <= RevokeInvitation)
        playerId = reader.unsignedValue(4);
    if (!reader.ok() || !subject.character)
        return true;
    m_log(QString("inspect player 0x%1: command %2").arg(playerId, 8, 16, QChar('0')).arg(command));
    // The body comes from the same inspection() that answers information kind 9, so a change there
    // alters both messages.
    if (command == InspectCommand && playerId == subject.playerId)
        answer = peers::TPeerMessageBytes(ServerInspectionList)
                     .u8(InspectionOfPlayer)
                     .u8(InspectionWindow)
                     .u32(playerId)
                     .raw(inspection(subject));
    return true;
}

QByteArray TTestWorldCharacterInfo::reply(
    uint8_t kind, uint16_t entriesPerPage, uint16_t page, const TCharacterInfoSubject& subject) const
{
    peers::TPeerMessageBytes message(ServerCharacterInfo);
    message.u8(kind);
    // Kinds run from 0 to 11. A higher or refused kind gets the no-data status and no body. This
    // check also means that the default case below is reached by kind 11 alone.
    if (kind > 11 || m_description.refused.contains(kind))
        return message.u8(NoData);
    message.u8(0);
    switch (kind) {
    case 0:
        return message.raw(baseInformation(subject));
    case 1:
        return message.raw(generalStatistics(subject));
    case 2:
        return message.raw(combatStatistics());
    case Deaths:
        return message.raw(events(m_description.deaths, false, entriesPerPage, page));
    case Kills:
        return message.raw(events(m_description.kills, true, entriesPerPage, page));
    case 5:
        return message.raw(achievements());
    case 6:
        return message.raw(items());
    case 7:
        return message.raw(outfits());
    case 8:
        return message.raw(storePurchases());
    case 9:
        return message.raw(inspection(subject));
    case 10:
        return message.raw(accountInformation(*subject.account));
    default:
        return message.raw(titles());
    }
}

QByteArray TTestWorldCharacterInfo::baseInformation(const TCharacterInfoSubject& subject) const
{
    peers::TPeerMessageBytes bytes;
    // Here the vocation comes from vocationName(), while inspection() sends the vocation field
    // itself.
    bytes.string(subject.character->name).string(subject.character->vocationName());
    // The level the character has reached by now, as its player data tells it, not the one it entered with.
    bytes.u16(subject.figures.level);
    bytes.u16(subject.outfit);
    for (const uint8_t colour : subject.outfitColours)
        bytes.u8(colour);
    // Not a tournament character; the player's own.
    return bytes.u8(subject.outfitAddOns).boolean(false).boolean(true).string(m_description.title);
}

// Reads only the subject, so it can be static. The layout has no field tags: each value is known
// by its place and width, and the zeros must stay to keep the later fields in position.
QByteArray TTestWorldCharacterInfo::generalStatistics(const TCharacterInfoSubject& subject)
{
    const peers::TPeerPlayerFigures& shown = subject.figures;
    const TCharacterDescription& character = *subject.character;
    peers::TPeerMessageBytes bytes;
    // Experience, level and its percent; the base gain, no tournament factor, bonus or boost, the stamina factor.
    bytes.u64(shown.experience)
        .u16(shown.level)
        .u8(shown.levelPercent)
        .u16(shown.baseGainPercent)
        .u32(0)
        .u16(0)
        .u16(0)
        .u16(shown.staminaFactorPercent)
        .u16(0)
        .boolean(false);
    // Hit points and mana, soul, stamina, food and offline training; speed, capacities.
    bytes.u32(shown.health).u32(shown.maximumHealth).u32(shown.mana).u32(shown.maximumMana).u8(shown.soul);
    bytes.u16(shown.staminaMinutes).u16(shown.foodSeconds).u16(shown.offlineTrainingMinutes);
    bytes.u16(shown.baseSpeed).u16(shown.baseSpeed);
    // The total and base capacity, then the free capacity as the player data tells it.
    bytes.u32(shown.capacity).u32(shown.capacity).u32(shown.capacity);
    bytes.u8(static_cast<uint32_t>(SkillTypes.size()));
    // The index joins two lists, so SkillTypes and the character's skills must keep the same
    // order: index 3 is skill type 8 with skills[3]. The level is sent three times, as no bonus
    // changes it, and a progress of 0 follows.
    for (size_t i = 0; i < SkillTypes.size(); ++i)
        bytes.u8(SkillTypes[i]).u16(character.skills[i]).u16(character.skills[i]).u16(character.skills[i]).u16(0);
    // No magic boosts.
    return bytes.u8(0);
}

// The leading block is 12 + 6 + 9 = 27 zero values of two bytes each. The blessings are counted by
// kind, not by charge: one blessing with three charges counts as 1, and charges from the store
// count like the others.
QByteArray TTestWorldCharacterInfo::combatStatistics() const
{
    peers::TPeerMessageBytes bytes;
    // Six plain skills, three percentages, nine counts.
    for (int i = 0; i < 6 * 2 + 3 * 2 + 9; ++i)
        bytes.u16(0);
    // The blessings held of those the world knows, as its blessings dialog lists them.
    const auto held = std::count_if(m_blessings.blessings.begin(), m_blessings.blessings.end(),
        [](const peers::TPeerBlessingCount& blessing) { return blessing.charges + blessing.chargesFromStore > 0; });
    bytes.u8(static_cast<uint32_t>(held)).u8(static_cast<uint32_t>(m_blessings.blessings.size()));
    // An attack of 12 physical, no conversion; armour and defence; no mitigation.
    bytes.u16(12).u8(0).u8(0).u8(0).u16(4).u16(9).fixedPoint(2, 0.0);
    // No damage reductions or concoctions.
    return bytes.u8(0).u8(0);
}

QByteArray TTestWorldCharacterInfo::events(
    const QList<TCharacterInfoDescription::TEvent>& list, bool kills, uint16_t entriesPerPage, uint16_t page)
{
    // A page size of 0 becomes 1, as the next line divides by it.
    const int perPage = std::max<int>(1, entriesPerPage);
    // Rounds up: 5 entries at 2 a page make 3 pages. An empty list still has one page, so the
    // reply says page 1 of 1 with no entries.
    const int pageCount = std::max(1, (list.size() + perPage - 1) / perPage);
    // The page asked for is pulled into the range that exists. With 3 pages, 0 gives page 1 and 9
    // gives page 3, and the reply names the page really sent.
    const int shown = std::clamp<int>(page, 1, pageCount);
    // Pages count from 1 and list positions from 0, hence the minus 1. Page 3 at 2 a page starts
    // at position 4, and mid() returns fewer entries when the list ends early.
    const QList<TCharacterInfoDescription::TEvent> entries = list.mid((shown - 1) * perPage, perPage);
    peers::TPeerMessageBytes bytes;
    bytes.u16(static_cast<uint32_t>(shown)).u16(static_cast<uint32_t>(pageCount));
    bytes.u16(static_cast<uint32_t>(entries.size()));
    for (const TCharacterInfoDescription::TEvent& event : entries) {
        bytes.u32(event.time).string(event.text);
        // Only kills have a status byte, so the flag must match the kind of the reply.
        if (kills)
            bytes.u8(event.status);
    }
    return bytes;
}

QByteArray TTestWorldCharacterInfo::achievements() const
{
    int secrets = 0;
    // Collected in a buffer of its own, because the number of secret achievements is sent ahead of
    // the list but is known only after the loop.
    peers::TPeerMessageBytes list;
    for (const TCharacterInfoDescription::TAchievement& achievement : m_description.achievements) {
        list.u16(achievement.id).u32(achievement.time).boolean(achievement.secret);
        // Only a secret achievement brings its name, description and grade; the others are sent by
        // id, time and flag alone.
        if (achievement.secret) {
            list.string(achievement.name).string(achievement.description).u8(achievement.grade);
            ++secrets;
        }
    }
    peers::TPeerMessageBytes bytes;
    bytes.u16(m_description.achievementPoints).u16(static_cast<uint32_t>(secrets));
    return bytes.u16(static_cast<uint32_t>(m_description.achievements.size())).raw(list);
}

QByteArray TTestWorldCharacterInfo::items() const
{
    peers::TPeerMessageBytes bytes;
    // The reply has five lists in a fixed order, one for each place from 0 to 4. An empty place
    // still sends its count of 0, or the lists after it would shift. An item with a higher place
    // is left out.
    for (uint8_t place = 0; place < 5; ++place) {
        QList<TCharacterInfoDescription::TItem> inPlace;
        // Copying keeps the description's order within each place.
        std::copy_if(m_description.items.begin(), m_description.items.end(), std::back_inserter(inPlace),
            [place](const TCharacterInfoDescription::TItem& item) { return item.place == place; });
        bytes.u16(static_cast<uint32_t>(inPlace.size()));
        for (const TCharacterInfoDescription::TItem& item : inPlace)
            bytes.u16(item.typeId).u32(item.count);
    }
    return bytes;
}

QByteArray TTestWorldCharacterInfo::outfits() const
{
    peers::TPeerMessageBytes bytes;
    bytes.u16(static_cast<uint32_t>(m_description.outfits.size()));
    // Each outfit ends in a fixed 32-bit 0, which belongs to the entry and must be kept for the
    // next one to be read correctly.
    for (const TCharacterInfoDescription::TOutfit& outfit : m_description.outfits)
        bytes.u16(outfit.id).string(outfit.name).u8(outfit.addons).u8(outfit.source).u32(0);
    // Outfit colours, no mounts, mount colours, no summon skins.
    return bytes.u8(10).u8(20).u8(30).u8(40).u16(0).u32(0).u16(0);
}

// The lists here have counts of different widths: one byte for blessings, hireling jobs and
// hireling outfits, two bytes for house items. The hireling total is separate from the job count
// that follows it.
QByteArray TTestWorldCharacterInfo::storePurchases() const
{
    const TCharacterInfoDescription::TStorePurchases& bought = m_description.storePurchases;
    peers::TPeerMessageBytes bytes;
    bytes.u32(bought.storeXpBoost).u32(bought.dailyRewardXpBoost);
    bytes.u8(static_cast<uint32_t>(bought.blessings.size()));
    for (const auto& [name, count] : bought.blessings)
        bytes.string(name).u8(count);
    bytes.u8(bought.preySlots).u8(bought.preyWildcards).u8(bought.collectionTokens).boolean(bought.charmExpansion);
    bytes.u8(bought.hirelings).u8(static_cast<uint32_t>(bought.hirelingJobs.size()));
    for (const uint8_t job : bought.hirelingJobs)
        bytes.u8(job);
    bytes.u8(static_cast<uint32_t>(bought.hirelingOutfits.size()));
    for (const auto& [name, count] : bought.hirelingOutfits)
        bytes.string(name).u8(count);
    bytes.u16(static_cast<uint32_t>(bought.houseItems.size()));
    for (const auto& item : bought.houseItems)
        bytes.u16(item.typeId).string(item.name).u8(item.count);
    return bytes;
}

// Used for information kind 9 and for the answer to an inspection. It writes the body alone; the
// header in front is the caller's part.
QByteArray TTestWorldCharacterInfo::inspection(const TCharacterInfoSubject& subject)
{
    peers::TPeerMessageBytes bytes;
    // Each worn object goes in through raw() as ready bytes, without a length, so the subject must
    // supply exactly one complete object for each entry.
    bytes.u8(static_cast<uint32_t>(subject.worn.size()));
    for (const TCharacterInfoSubject::TWorn& worn : subject.worn) {
        // No imbuements; one line.
        bytes.u8(worn.slot)
            .string(worn.name)
            .raw(worn.thing)
            .u8(0)
            .u8(1)
            .string("Slot")
            .string(QString::number(worn.slot));
    }
    // The character itself, with its level and vocation as its lines.
    bytes.string(subject.character->name).u16(subject.outfit);
    for (const uint8_t colour : subject.outfitColours)
        bytes.u8(colour);
    // The 2 is the number of label and value pairs that follow, so it has to change when a line is
    // added or removed.
    return bytes.u8(subject.outfitAddOns)
        .u8(2)
        .string("Level")
        .string(QString::number(subject.figures.level))
        .string("Vocation")
        .string(subject.character->vocation);
}

// The first two flags are fixed. The premium flag is the account's own, while the loyalty title
// and the badges come from the description.
QByteArray TTestWorldCharacterInfo::accountInformation(const TAccountDescription& account) const
{
    peers::TPeerMessageBytes bytes;
    bytes.boolean(true).boolean(true).boolean(account.premium).string(m_description.loyaltyTitle);
    bytes.u8(static_cast<uint32_t>(m_description.badges.size()));
    for (const auto& [id, name] : m_description.badges)
        bytes.u32(id).string(name);
    return bytes;
}

QByteArray TTestWorldCharacterInfo::titles() const
{
    peers::TPeerMessageBytes bytes;
    // The current title is sent as the description has it, without a check that it is among the
    // listed titles or unlocked.
    bytes.u8(m_description.currentTitle).u8(static_cast<uint32_t>(m_description.titles.size()));
    for (const TCharacterInfoDescription::TTitle& title : m_description.titles)
        bytes.u8(title.id)
            .string(title.name)
            .string(title.description)
            .boolean(title.permanent)
            .boolean(title.unlocked);
    return bytes;
}

} // namespace quarn::testworld
