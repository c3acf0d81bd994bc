/*
 * Builds the fixed list of skill rows from one table, keeps it current and lets the player choose
 * which progress bars show. The constructor splits the rows in two: value rows, found by kind and
 * filled by the updater, and special rows, whose tooltips and store button updateSpecialRows sets.
 * Changes of player data or premium time and a tooltip about to show all end in updateEntries,
 * which does nothing while no session is bound. The set of hidden bars links the context menu with
 * the stored options: setProgressBarVisible changes it and saves, and onWidgetOptionsChanged loads
 * it back through the same method.
 */
#include "gamewindow/sidebar/TSkillsWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/records/SessionProgressStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "shared/TExperienceGainChangeTracker.h"
#include "store/TGameActionOpenStore.h"

#include <QLocale>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

using game::TSkillsWidgetEntryData;
using Row = TSkillsWidgetEntryData;

// The order has no meaning, since the array is just searched; rowTable decides the display order.
// A kind listed here also needs a NONE row in that table to get a menu entry.
constexpr game::EPlayerEntryKind progressBarKinds[] = { game::PLAYER_ENTRY_LEVEL, game::PLAYER_ENTRY_MAGIC_LEVEL,
    game::PLAYER_ENTRY_SHIELDING, game::PLAYER_ENTRY_DISTANCE_FIGHTING, game::PLAYER_ENTRY_CLUB_FIGHTING,
    game::PLAYER_ENTRY_SWORD_FIGHTING, game::PLAYER_ENTRY_AXE_FIGHTING, game::PLAYER_ENTRY_FIST_FIGHTING,
    game::PLAYER_ENTRY_FISHING, game::PLAYER_ENTRY_STAMINA, game::PLAYER_ENTRY_OFFLINE_TRAINING };

bool hasProgressBar(game::EPlayerEntryKind kind)
{
    return std::find(std::begin(progressBarKinds), std::end(progressBarKinds), kind) != std::end(progressBarKinds);
}

// The caption rows of the combat chances, each with the tooltip that names its pair's values.
struct TCaptionTooltip {
    game::EPlayerEntryKind kind;
    // An identifier, not a text: QT_TRID_NOOP marks it for the translation tools, and
    // updateSpecialRows translates it with qtTrId at each refresh.
    const char* tooltipId;
};
// Keyed by the first value of each pair; the second is taken as the next enumerator, so it has no
// column.
constexpr TCaptionTooltip captionTooltips[] = {
    { game::PLAYER_ENTRY_CRITICAL_HIT_CHANCE, QT_TRID_NOOP("crit_damage_tooltip") },
    { game::PLAYER_ENTRY_LIFE_LEECH_CHANCE, QT_TRID_NOOP("life_leech_tooltip") },
    { game::PLAYER_ENTRY_MANA_LEECH_CHANCE, QT_TRID_NOOP("mana_leech_tooltip") },
};

QString wholeNumber(double value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value, 'f', 0);
}

} // namespace

const QUrl TSkillsWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/skillswidget.qml"));

// The table is built on the first call and shared by later ones. A kind may have one NONE row at
// most, because m_valueRows is keyed by kind and a second would displace the first. Special rows
// may repeat a kind, as the boost button does with the experience gain. Separators and spaces
// carry kind 0 as a filler.
const std::vector<TSkillsWidgetController::TRow>& TSkillsWidgetController::rowTable()
{
    using namespace game;
    static const std::vector<TRow> rows {
        { PLAYER_ENTRY_LEVEL, Row::NONE },
        { PLAYER_ENTRY_EXPERIENCE, Row::NONE },
        { PLAYER_ENTRY_EXPERIENCE_GAIN, Row::NONE },
        { PLAYER_ENTRY_EXPERIENCE_GAIN, Row::XP_BOOST_BUTTON },
        { PLAYER_ENTRY_HIT_POINTS, Row::NONE },
        { PLAYER_ENTRY_MANA, Row::NONE },
        { PLAYER_ENTRY_SOUL_POINTS, Row::NONE },
        { PLAYER_ENTRY_CAPACITY, Row::NONE },
        { PLAYER_ENTRY_SPEED, Row::NONE },
        { PLAYER_ENTRY_FOOD, Row::NONE },
        { PLAYER_ENTRY_STAMINA, Row::NONE },
        { PLAYER_ENTRY_DAILY_REMAINING_TOURNAMENT_PLAYTIME, Row::NONE },
        { PLAYER_ENTRY_ENTIRE_REMAINING_TOURNAMENT_PLAYTIME, Row::NONE },
        { PLAYER_ENTRY_OFFLINE_TRAINING, Row::NONE },
        { EPlayerEntryKind(0), Row::SEPARATOR },
        { PLAYER_ENTRY_MAGIC_LEVEL, Row::NONE },
        { PLAYER_ENTRY_FIST_FIGHTING, Row::NONE },
        { PLAYER_ENTRY_CLUB_FIGHTING, Row::NONE },
        { PLAYER_ENTRY_SWORD_FIGHTING, Row::NONE },
        { PLAYER_ENTRY_AXE_FIGHTING, Row::NONE },
        { PLAYER_ENTRY_DISTANCE_FIGHTING, Row::NONE },
        { PLAYER_ENTRY_SHIELDING, Row::NONE },
        { PLAYER_ENTRY_FISHING, Row::NONE },
        { EPlayerEntryKind(0), Row::SEPARATOR },
        { PLAYER_ENTRY_CRITICAL_HIT_CHANCE, Row::CAPTION },
        { PLAYER_ENTRY_CRITICAL_HIT_CHANCE, Row::NONE },
        { PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE, Row::NONE },
        { PLAYER_ENTRY_LIFE_LEECH_CHANCE, Row::CAPTION },
        { PLAYER_ENTRY_LIFE_LEECH_CHANCE, Row::NONE },
        { PLAYER_ENTRY_LIFE_LEECH_AMOUNT, Row::NONE },
        { PLAYER_ENTRY_MANA_LEECH_CHANCE, Row::CAPTION },
        { PLAYER_ENTRY_MANA_LEECH_CHANCE, Row::NONE },
        { PLAYER_ENTRY_MANA_LEECH_AMOUNT, Row::NONE },
        { EPlayerEntryKind(0), Row::BIGGER_SPACE },
        { PLAYER_ENTRY_ONSLAUGHT, Row::NONE },
        { PLAYER_ENTRY_RUSE, Row::NONE },
        { PLAYER_ENTRY_MOMENTUM, Row::NONE },
    };
    return rows;
}

// The rows are made before the item is looked at, so valueRow and the model work even when there
// is no item.
TSkillsWidgetController::TSkillsWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_updater(std::make_shared<shared::TExperienceGainChangeTracker>())
{
    for (const TRow& row : rowTable()) {
        auto entry = std::make_shared<TSkillsWidgetEntryData>(row.kind, row.separator);
        // m_rows owns the entries and is not changed after this loop; the model gets bare pointers
        // to the same objects.
        m_rows.push_back(entry);
        m_skillsModel.append(entry.get());
        if (row.separator != Row::NONE) {
            // Special rows stay out of m_valueRows, so a lookup of PLAYER_ENTRY_EXPERIENCE_GAIN
            // finds the figure and not the boost button of the same kind.
            m_specialRows.push_back(entry);
            continue;
        }
        // The hidden set is still empty here, so each value row starts enabled; the stored choice
        // arrives with the session's options.
        entry->setProgressBarEnabled(m_hiddenProgressBars.count(row.kind) == 0);
        m_valueRows[row.kind] = entry;
    }
    emit skillsModelChanged();
    QQuickItem* item = widgetQuickItem();
    if (!item)
        return;
    item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // These signals belong to the QML item and are known at run time, hence the string form of
    // connect. A misspelt name gives a runtime warning, not a build error.
    m_connections.addConnection(connect(item, SIGNAL(requestContextMenu()), this, SLOT(onRequestContextMenu())));
    m_connections.addConnection(connect(item, SIGNAL(beforeTooltipShow()), this, SLOT(onBeforeTooltipShow())));
    m_connections.addConnection(
        connect(item, SIGNAL(openStoreWithXpBoost()), this, SLOT(onStoreXpBoostButtonClicked())));
}

// The members are destroyed after this body, so the model is emptied and the change announced
// while the rows still exist. A view bound to the model would otherwise be left with pointers to
// deleted rows.
TSkillsWidgetController::~TSkillsWidgetController()
{
    m_connections.disconnectAll();
    m_premiumConnections.disconnectAll();
    m_skillsModel.clear();
    emit skillsModelChanged();
}

game::TSkillsWidgetEntryData* TSkillsWidgetController::valueRow(game::EPlayerEntryKind kind) const
{
    const auto row = m_valueRows.find(kind);
    return row != m_valueRows.end() ? row->second.get() : nullptr;
}

void TSkillsWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The providers are cleared before the switch, so the updater holds nothing of the former
    // character while the new session is adopted. Without a new session they stay null.
    m_updater.setPlayerDataProvider(nullptr);
    m_updater.setExperiencePerHourProvider(nullptr);
    adoptGameSession(std::move(pGameSession));
    if (gameSession()) {
        const auto playerData = gameSession()->getPlayerData();
        m_updater.setPlayerDataProvider(playerData);
        if (const auto progress = progressStorage())
            m_updater.setExperiencePerHourProvider(progress->getExperienceTracker());
        if (playerData)
            sessionConnections().addConnection(connect(playerData.get(), &game::TPlayerData::playerDataChanged, this,
                &TSkillsWidgetController::onPlayerDataChanged));
        if (sidebarOptions())
            sessionConnections().addConnection(
                connect(sidebarOptions().get(), &config::TSidebarOptions::skillsWidgetOptionsChanged, this,
                    &TSkillsWidgetController::onWidgetOptionsChanged));
        // Applies the stored height and bars before the refresh below; it returns at once when
        // there are no options.
        onWidgetOptionsChanged();
    }
    // Also runs without a session: isTournamentWorld is then false, so the stamina row shows again
    // after a tournament character.
    applyTournamentVisibility();
    updateEntries();
}

// Null is allowed: the old connection goes, the updater loses its provider, and the rows are not
// refreshed until the next trigger.
void TSkillsWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    m_premiumConnections.disconnectAll();
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    m_updater.setPremiumStatusProvider(m_premiumTimeStorage);
    if (!m_premiumTimeStorage)
        return;
    m_premiumConnections.addConnection(connect(m_premiumTimeStorage.get(),
        &game::TPremiumTimeStorage::premiumTimeChanged, this, &TSkillsWidgetController::updateEntries));
    updateEntries();
}

std::shared_ptr<cyclopedia::TProgressStorage> TSkillsWidgetController::progressStorage() const
{
    return gameSession() ? progressStorageOf(*gameSession()) : nullptr;
}

bool TSkillsWidgetController::isTournamentWorld() const
{
    return gameSession() && gameSession()->getWorldTournamentType() != game::EWorldTournamentType::NoTournamentWorld;
}

// Stamina and the two tournament playtimes exclude each other. The lookups are not checked for
// null, so all three kinds must keep a NONE row in rowTable.
void TSkillsWidgetController::applyTournamentVisibility()
{
    const bool tournament = isTournamentWorld();
    valueRow(game::PLAYER_ENTRY_STAMINA)->setEntryVisible(!tournament);
    valueRow(game::PLAYER_ENTRY_DAILY_REMAINING_TOURNAMENT_PLAYTIME)->setEntryVisible(tournament);
    valueRow(game::PLAYER_ENTRY_ENTIRE_REMAINING_TOURNAMENT_PLAYTIME)->setEntryVisible(tournament);
}

void TSkillsWidgetController::updateEntries()
{
    if (!gameSession())
        return;
    // The current speed comes from the creature, so it is copied into the player data before the
    // updater fills the rows. Without a creature the player data keeps the speed it had.
    if (const auto playerData = gameSession()->getPlayerData())
        if (const auto creature = gameSession()->getPlayerCreature().lock())
            playerData->setSpeed(creature->getSpeed());
    for (const auto& [kind, row] : m_valueRows)
        m_updater.updateEntry(*row);
    updateSpecialRows();
}

// Needs a bound session, which its caller updateEntries has checked. Separators and spaces pass
// through with an empty tooltip and no button.
void TSkillsWidgetController::updateSpecialRows()
{
    const auto playerData = gameSession()->getPlayerData();
    for (const auto& row : m_specialRows) {
        QString tooltip;
        bool showButton = false;
        if (row->getSeparatorType() == Row::XP_BOOST_BUTTON) {
            showButton = playerData && playerData->isExperienceBoostFlagSet();
        } else if (row->getSeparatorType() == Row::CAPTION) {
            const auto caption = std::find_if(std::begin(captionTooltips), std::end(captionTooltips),
                [&](const TCaptionTooltip& entry) { return entry.kind == row->getEntryKind(); });
            // Skips the setters at the end of the loop, so the row keeps its earlier tooltip
            // instead of getting an empty one.
            if (!playerData || caption == std::end(captionTooltips))
                continue;
            try {
                // Relies on the enumeration placing each pair's second value directly after its
                // chance. An enumerator inserted between the two would put a wrong figure into the
                // tooltip without any error.
                const auto second = static_cast<game::EPlayerEntryKind>(caption->kind + 1);
                // Both values go into one arg call, which fills the two placeholders in a single
                // pass.
                tooltip = qtTrId(caption->tooltipId)
                              .arg(wholeNumber(playerData->getSkill(caption->kind).value),
                                  wholeNumber(playerData->getSkill(second).value));
            } catch (const std::out_of_range&) {
                // No record of the pair yet: the tooltip stays as it was.
                continue;
            }
        }
        row->setTooltip(tooltip);
        row->setShowButton(showButton);
    }
}

// Changes the row, then the hidden set, then saves, so the stored record already holds the new
// choice. Showing a bar that is not hidden, or hiding one twice, leaves the set as it is but still
// saves. A kind without a value row is recorded all the same.
void TSkillsWidgetController::setProgressBarVisible(game::EPlayerEntryKind kind, bool visible)
{
    std::set<int> hidden = m_hiddenProgressBars;
    if (Row* row = valueRow(kind))
        row->setProgressBarEnabled(visible);
    if (visible)
        hidden.erase(kind);
    else
        hidden.insert(kind);
    m_hiddenProgressBars = hidden;
    saveWidgetOptions();
}

// Saves once per bar, so eleven times in all. Stamina is included even on a tournament world,
// where the menu does not list it.
void TSkillsWidgetController::setAllProgressBarsVisible(bool visible)
{
    for (const TRow& row : rowTable())
        if (row.separator == Row::NONE && hasProgressBar(row.kind))
            setProgressBarVisible(row.kind, visible);
}

void TSkillsWidgetController::onPlayerDataChanged()
{
    updateEntries();
}

// The caption tooltips are finished texts with the numbers already in them, so they are rebuilt
// right before one is shown.
void TSkillsWidgetController::onBeforeTooltipShow()
{
    updateEntries();
}

void TSkillsWidgetController::onRequestContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    // The menu is one shared instance, so entries from its previous use have to go first.
    menu->clearEntries();
    connect(menu->addEntry(qtTrId("rest_exp_counter"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
        if (const auto progress = progressStorage())
            progress->resetExperienceData();
    });
    menu->addSeparator();
    const bool tournament = isTournamentWorld();
    bool allShown = true;
    for (const TRow& row : rowTable()) {
        if (row.separator != Row::NONE || !hasProgressBar(row.kind))
            continue;
        // The stamina row is hidden on these worlds, so its bar gets no entry and does not count
        // towards the state of the last entry.
        if (row.kind == game::PLAYER_ENTRY_STAMINA && tournament)
            continue;
        // The lookup cannot fail: the loop lets through NONE rows alone, and the constructor
        // registered each of those.
        const bool shown = valueRow(row.kind)->isProgressBarVisible();
        allShown = allShown && shown;
        TContextMenuEntryItem* entry = menu->addEntry(Row::getSkillCaption(row.kind), QString());
        entry->setCheckable(true);
        // The state is set before the toggled signal is connected, so filling the menu does not
        // reach setProgressBarVisible and save.
        entry->setChecked(shown);
        const game::EPlayerEntryKind kind = row.kind;
        connect(entry, &TContextMenuEntryItem::toggled, this,
            [this, kind](bool checked) { setProgressBarVisible(kind, checked); });
    }
    menu->addSeparator();
    TContextMenuEntryItem* all = menu->addEntry(qtTrId("show_all_skill_bars"), QString());
    all->setCheckable(true);
    // Ticked when all the listed bars show; with ten of eleven shown it starts unticked, and
    // ticking it shows the last one too. Unticking hides them all.
    all->setChecked(allShown);
    connect(all, &TContextMenuEntryItem::toggled, this, &TSkillsWidgetController::setAllProgressBarsVisible);
    menu->showAtCursor();
}

// Does not open the store itself: it emits the action and leaves the rest to whoever is connected
// to publishGameAction.
void TSkillsWidgetController::onStoreXpBoostButtonClicked()
{
    // The store's second category, where the experience boosts are.
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 1;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

// Writes the whole record each time, so a change of height, maximised state or one bar stores all
// three. Without sidebar options nothing is kept.
void TSkillsWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    config::TSkillsWidgetSettings settings;
    settings.base = { maximizedContentHeight(), isMaximized() };
    settings.invisibleProgressBars = m_hiddenProgressBars;
    sidebarOptions()->setSkillsWidgetOptions(settings);
}

void TSkillsWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TSkillsWidgetSettings settings = sidebarOptions()->skillsWidgetOptions();
    // Has to come before the loop: each setProgressBarVisible call saves the whole set, and with
    // the loaded set in place those saves write back what was just read. Starting from the old
    // set, the first saves would store a mixture of both.
    m_hiddenProgressBars = settings.invisibleProgressBars;
    setInitialContentHeightAndMaximized(settings.base.contentHeight, settings.base.contentMaximized);
    for (const TRow& row : rowTable())
        if (row.separator == Row::NONE && hasProgressBar(row.kind))
            setProgressBarVisible(row.kind, settings.invisibleProgressBars.count(row.kind) == 0);
}

} // namespace quarn::gamewindow
