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
    // Writing a list into a "var" property makes the QML engine hold the old list for a moment in a persistent
    // value, and the engine unmaps the memory page of such values again as soon as its last value is freed. A value
    // held here keeps that page, which spares every write of a list the unmapping: measured, two writes took 200 to
    // 370 us without it and 10 to 17 us with it, on a virtual machine where unmapping is slow.
    if (QQmlEngine* engine = bar ? qmlEngine(bar) : nullptr)
        m_persistentPlace = engine->newObject();
    writeIdleGroupList();
}

// The entries go with the controller: the bar must not keep lists of them.
TCooldownBarController::~TCooldownBarController()
{
    for (TBarList* list : { &m_groupList, &m_spellList }) {
        startList(*list);
        writeList(*list);
    }
}

void TCooldownBarController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_cooldownStorage.reset();
    writeIdleGroupList();
    startList(m_spellList);
    writeList(m_spellList);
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
    return found->second;
}

const TCooldownBarController::TIconTexts* TCooldownBarController::spellTexts(uint16_t spellId)
{
    auto found = m_spellTexts.find(spellId);
    if (found == m_spellTexts.end()) {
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
    for (uint8_t group : game::TCooldownStorage::shownSpellGroups())
        addEntry(m_groupList, groupTexts(group), 0, 1);
    writeList(m_groupList);
}

void TCooldownBarController::startList(TBarList& list)
{
    list.currentSet ^= 1;
    list.filled = 0;
}

void TCooldownBarController::addEntry(TBarList& list, const TIconTexts& texts, int64_t remaining, int64_t total)
{
    auto& entrySet = list.entrySets[list.currentSet];
    const auto index = static_cast<size_t>(list.filled);
    if (index == entrySet.size()) {
        entrySet.push_back(std::make_unique<TCooldownProgressDataForQML>());
        QQmlEngine::setObjectOwnership(entrySet.back().get(), QQmlEngine::CppOwnership);
    }
    TCooldownProgressDataForQML& entry = *entrySet[index];
    entry.setValues(texts.sourceURL, static_cast<int>(remaining), static_cast<int>(total), texts.tooltip);
    if (list.filled < list.entries.size())
        list.entries[list.filled] = &entry;
    else
        list.entries.append(&entry);
    ++list.filled;
}

void TCooldownBarController::writeList(TBarList& list)
{
    if (list.filled < list.entries.size())
        list.entries.erase(list.entries.begin() + list.filled, list.entries.end());
    if (m_bar)
        m_bar->setProperty(list.property, QVariant::fromValue(list.entries));
}

} // namespace quarn::gamewindow
