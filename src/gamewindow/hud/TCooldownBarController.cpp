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

namespace {

const char* const groupListProperty = "spellGroupCooldowns";
const char* const spellListProperty = "spellCooldowns";

QObject* makeEntry(QString sourceURL, int64_t remaining, int64_t total, QString tooltip)
{
    // The low 32 bits, as QML's int holds them.
    auto* entry = new TCooldownProgressDataForQML(
        std::move(sourceURL), static_cast<int>(remaining), static_cast<int>(total), std::move(tooltip));
    // The bar holds it only as long as a list refers to it.
    QQmlEngine::setObjectOwnership(entry, QQmlEngine::JavaScriptOwnership);
    return entry;
}

QObject* makeGroupEntry(uint8_t group, int64_t remaining, int64_t total)
{
    return makeEntry(shared::getSpellGroupIconUrl(group), remaining, total, ::shared::getSpellGroupDisplayName(group));
}

} // namespace

TCooldownBarController::TCooldownBarController(game::TSpellInfoStorage* spellInfoStorage, QObject* bar)
    : QObject(nullptr)
    , m_spellInfoStorage(spellInfoStorage)
    , m_bar(bar)
{
    writeIdleGroupList();
}

TCooldownBarController::~TCooldownBarController() = default;

void TCooldownBarController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_cooldownStorage.reset();
    writeIdleGroupList();
    writeList(spellListProperty, {});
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

    QList<QObject*> groups;
    for (const game::TSpellGroupCooldownEntry& entry : m_cooldownStorage->getSpellGroupCooldowns(timestamp))
        groups.append(makeGroupEntry(entry.group, entry.remaining, entry.total));
    writeList(groupListProperty, groups);

    QList<QObject*> spells;
    const int stripSize = shared::spellIcon20x20Count();
    for (const game::TSpellCooldownEntry& entry : m_cooldownStorage->getSpellCooldowns(timestamp)) {
        const std::optional<game::TSpellInfo> info = m_spellInfoStorage->findSpellInfo(entry.spellId);
        if (!info)
            continue;
        // The whole number decides: a high byte would address a picture past the strip.
        if (info->iconIndex >= stripSize)
            continue;
        spells.append(makeEntry(shared::getImagestripUrl(QStringLiteral("spell-icons-20x20"), info->iconIndex),
            entry.remaining, entry.total, spellTooltip(entry.spellId, *info)));
    }
    writeList(spellListProperty, spells);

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

void TCooldownBarController::writeIdleGroupList()
{
    QList<QObject*> groups;
    for (uint8_t group : game::TCooldownStorage::shownSpellGroups())
        groups.append(makeGroupEntry(group, 0, 1));
    writeList(groupListProperty, groups);
}

void TCooldownBarController::writeList(const char* property, const QList<QObject*>& entries)
{
    if (m_bar)
        m_bar->setProperty(property, QVariant::fromValue(entries));
}

} // namespace quarn::gamewindow
