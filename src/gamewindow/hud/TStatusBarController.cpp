/*
 * Feeds the status bar in QML from two sources reached through the game session: live player data
 * and the character's stored bar settings. setGameSession connects both. A change of player data
 * updates the existing skill rows in place, while a change of settings rebuilds the rows and
 * places the bar anew. The context menu only writes settings and announces them; the bar follows
 * when the announcement returns through the configuration manager. Without a session the figures
 * read as zero, the rows are empty and the bar has no anchor.
 */
#include "gamewindow/hud/TStatusBarController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TStatusbarStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/hud/TPlayerInventoryAndStatusController.h"
#include "gamewindow/records/SessionProgressStorage.h"
#include "gamewindow/records/SkillRowTexts.h"
#include "shared/ImageProviders.h"
#include "store/TGameActionOpenStore.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

using TEntry = game::TSkillsWidgetEntryData;
using TStorage = game::TStatusbarStorage;

// The rows the bar knows, in their fixed order: row 0 is the experience row.
struct TShownRow {
    // The flag asks the stored settings whether the row is shown, the kind fetches its value from
    // the player data, and the text id labels its menu entry.
    TStorage::EShownValue flag;
    game::EPlayerEntryKind kind;
    const char* menuText;
};

// The order here is the order of the rows on the bar and of the checkboxes in the context menu.
// QT_TRID_NOOP only marks the ids for translation; the lookup happens in qtTrId when the menu is
// built.
constexpr TShownRow shownRows[] = {
    { TStorage::SHOW_EXPERIENCE, game::PLAYER_ENTRY_EXPERIENCE, QT_TRID_NOOP("statusbar_show_level") },
    { TStorage::SHOW_MAGIC_LEVEL, game::PLAYER_ENTRY_MAGIC_LEVEL, QT_TRID_NOOP("statusbar_show_magic_level") },
    { TStorage::SHOW_AXE_FIGHTING, game::PLAYER_ENTRY_AXE_FIGHTING, QT_TRID_NOOP("statusbar_show_axe_fighting") },
    { TStorage::SHOW_CLUB_FIGHTING, game::PLAYER_ENTRY_CLUB_FIGHTING, QT_TRID_NOOP("statusbar_show_club_fighting") },
    { TStorage::SHOW_DISTANCE_FIGHTING, game::PLAYER_ENTRY_DISTANCE_FIGHTING,
        QT_TRID_NOOP("statusbar_show_distance_fighting") },
    { TStorage::SHOW_FIST_FIGHTING, game::PLAYER_ENTRY_FIST_FIGHTING, QT_TRID_NOOP("statusbar_show_fist_fighting") },
    { TStorage::SHOW_SHIELDING, game::PLAYER_ENTRY_SHIELDING, QT_TRID_NOOP("statusbar_show_shielding") },
    { TStorage::SHOW_SWORD_FIGHTING, game::PLAYER_ENTRY_SWORD_FIGHTING, QT_TRID_NOOP("statusbar_show_sword_fighting") },
    { TStorage::SHOW_FISHING, game::PLAYER_ENTRY_FISHING, QT_TRID_NOOP("statusbar_show_fishing") },
};

struct TPositionEntry {
    const char* text;
    TStorage::EPosition position;
};

constexpr TPositionEntry positionEntries[] = {
    { QT_TRID_NOOP("statusbar_position_top"), TStorage::POSITION_TOP },
    { QT_TRID_NOOP("statusbar_position_left"), TStorage::POSITION_LEFT },
    { QT_TRID_NOOP("statusbar_position_right"), TStorage::POSITION_RIGHT },
    { QT_TRID_NOOP("statusbar_position_bottom"), TStorage::POSITION_BOTTOM },
};

struct TStyleEntry {
    const char* text;
    TStorage::EStyle style;
};

constexpr TStyleEntry styleEntries[] = {
    { QT_TRID_NOOP("statusbar_style_default"), TStorage::STYLE_DEFAULT },
    { QT_TRID_NOOP("statusbar_style_compact"), TStorage::STYLE_COMPACT },
    { QT_TRID_NOOP("statusbar_style_large"), TStorage::STYLE_LARGE },
    { QT_TRID_NOOP("statusbar_style_parallel"), TStorage::STYLE_PARALLEL },
};

// A stored position outside the four known ones becomes Invalid, which onConfigurationChanged
// reads as a character without a place for the bar.
TStatusBarController::DialogAnchor anchorOf(TStorage::EPosition position)
{
    switch (position) {
    case TStorage::POSITION_TOP:
        return TStatusBarController::Top;
    case TStorage::POSITION_BOTTOM:
        return TStatusBarController::Bottom;
    case TStorage::POSITION_LEFT:
        return TStatusBarController::Left;
    case TStorage::POSITION_RIGHT:
        return TStatusBarController::Right;
    default:
        return TStatusBarController::Invalid;
    }
}

// Unlike a position, a style always has a usable result: anything unknown falls back to Default.
TStatusBarController::DialogStyle styleOf(TStorage::EStyle style)
{
    switch (style) {
    case TStorage::STYLE_COMPACT:
        return TStatusBarController::Compact;
    case TStorage::STYLE_LARGE:
        return TStatusBarController::Large;
    case TStorage::STYLE_PARALLEL:
        return TStatusBarController::Parallel;
    default:
        return TStatusBarController::Default;
    }
}

// The locale is fixed to English so that grouping does not depend on the player's system: level
// 1234 reads 1,234.
QString levelText(const game::TPlayerData& playerData)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(uint(playerData.getLevel()));
}

} // namespace

// The panel gets the member because the parameter has already been moved from. Members are
// initialised in the order of their declaration, so m_clientOptions has to stay declared before
// m_statusPanel.
TStatusBarController::TStatusBarController(std::shared_ptr<config::TClientOptions> clientOptions)
    : QObject(nullptr)
    , m_clientOptions(std::move(clientOptions))
    , m_statusPanel(std::make_unique<TPlayerInventoryAndStatusController>(m_clientOptions))
{
}

// Connections go first so that no session signal reaches the bar while its rows are being deleted.
// The remaining entry is never also in m_skillList, so nothing is deleted twice; the experience
// entry is a plain member and needs no delete.
TStatusBarController::~TStatusBarController()
{
    m_sessionConnections.disconnectAll();
    delete m_remainingEntry;
    qDeleteAll(m_skillList);
}

std::shared_ptr<game::TPlayerData> TStatusBarController::playerData() const
{
    return m_session ? m_session->getPlayerData() : nullptr;
}

// Null without a session, without a manager, or when the stored object is of another type, so
// callers need only one check for all three.
std::shared_ptr<game::TStatusbarStorage> TStatusBarController::statusbarStorage() const
{
    const auto manager = m_session ? m_session->getCharacterConfigurationManager() : nullptr;
    return manager ? std::dynamic_pointer_cast<TStorage>(manager->getStatusbarStorage()) : nullptr;
}

// This getter and the five after it read the player data at each call and keep no copy. QML
// therefore notices a change only when hitpiontManaValuesChanged is emitted.
int TStatusBarController::maxHitpoints() const
{
    const auto data = playerData();
    return data ? static_cast<int>(data->getMaxHitPoints()) : 0;
}

int TStatusBarController::currentHitpoints() const
{
    const auto data = playerData();
    return data ? static_cast<int>(data->getHitPoints()) : 0;
}

int TStatusBarController::maxMana() const
{
    const auto data = playerData();
    return data ? static_cast<int>(data->getMaxMana()) : 0;
}

int TStatusBarController::currentMana() const
{
    const auto data = playerData();
    return data ? static_cast<int>(data->getMana()) : 0;
}

int TStatusBarController::manaShield() const
{
    const auto data = playerData();
    return data ? static_cast<int>(data->getManaShield()) : 0;
}

int TStatusBarController::maxManaShield() const
{
    const auto data = playerData();
    return data ? static_cast<int>(data->getMaxManaShield()) : 0;
}

// Takes the two getters as member pointers so that hitpoints, mana and mana shield share one
// calculation. 150 of 200 gives 0.75, and 250 of 200 is held at 1.0 so that a bar is never
// overfilled.
float TStatusBarController::fillRatio(
    uint32_t (game::TPlayerData::*current)() const, uint32_t (game::TPlayerData::*maximum)() const) const
{
    const auto data = playerData();
    if (!data)
        return 0;
    const uint32_t whole = ((*data).*maximum)();
    // A maximum of zero, as with no mana shield, would otherwise make 0/0, a NaN that clamp does
    // not catch.
    if (whole == 0)
        return 0;
    return std::clamp(static_cast<float>(((*data).*current)()) / static_cast<float>(whole), 0.0F, 1.0F);
}

float TStatusBarController::hitpointsPercent() const
{
    return fillRatio(&game::TPlayerData::getHitPoints, &game::TPlayerData::getMaxHitPoints);
}

float TStatusBarController::manaPercent() const
{
    return fillRatio(&game::TPlayerData::getMana, &game::TPlayerData::getMaxMana);
}

float TStatusBarController::manaShieldPercent() const
{
    return fillRatio(&game::TPlayerData::getManaShield, &game::TPlayerData::getMaxManaShield);
}

QList<QObject*> TStatusBarController::playerStates() const
{
    return m_statusPanel->playerStates();
}

// Hands out the address of a member, so nobody may delete it. The const_cast is needed because the
// getter is const while QML wants a plain QObject pointer. Null hides the row.
QObject* TStatusBarController::xpSkill() const
{
    const auto storage = statusbarStorage();
    return storage && storage->isShown(TStorage::SHOW_EXPERIENCE) ? const_cast<TEntry*>(&m_experienceEntry) : nullptr;
}

QObject* TStatusBarController::remainingSkill() const
{
    return m_hasRemaining ? m_remainingEntry : nullptr;
}

// Works out a row's texts, bar and colours without touching any entry, so that rebuildSkillRows
// and onPlayerDataChanged show the same values. Without data the defaults come back with the red
// bar colour; green is set only once a skill has been read.
TSkillRowValues TStatusBarController::skillRowValues(game::EPlayerEntryKind kind) const
{
    TSkillRowValues values;
    values.progressBarColor = levelProgressRed;
    const auto data = playerData();
    if (!data)
        return values;
    game::TSkillValue skill;
    try {
        skill = data->getSkill(kind);
    } catch (const std::out_of_range&) {
        // A session that has not had the skills message yet, or a replay that never sends it: the row
        // waits with its defaults instead of the exception leaving through a Qt slot.
        return values;
    }
    values.valueString = QLocale(QLocale::English, QLocale::AnyCountry).toString(skill.value, 'f', 0);
    // The skill's progress comes in percent and the bar wants a fraction: 37.25 becomes 0.3725,
    // and the tooltip names the 62.75 still to go.
    values.progressBarValue = skill.progressPercent / 100.0;
    values.tooltip = qtTrId("skill_progress_tooltip").arg(100.0 - skill.progressPercent, 0, 'f', 2, QLatin1Char(' '));
    // The tooltip is put together as bonus, progress, blank line, boost, leaving out what is
    // empty. The two-argument arg() fills both places in one pass, so a percent sign inside one of
    // the texts is not taken for a placeholder.
    const QString bonus = makeSkillBonusTooltip(skill, QString());
    if (!bonus.isEmpty())
        values.tooltip = QStringLiteral("%1\n%2").arg(bonus, values.tooltip);
    const QString boost = makeSpecialMagicSkillBoostText(*data, kind);
    if (!boost.isEmpty())
        values.tooltip = QStringLiteral("%1\n\n%2").arg(values.tooltip, boost);
    values.progressBarColor = skillProgressGreen;
    // additionalValue is the figure to compare with. Against 10, a value of 12 is positive, 8 is
    // negative and 0 gets the zero colour; an equal value keeps the default colour.
    if (skill.value > skill.additionalValue)
        values.valueStringColor = TEntry::MODIFIER_POSITIVE;
    else if (skill.value < skill.additionalValue)
        values.valueStringColor = skill.value <= 0 ? TEntry::MODIFIER_ZERO : TEntry::MODIFIER_NEGATIVE;
    return values;
}

// Refreshes the one experience entry, which lives as long as the bar. The flag is true on a
// rebuild, which also sets colour, icon and caption; plain data updates leave those alone.
void TStatusBarController::updateExperienceEntry(bool withColour)
{
    const auto data = playerData();
    if (!data)
        return;
    const auto progress = m_session ? progressStorageOf(*m_session) : nullptr;
    // Without a tracker the stand-by provider m_noExperienceGain takes its place, so
    // makeExperienceEntryValues always has a provider to ask. The cast gives both branches the
    // same base type.
    const auto tracker = progress ? progress->getExperienceTracker() : nullptr;
    const TSkillRowValues values = makeExperienceEntryValues(
        *data, tracker ? static_cast<const shared::IExperiencePerHourProvider&>(*tracker) : m_noExperienceGain);
    m_experienceEntry.setValueString(values.valueString);
    m_experienceEntry.setValueStringColor(values.valueStringColor);
    m_experienceEntry.setProgressBarValue(values.progressBarValue);
    m_experienceEntry.setTooltip(values.tooltip);
    m_experienceEntry.setAdditionalValueString(levelText(*data));
    if (withColour) {
        m_experienceEntry.setProgressBarColor(values.progressBarColor);
        m_experienceEntry.setIconSource(shared::getSkillIconUrl(1));
        m_experienceEntry.setIconTooltip(TEntry::getSkillCaption(game::PLAYER_ENTRY_EXPERIENCE));
    }
}

// Counts the shown skills first, because whether one is left over must be known before the entries
// are handed out. Without storage nothing is created, which also clears the rows after the session
// has gone.
void TStatusBarController::rebuildSkillRows()
{
    const auto storage = m_session ? statusbarStorage() : nullptr;
    int rowsToCreate = 0;
    for (const TShownRow& row : shownRows) {
        if (storage && row.flag != TStorage::SHOW_EXPERIENCE && storage->isShown(row.flag))
            ++rowsToCreate;
    }
    // With an odd count the last skill goes into m_remainingEntry, not the list, so the list
    // always has an even length. Three shown skills give two in the list and one remaining; a
    // single one leaves the list empty.
    m_hasRemaining = rowsToCreate % 2 == 1;

    // The old entries are kept aside, since QML may still be bound to them until skillsChanged has
    // made it read the new ones.
    const QList<QObject*> oldList = m_skillList;
    TEntry* const oldRemaining = m_remainingEntry;
    m_remainingEntry = nullptr;
    m_skillList.clear();

    for (const TShownRow& row : shownRows) {
        if (!storage || !storage->isShown(row.flag))
            continue;
        // Skips the countdown below, just as the count above left out the experience row;
        // otherwise the wrong skill would be taken for the last.
        if (row.flag == TStorage::SHOW_EXPERIENCE) {
            updateExperienceEntry(true);
            continue;
        }
        const TSkillRowValues values = skillRowValues(row.kind);
        auto* entry = new TEntry(row.kind, TEntry::NONE);
        entry->setValueString(values.valueString);
        entry->setValueStringColor(values.valueStringColor);
        entry->setProgressBarValue(values.progressBarValue);
        entry->setTooltip(values.tooltip);
        entry->setProgressBarColor(values.progressBarColor);
        entry->setIconSource(getSkillIconSource(row.kind));
        entry->setIconTooltip(TEntry::getSkillCaption(row.kind));
        // rowsToCreate counts down to 1 at the last skill. With an even count m_hasRemaining is
        // false and that one joins the list as well.
        if (m_hasRemaining && rowsToCreate == 1)
            m_remainingEntry = entry;
        else
            m_skillList.append(entry);
        --rowsToCreate;
    }
    // Must come before the deletes: bindings drop the old pointers while handling this signal.
    emit skillsChanged();
    qDeleteAll(oldList);
    delete oldRemaining;
}

// Keeps the entry objects and only renews their values, so QML does not have to build its rows
// again on every change. Colour of the bar, icon and caption stay as rebuildSkillRows set them.
void TStatusBarController::onPlayerDataChanged()
{
    emit hitpiontManaValuesChanged();
    const auto storage = statusbarStorage();
    if (m_session && storage && storage->isShown(TStorage::SHOW_EXPERIENCE))
        updateExperienceEntry(false);
    // A copy, so that adding the remaining entry for the loop does not change the list QML sees.
    QList<QObject*> entries = m_skillList;
    if (m_hasRemaining && m_remainingEntry)
        entries.append(m_remainingEntry);
    for (QObject* object : entries) {
        // The plain cast holds because rebuildSkillRows puts nothing but TEntry objects into the
        // list.
        auto* entry = static_cast<TEntry*>(object);
        const TSkillRowValues values = skillRowValues(entry->getEntryKind());
        entry->setValueString(values.valueString);
        entry->setProgressBarValue(values.progressBarValue);
        entry->setTooltip(values.tooltip);
        entry->setValueStringColor(values.valueStringColor);
    }
    emit skillsChanged();
    if (const auto data = playerData()) {
        // The third of the mana-shield values the server sends: whether the bar shows the shield.
        const bool show = data->isBasicDataFlag7Set();
        if (show != m_showManaShield) {
            m_showManaShield = show;
            emit showManaShieldChanged();
        }
    }
}

// A bar already at the top goes to Invalid and back to Top, with two anchor signals, while the
// style signals only if it differs. Called with Invalid, it stops after the first step and the bar
// stays unloaded.
void TStatusBarController::applyPlacement(DialogAnchor anchor, DialogStyle style)
{
    // Through Invalid first, so that QML unloads the bar and loads it anew in its place.
    if (m_dialogAnchor != Invalid) {
        m_dialogAnchor = Invalid;
        emit dialogAnchorChanged();
    }
    if (m_dialogAnchor != anchor) {
        m_dialogAnchor = anchor;
        emit dialogAnchorChanged();
    }
    if (m_dialogStyle != style) {
        m_dialogStyle = style;
        emit dialogStyleChanged();
    }
}

// Only applies what is stored. It does not write a default place back as onConfigurationChanged
// does, and without storage the bar stays as it is.
void TStatusBarController::applyStoredPlacement()
{
    const auto storage = statusbarStorage();
    if (!storage)
        return;
    applyPlacement(anchorOf(storage->getPosition()), styleOf(storage->getStyle()));
}

void TStatusBarController::onConfigurationChanged()
{
    rebuildSkillRows();
    const auto storage = statusbarStorage();
    if (!m_session || !storage)
        return;
    DialogAnchor anchor = anchorOf(storage->getPosition());
    // The emit comes back into this slot through the manager, now with the top stored, and that
    // run places the bar. Going on afterwards would apply the local anchor, still Invalid, and
    // unload it again. With the option off, Invalid is applied and the bar stays away.
    if (anchor == Invalid && m_clientOptions->getBoolOption(config::EClientOption::StatusBarEnabled)) {
        // The bar is switched on for the account, so a character without a place for it gets the top.
        storage->setPosition(TStorage::POSITION_TOP);
        emit storage->configurationChangedFromUserInput();
        return;
    }
    applyPlacement(anchor, styleOf(storage->getStyle()));
}

// Null is allowed and detaches the bar. Calling it again with another session is fine too, since
// the old connections are dropped before the member is replaced.
void TStatusBarController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The panel first, so that the states it changes on the way still reach QML through the old connections.
    m_statusPanel->setGameSession(session);
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    if (m_session) {
        m_sessionConnections.addConnection(
            connect(m_statusPanel.get(), &TPlayerInventoryAndStatusController::playerStatesChanged, this,
                &TStatusBarController::playerStatesChanged));
        if (const auto data = playerData()) {
            m_sessionConnections.addConnection(connect(
                data.get(), &game::TPlayerData::playerDataChanged, this, &TStatusBarController::onPlayerDataChanged));
        }
        if (const auto manager = m_session->getCharacterConfigurationManager()) {
            // The manager passes on the settings' changes except those of a load taking back the defaults:
            // a place written back in the middle of that would be overwritten and never saved.
            m_sessionConnections.addConnection(
                connect(manager.get(), &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
                    &TStatusBarController::onConfigurationChanged));
            m_sessionConnections.addConnection(
                connect(manager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                    &TStatusBarController::onConfigurationChanged));
        }
    }
    // Has to follow the change of m_session, because the rows are read through it.
    rebuildSkillRows();
    if (!m_session) {
        if (m_dialogAnchor != Invalid) {
            m_dialogAnchor = Invalid;
            emit dialogAnchorChanged();
        }
        return;
    }
    applyStoredPlacement();
}

// Looks the storage up when the entry is chosen, not when the menu is built, so the change reaches
// the settings of the session current at that moment. The signal after the change is what makes
// the bar follow.
template <typename Change> void TStatusBarController::changeStoredSettings(Change change)
{
    // The session may be gone by the time the player chooses.
    const auto storage = statusbarStorage();
    if (!storage)
        return;
    change(*storage);
    emit storage->configurationChangedFromUserInput();
}

void TStatusBarController::requestContextMenu()
{
    const std::shared_ptr<TContextMenuController> menu = TContextMenuController::instance();
    const auto storage = statusbarStorage();
    if (!menu || !m_session || !storage)
        return;
    // The menu instance is shared, so entries of an earlier use have to go first.
    menu->clearEntries();
    for (const TPositionEntry& entry : positionEntries) {
        // The current position is not offered: with the top stored, left, right and bottom appear.
        // If no known position is stored, all four do.
        if (entry.position == storage->getPosition())
            continue;
        const TStorage::EPosition position = entry.position;
        connect(menu->addEntry(qtTrId(entry.text), QString()), &TContextMenuEntryItem::triggered, this,
            [this, position] { changeStoredSettings([position](TStorage& s) { s.setPosition(position); }); });
    }
    menu->addSeparator();
    for (const TStyleEntry& entry : styleEntries) {
        if (entry.style == storage->getStyle())
            continue;
        const TStorage::EStyle style = entry.style;
        connect(menu->addEntry(qtTrId(entry.text), QString()), &TContextMenuEntryItem::triggered, this,
            [this, style] { changeStoredSettings([style](TStorage& s) { s.setStyle(style); }); });
    }
    menu->addSeparator();
    for (const TShownRow& row : shownRows) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(row.menuText), QString());
        entry->setCheckable(true);
        entry->setChecked(storage->isShown(row.flag));
        const TStorage::EShownValue flag = row.flag;
        // Reads the flag again when triggered and inverts that, so the result does not depend on
        // the state the checkbox had when the menu opened.
        connect(entry, &TContextMenuEntryItem::triggered, this,
            [this, flag] { changeStoredSettings([flag](TStorage& s) { s.setShown(flag, !s.isShown(flag)); }); });
    }
    menu->addSeparator();
    // These two switches are client options, not settings of the character, so they bypass
    // changeStoredSettings. The lambdas hold their own pointer to the options.
    const std::shared_ptr<config::TClientOptions> options = m_clientOptions;
    for (const auto& [text, option] :
        { std::pair { QT_TRID_NOOP("optionsmenu_statusbar_enabled"), config::EClientOption::StatusBarEnabled },
            std::pair {
                QT_TRID_NOOP("optionsmenu_statuspanel_enabled"), config::EClientOption::StatusPanelEnabled } }) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(text), QString());
        entry->setCheckable(true);
        entry->setChecked(options->getBoolOption(option));
        // A plain copy, because C++17 does not let a lambda capture a structured binding.
        const config::EClientOption toggled = option;
        connect(entry, &TContextMenuEntryItem::triggered, this,
            [options, toggled] { options->setBoolOption(toggled, !options->getBoolOption(toggled)); });
    }
    menu->showAtCursor();
}

// Only asks for the store: the request leaves as a game action, and whoever is connected to
// publishGameAction carries it out. It needs no session here.
void TStatusBarController::onClickedOpenStoreXPBoost()
{
    // The store's second category, where the experience boosts are; everything else as a fresh record.
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 1;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

} // namespace quarn::gamewindow
