/*
 * Keeps the editable values of a team and moves them between the text and flag properties and
 * TTeamParameters. setFromParameters loads stored values, the setters apply single edits, validate
 * reports what is inconsistent, and fillParameters writes the values back without checking them,
 * so validate has to run first. A level of 0 and a slot count of 65535 mean "not set" and show as
 * empty text. The start time lives in m_startTimeManager, which announces its changes through its
 * own timeChanged, not through changed.
 */
#include "teamfinder/TTeamSettings.h"

#include <algorithm>

namespace quarn::teamfinder {

namespace {

constexpr uint8_t settingsKnight = 1;
constexpr uint8_t settingsPaladin = 2;
constexpr uint8_t settingsSorcerer = 3;
constexpr uint8_t settingsDruid = 4;

// Empty or not a number reads as 0.
uint32_t teamSettingsNumber(const QString& text)
{
    // A minus sign, trailing letters or a value above 32 bits also fail the parse, so "-5" and
    // "12a" both give 0.
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? value : 0;
}

// The unset marker differs by field: a level of 0 gives empty text, while a team size of 0 gives
// "0", because there only 65535 is unset.
QString teamSettingsText(uint32_t value, uint32_t unset)
{
    return value == unset ? QString() : QString::number(value);
}

} // namespace

TTeamSettings::TTeamSettings(std::shared_ptr<::shared::IClockService> pClockService, QObject* parent)
    : QObject(parent)
    , m_startTimeManager(std::move(pClockService))
{
    // The manager starts with neither a time nor the immediate flag, which validate reports as an
    // error; with the flag on, untouched settings pass all checks for 0 accepted members.
    m_startTimeManager.setStartImmediately(true);
}

TTeamSettings::~TTeamSettings() = default;

// The checks are independent, so one bad value can yield several texts: size 2, 0 free slots and 3
// accepted members fail both the free slots and the team size check.
QStringList TTeamSettings::validate(uint32_t acceptedCount) const
{
    constexpr uint32_t unset = TTeamParameters::unspecified;
    QStringList errors;
    // A maximum of 0 is no bound, so 50 to 0 passes, as does 50 to 50, while 50 to 40 fails.
    if (m_maxLevel != 0 && m_maxLevel < m_minLevel)
        errors << qtTrId("teamfinder_levelrange_error");
    // At least one place counts as taken even when nobody is accepted yet. Size 5 with 4 free
    // slots passes for 0 accepted (4 + 1 = 5), but fails for 2 accepted (4 + 2 = 6). The unset
    // marker must be excluded first, or 65535 would be compared as a real count.
    if (m_freeSlots != unset && m_teamSize != unset && m_teamSize < m_freeSlots + std::max(1u, acceptedCount))
        errors << qtTrId("teamfinder_freespots_error");
    if (!m_startTimeManager.isStartImmediately() && m_startTimeManager.getTime() == 0)
        errors << qtTrId("teamfinder_starttime_error");
    if (m_teamSize != unset && m_teamSize < acceptedCount)
        errors << qtTrId("teamfinder_teamsize_error");
    return errors;
}

void TTeamSettings::setFromParameters(const TTeamParameters& parameters)
{
    const auto& vocations = parameters.neededVocations;
    // The members are assigned directly and not through setField, so changed goes out once, after
    // all of them are in place.
    m_minLevel = parameters.minLevel;
    m_maxLevel = parameters.maxLevel;
    m_teamSize = parameters.teamSize;
    m_freeSlots = parameters.freeSlots;
    m_druidNeeded = vocations.count(settingsDruid) != 0;
    m_knightNeeded = vocations.count(settingsKnight) != 0;
    m_paladinNeeded = vocations.count(settingsPaladin) != 0;
    m_sorcererNeeded = vocations.count(settingsSorcerer) != 0;
    m_startTimeManager.setStartTime(parameters.startTime);
    // The stored value: an edit of a listed team must not drop the party from it.
    m_includeParty = parameters.includeParty;
    emit changed();
}

void TTeamSettings::fillParameters(TTeamParameters& parameters) const
{
    parameters.minLevel = static_cast<uint16_t>(m_minLevel);
    parameters.maxLevel = static_cast<uint16_t>(m_maxLevel);
    parameters.teamSize = static_cast<uint16_t>(m_teamSize);
    parameters.freeSlots = static_cast<uint16_t>(m_freeSlots);
    // The inserts below only add, so without clearing, vocations from earlier contents would
    // survive.
    parameters.neededVocations.clear();
    const std::pair<bool, uint8_t> flags[] = { { m_druidNeeded, settingsDruid }, { m_knightNeeded, settingsKnight },
        { m_paladinNeeded, settingsPaladin }, { m_sorcererNeeded, settingsSorcerer } };
    for (const auto& [needed, vocation] : flags)
        if (needed)
            parameters.neededVocations.insert(vocation);
    // Gives 1 in immediate mode, whatever time is chosen.
    parameters.startTime = m_startTimeManager.getStartTime();
    parameters.includeParty = m_includeParty;
}

// Signals only a real change, judged on the parsed value: entering "050" over 50 stays silent.
// This also keeps a two-way QML binding from looping.
template <class T> void TTeamSettings::setField(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

// Separates an emptied field, which becomes "not given", from a typed 0, which stays a count of 0.
void TTeamSettings::setSlotCount(uint32_t& field, const QString& text)
{
    setField(field, text.isEmpty() ? uint32_t { TTeamParameters::unspecified } : teamSettingsNumber(text));
}

QString TTeamSettings::getMinLevel() const
{
    return teamSettingsText(m_minLevel, 0);
}

void TTeamSettings::setMinLevel(const QString& text)
{
    setField(m_minLevel, teamSettingsNumber(text));
}

QString TTeamSettings::getMaxLevel() const
{
    return teamSettingsText(m_maxLevel, 0);
}

void TTeamSettings::setMaxLevel(const QString& text)
{
    setField(m_maxLevel, teamSettingsNumber(text));
}

QString TTeamSettings::getTeamSize() const
{
    return teamSettingsText(m_teamSize, TTeamParameters::unspecified);
}

void TTeamSettings::setTeamSize(const QString& text)
{
    setSlotCount(m_teamSize, text);
}

QString TTeamSettings::getFreeSlots() const
{
    return teamSettingsText(m_freeSlots, TTeamParameters::unspecified);
}

void TTeamSettings::setFreeSlots(const QString& text)
{
    setSlotCount(m_freeSlots, text);
}

void TTeamSettings::setDruidNeeded(bool needed)
{
    setField(m_druidNeeded, needed);
}

void TTeamSettings::setKnightNeeded(bool needed)
{
    setField(m_knightNeeded, needed);
}

void TTeamSettings::setPaladinNeeded(bool needed)
{
    setField(m_paladinNeeded, needed);
}

void TTeamSettings::setSorcererNeeded(bool needed)
{
    setField(m_sorcererNeeded, needed);
}

void TTeamSettings::setIncludeParty(bool include)
{
    setField(m_includeParty, include);
}

} // namespace quarn::teamfinder
