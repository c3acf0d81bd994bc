/*
 * Shows the spell list through a filtering proxy and keeps the proxy's switches in step with the
 * character's sidebar options. A menu entry changes a flag in the proxy, whose configChanged
 * signal leads to saveWidgetOptions; in the other direction, onWidgetOptionsChanged puts a stored
 * record into the proxy flag by flag. Both directions walk the same table of record members, so
 * its order has to match the proxy's flags. Without sidebar options the switches still work but
 * are not stored.
 */
#include "gamewindow/sidebar/TSpellListWidgetController.h"

#include "config/TSidebarOptions.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"

#include <QQuickItem>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace quarn::gamewindow {

namespace {

using Proxy = TSpellListDataModelSortFilterProxy;

// The record's twelve switches, in the proxy's flag order.
bool config::TSpellListSettings::*const recordFlags[Proxy::FlagCount] = {
    &config::TSpellListSettings::showOnlyCurrentVocation,
    &config::TSpellListSettings::showOnlyCurrentLevel,
    &config::TSpellListSettings::showUnknownSpells,
    &config::TSpellListSettings::showDruidSpells,
    &config::TSpellListSettings::showKnightSpells,
    &config::TSpellListSettings::showPaladinSpells,
    &config::TSpellListSettings::showSorcererSpells,
    &config::TSpellListSettings::showAttackSpellGroup,
    &config::TSpellListSettings::showHealingSpellGroup,
    &config::TSpellListSettings::showSupportSpellGroup,
    &config::TSpellListSettings::showPremiumOnlySpells,
    &config::TSpellListSettings::showFreeSpells,
};

} // namespace

const QUrl TSpellListWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/spelllistwidget.qml"));

// The save is connected here once and not per session; saveWidgetOptions itself checks whether
// there are options to write to.
TSpellListWidgetController::TSpellListWidgetController(
    const game::TSpellInfoStorage* spells, QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_proxy(spells)
{
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    m_connections.addConnection(
        connect(&m_proxy, &Proxy::configChanged, this, &TSpellListWidgetController::saveWidgetOptions));
}

void TSpellListWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Passes a copy of the pointer, because the proxy still needs the session at the end, where it
    // is moved.
    adoptGameSession(pGameSession);
    if (sidebarOptions()) {
        sessionConnections().addConnection(
            connect(sidebarOptions().get(), &config::TSidebarOptions::spellListWidgetOptionsChanged, this,
                &TSpellListWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
    // Comes after the stored switches, so the proxy already has this character's filters when it
    // gets the data. A null session is handed on as well.
    m_proxy.setPlayerData(std::move(pGameSession));
}

// Hands out a pointer to a member, so it is valid as long as this controller lives and stays the
// same across sessions.
QVariant TSpellListWidgetController::spellListModel()
{
    return QVariant::fromValue<QObject*>(&m_proxy);
}

void TSpellListWidgetController::onShowContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    menu->clearEntries();
    // The entry gets its state before toggled is connected, so building the menu changes no flag
    // and triggers no save.
    const auto addSwitch = [&](const char* captionId, bool checked, std::function<void(bool)> onToggled) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(captionId), QString());
        entry->setCheckable(true);
        entry->setChecked(checked);
        connect(entry, &TContextMenuEntryItem::toggled, this, std::move(onToggled));
    };
    // The inner handler runs after this method has returned, so it captures the flag by value.
    const auto addFlag = [&](const char* captionId, Proxy::EFlag flag) {
        addSwitch(captionId, m_proxy.flag(flag), [this, flag](bool checked) { m_proxy.setFlag(flag, checked); });
    };
    // Switches every flag of a group on, one by one, as if each had been ticked.
    const auto addAll = [&](const char* captionId, std::initializer_list<Proxy::EFlag> flags) {
        // The list's backing array ends with the addAll call, while the handler runs later; the
        // vector gives the handler a copy of its own.
        const std::vector<Proxy::EFlag> members(flags);
        // With druid, knight and paladin on and sorcerer off, the entry starts unticked, and
        // ticking it sets all four. Unticking it switches all four off. The state is taken once,
        // when the menu is built.
        const bool allOn
            = std::all_of(members.begin(), members.end(), [this](Proxy::EFlag f) { return m_proxy.flag(f); });
        addSwitch(captionId, allOn, [this, members](bool checked) {
            for (Proxy::EFlag flag : members)
                m_proxy.setFlag(flag, checked);
        });
    };

    addFlag(QT_TRID_NOOP("spelllist_only_current_vocation"), Proxy::OnlyCurrentVocation);
    addFlag(QT_TRID_NOOP("spelllist_only_current_level"), Proxy::OnlyCurrentLevel);
    // The caption says the opposite of the flag, so the value is negated both ways:
    // ShowUnknownSpells on gives an unticked entry, and ticking it sets the flag to false.
    addSwitch(QT_TRID_NOOP("spelllist_show_only_known_spells"), !m_proxy.flag(Proxy::ShowUnknownSpells),
        [this](bool checked) { m_proxy.setFlag(Proxy::ShowUnknownSpells, !checked); });
    menu->addSeparator();
    addFlag(QT_TRID_NOOP("druid"), Proxy::ShowDruidSpells);
    addFlag(QT_TRID_NOOP("knight"), Proxy::ShowKnightSpells);
    addFlag(QT_TRID_NOOP("paladin"), Proxy::ShowPaladinSpells);
    addFlag(QT_TRID_NOOP("sorcerer"), Proxy::ShowSorcererSpells);
    addAll(QT_TRID_NOOP("spelllist_all_vocations"),
        { Proxy::ShowDruidSpells, Proxy::ShowKnightSpells, Proxy::ShowPaladinSpells, Proxy::ShowSorcererSpells });
    menu->addSeparator();
    addFlag(QT_TRID_NOOP("spell_attack"), Proxy::ShowAttackGroup);
    addFlag(QT_TRID_NOOP("spell_healing"), Proxy::ShowHealingGroup);
    addFlag(QT_TRID_NOOP("spell_support"), Proxy::ShowSupportGroup);
    addAll(QT_TRID_NOOP("spelllist_all_spell_groups"),
        { Proxy::ShowAttackGroup, Proxy::ShowHealingGroup, Proxy::ShowSupportGroup });
    menu->addSeparator();
    addFlag(QT_TRID_NOOP("spelllist_premium_only"), Proxy::ShowPremiumSpells);
    addFlag(QT_TRID_NOOP("spelllist_free_account"), Proxy::ShowFreeSpells);
    menu->showAtCursor();
}

// Also runs for each flag that reports a change, so it collects the complete record from the proxy
// and the widget instead of patching the stored one.
void TSpellListWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    config::TSpellListSettings record;
    record.base = { maximizedContentHeight(), isMaximized() };
    // The flag number is the index into recordFlags. A new proxy flag needs its member there at
    // the same position: a missing entry would be a null member pointer, and a swapped one would
    // store the value under another switch.
    for (int flag = 0; flag < Proxy::FlagCount; ++flag)
        record.*recordFlags[flag] = m_proxy.flag(static_cast<Proxy::EFlag>(flag));
    sidebarOptions()->setSpellListWidgetOptions(record);
}

void TSpellListWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    // A copy: applying a flag saves at once and rewrites the stored record on the way.
    const config::TSpellListSettings stored = sidebarOptions()->spellListWidgetOptions();
    // Done before the flags, because a save triggered by a flag also writes the height and
    // maximised state that the widget has at that moment.
    setInitialContentHeightAndMaximized(stored.base.contentHeight, stored.base.contentMaximized);
    for (int flag = 0; flag < Proxy::FlagCount; ++flag)
        m_proxy.setFlag(static_cast<Proxy::EFlag>(flag), stored.*recordFlags[flag]);
}

} // namespace quarn::gamewindow
