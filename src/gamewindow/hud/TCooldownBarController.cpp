/*
 * Fills the cooldown bar's two lists, spell groups and single spells, from the session's cooldown
 * storage. A storage signal only sets m_dirty; the next updateWithTimestamp collects the cooldowns
 * and rebuilds both lists. Each rebuild runs startList, addEntry per icon and writeList, in that
 * order, because startList switches to the hidden entry set and writeList shows it. Icon URLs and
 * tooltips are cached per group and per spell, and the spell cache is emptied when spell data is
 * modified.
 */
#include "gamewindow/hud/TCooldownBarController.h"

#include "game/IGameSession.h"
#include "game/RuneTable.h"
#include "game/TCooldownStorage.h"
#include "game/TSpellInfoStorage.h"
#include "gamewindow/hud/TCooldownProgressDataForQML.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

#include <QQmlEngine>
#include <QVariant>

namespace quarn::gamewindow {

TCooldownBarController::TCooldownBarController(game::TSpellInfoStorage* spellInfoStorage, QObject* bar)
    : QObject(nullptr)
    , m_spellInfoStorage(spellInfoStorage)
    , m_bar(bar)
{
    // Modified spell data may change a cooldown and so a hover text.
    if (m_spellInfoStorage)
        connect(m_spellInfoStorage, &game::TSpellInfoStorage::spellModificationsApplied, this, [this] {
            m_spellTexts.clear();
            m_dirty = true;
        });
    // A QML item gets its lists as arrays of its engine, through the item's value kept here. Written as QVariants,
    // each list would be converted into a new array and the old one read back into a QVariant: allocations, garbage
    // for the engine to collect, and a persistent value whose memory page the engine unmaps again at once (on a
    // virtual machine where unmapping is slow, the two lists of a frame took 200 to 370 us that way).
    if (QQmlEngine* engine = bar ? qmlEngine(bar) : nullptr)
        m_barValue = engine->toScriptValue(bar);
    // Must come after m_barValue is set, since writeList picks the script array or the QVariant
    // path by it.
    writeIdleGroupList();
}

// The entries go with the controller: the bar must not keep lists of them.
TCooldownBarController::~TCooldownBarController()
{
    // Writes an empty list to the bar for both properties, before the members that own the entries
    // are destroyed.
    for (TBarList* list : { &m_groupList, &m_spellList }) {
        startList(*list);
        writeList(*list);
    }
}

void TCooldownBarController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Without a storage updateWithTimestamp returns early. The bar then shows idle groups and no
    // spells, and keeps doing so if the new session is null.
    m_cooldownStorage.reset();
    writeIdleGroupList();
    startList(m_spellList);
    writeList(m_spellList);
    // Cuts the old storage's signal, so its later changes cannot mark this controller dirty for
    // the new session.
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    m_cooldownStorage = m_session->getCooldownStorage();
    if (m_cooldownStorage) {
        m_connections.addConnection(connect(m_cooldownStorage.get(),
            &game::TCooldownStorage::spellOrSpellGroupCooldownChanged, this, &TCooldownBarController::setDirty));
    }
}

void TCooldownBarController::setDirty()
{
    m_dirty = true;
}

void TCooldownBarController::updateWithTimestamp(int64_t timestamp)
{
    // A dirty mark set while there is no session or storage is kept, and takes effect on the first
    // frame that has both.
    if (!m_dirty || !m_session || !m_cooldownStorage)
        return;

    startList(m_groupList);
    m_cooldownStorage->collectSpellGroupCooldowns(timestamp, m_groupCooldowns);
    for (const game::TSpellGroupCooldownEntry& entry : m_groupCooldowns)
        addEntry(m_groupList, groupTexts(entry.group), entry.remaining, entry.total);
    writeList(m_groupList);

    startList(m_spellList);
    m_cooldownStorage->collectSpellCooldowns(timestamp, m_spellCooldowns);
    for (const game::TSpellCooldownEntry& entry : m_spellCooldowns)
        if (const TIconTexts* texts = spellTexts(entry.spellId))
            addEntry(m_spellList, *texts, entry.remaining, entry.total);
    writeList(m_spellList);

    m_dirty = false;
}

QString TCooldownBarController::spellTooltip(uint16_t spellId) const
{
    const std::optional<game::TSpellInfo> info = m_spellInfoStorage->findSpellInfo(spellId);
    return info ? spellTooltip(spellId, *info) : QString();
}

QString TCooldownBarController::spellTooltip(uint16_t spellId, const game::TSpellInfo& info) const
{
    int64_t duration = info.cooldown;
    uint16_t runeObjectTypeId = 0;
    // For a spell cast by a rune, the rune table's cooldown replaces the one in the spell
    // information.
    if (game::findRuneObjectTypeOfSpell(spellId, runeObjectTypeId))
        duration = game::buildRuneTable().at(runeObjectTypeId).cooldown;
    // One pass: a name holding "%2" must stay as it is.
    return qtTrId("spellcooldown_individual_spell").arg(info.name, QString::number(duration / 1000));
}

const TCooldownBarController::TIconTexts& TCooldownBarController::groupTexts(uint8_t group)
{
    auto found = m_groupTexts.find(group);
    if (found == m_groupTexts.end())
        found = m_groupTexts
                    .emplace(group, TIconTexts { shared::getSpellGroupIconUrl(group), ::shared::getSpellGroupDisplayName(group) })
                    .first;
    // The reference stays valid while further groups are added, because an unordered_map does not
    // move its elements when it grows.
    return found->second;
}

const TCooldownBarController::TIconTexts* TCooldownBarController::spellTexts(uint16_t spellId)
{
    auto found = m_spellTexts.find(spellId);
    if (found == m_spellTexts.end()) {
        // Stays empty for a spell that cannot be shown. The empty result is cached too, so such a
        // spell is not looked up again until the cache is cleared.
        std::optional<TIconTexts> texts;
        const std::optional<game::TSpellInfo> info = m_spellInfoStorage->findSpellInfo(spellId);
        // The whole number decides: a high byte would address a picture past the strip.
        if (info && info->iconIndex < shared::spellIcon20x20Count())
            texts = TIconTexts { shared::getImagestripUrl(QStringLiteral("spell-icons-20x20"), info->iconIndex),
                spellTooltip(spellId, *info) };
        found = m_spellTexts.emplace(spellId, std::move(texts)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void TCooldownBarController::writeIdleGroupList()
{
    startList(m_groupList);
    // Zero of 1 ms remaining marks a group as idle while keeping the total above zero.
    for (uint8_t group : game::TCooldownStorage::shownSpellGroups())
        addEntry(m_groupList, groupTexts(group), 0, 1);
    writeList(m_groupList);
}

void TCooldownBarController::startList(TBarList& list)
{
    // Flips between 0 and 1. The set shown until now stays untouched while the other one is
    // refilled from its first entry.
    list.currentSet ^= 1;
    list.filled = 0;
}

void TCooldownBarController::addEntry(TBarList& list, const TIconTexts& texts, int64_t remaining, int64_t total)
{
    // The list has outgrown its set, so both sets get one more entry: a fourth icon on sets of
    // three makes two objects, and the next rebuild finds room for four.
    if (list.filled == list.entrySets[list.currentSet].size()) {
        QJSEngine* engine = barEngine();
        for (size_t set = 0; set < list.entrySets.size(); ++set) {
            auto& entries = list.entrySets[set];
            entries.push_back(std::make_unique<TCooldownProgressDataForQML>());
            // The entries have no parent, and the engine could otherwise claim and collect objects
            // that the unique_ptr also deletes.
            QQmlEngine::setObjectOwnership(entries.back().get(), QQmlEngine::CppOwnership);
            if (engine)
                list.entryValues[set].push_back(engine->toScriptValue<QObject*>(entries.back().get()));
        }
    }
    list.entrySets[list.currentSet][list.filled++]->setValues(
        texts.sourceURL, static_cast<int>(remaining), static_cast<int>(total), texts.tooltip);
}

void TCooldownBarController::writeList(TBarList& list)
{
    if (!m_bar)
        return;
    const auto& entries = list.entrySets[list.currentSet];
    if (QJSEngine* engine = barEngine()) {
        QJSValue& array = list.arrays[list.currentSet];
        quint32& length = list.arrayLengths[list.currentSet];
        // True only before the first write of this set; afterwards the same array is used again.
        if (!array.isArray())
            array = engine->newArray();
        const auto& values = list.entryValues[list.currentSet];
        const auto filled = static_cast<quint32>(list.filled);
        // An index refers to the same entry object for good, so only positions beyond the current
        // length need writing. Going from 5 to 3 icons just cuts the length, and going back to 4
        // writes index 3 alone.
        for (; length < filled; ++length)
            array.setProperty(length, values[length]);
        if (length > filled) {
            length = filled;
            array.setProperty(QStringLiteral("length"), length);
        }
        // The two sets have separate arrays, so the bar receives a different array object than at
        // the previous write.
        m_barValue.setProperty(list.property, array);
        return;
    }
    QList<QObject*> shown;
    for (size_t index = 0; index < list.filled; ++index)
        shown.append(entries[index].get());
    m_bar->setProperty(list.property.toLatin1().constData(), QVariant::fromValue(shown));
}

QJSEngine* TCooldownBarController::barEngine() const
{
    // The QPointer turns null when the item is destroyed, so a kept script value is not used after
    // that.
    return m_bar && m_barValue.isQObject() ? qmlEngine(m_bar) : nullptr;
}

} // namespace quarn::gamewindow
