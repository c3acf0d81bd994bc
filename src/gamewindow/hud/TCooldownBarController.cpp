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

QObject* makeEntry(const QString& sourceURL, int64_t remaining, int64_t total, const QString& tooltip)
{
    // The low 32 bits, as QML's int holds them.
    auto* entry = new TCooldownProgressDataForQML(sourceURL, static_cast<int>(remaining), static_cast<int>(total), tooltip);
    // The bar holds it only as long as a list refers to it.
    QQmlEngine::setObjectOwnership(entry, QQmlEngine::JavaScriptOwnership);
    return entry;
}

} // namespace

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
    for (const game::TSpellGroupCooldownEntry& entry : m_cooldownStorage->getSpellGroupCooldowns(timestamp)) {
        const TIconTexts& texts = groupTexts(entry.group);
        groups.append(makeEntry(texts.sourceURL, entry.remaining, entry.total, texts.tooltip));
    }
    writeList(groupListProperty, groups);

    QList<QObject*> spells;
    for (const game::TSpellCooldownEntry& entry : m_cooldownStorage->getSpellCooldowns(timestamp))
        if (const TIconTexts* texts = spellTexts(entry.spellId))
            spells.append(makeEntry(texts->sourceURL, entry.remaining, entry.total, texts->tooltip));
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
    QList<QObject*> groups;
    for (uint8_t group : game::TCooldownStorage::shownSpellGroups()) {
        const TIconTexts& texts = groupTexts(group);
        groups.append(makeEntry(texts.sourceURL, 0, 1, texts.tooltip));
    }
    writeList(groupListProperty, groups);
}

void TCooldownBarController::writeList(const char* property, const QList<QObject*>& entries)
{
    if (m_bar)
        m_bar->setProperty(property, QVariant::fromValue(entries));
}

} // namespace quarn::gamewindow
