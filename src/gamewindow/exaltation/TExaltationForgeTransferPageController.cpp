/*
 * Runs the transfer tab in two steps: the player picks a source object whose tier is to be moved,
 * then a target that receives it. onTransferGroupsChanged lists the sources of the storage's
 * groups, sourceSelected narrows the targets to the groups containing that source, and
 * requestTransfer publishes the pair. Sources and targets have separate models and separate
 * counts. A new source invalidates the chosen target, and new groups invalidate both.
 */
#include "gamewindow/exaltation/TExaltationForgeTransferPageController.h"

#include "appearances/TAppearancesManager.h"
#include "container/TObjectCountStorage.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionExaltationForgeTransfer.h"
#include "game/IGameSession.h"

#include <algorithm>

namespace quarn::gamewindow {

// Two count storages, unlike a single shared one, let fillTargets replace the target counts on
// each new source without disturbing those of the source list.
TExaltationForgeTransferPageController::TExaltationForgeTransferPageController(
    std::shared_ptr<config::TClientOptions> options)
    : m_sourceObjects(options)
    , m_sourceCounts(std::make_shared<container::TObjectCountStorage>())
    , m_targetObjects(options)
    , m_targetCounts(std::make_shared<container::TObjectCountStorage>())
{
}

TExaltationForgeTransferPageController::~TExaltationForgeTransferPageController() = default;

void TExaltationForgeTransferPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Disconnecting and detaching come before the new session is used, so neither the old storage
    // nor the old price and appearance data stays tied to the page.
    m_connections.disconnectAll();
    m_session = std::move(session);
    m_storage.reset();
    m_sourceObjects.detach();
    m_targetObjects.detach();
    reset();
    if (m_session) {
        m_storage = m_session->getExaltationStorage();
        if (m_storage)
            m_connections.addConnection(connect(m_storage.get(), &exaltation::TExaltationStorage::transferGroupsChanged,
                this, &TExaltationForgeTransferPageController::onTransferGroupsChanged));
        m_sourceObjects.attach(m_session->getItemPriceStorage(), m_sourceCounts, m_session->getAppearancesManager());
        m_targetObjects.attach(m_session->getItemPriceStorage(), m_targetCounts, m_session->getAppearancesManager());
    }
    // Loads what the new storage already contains; with a null session it merely resets the page.
    onTransferGroupsChanged();
}

quint8 TExaltationForgeTransferPageController::dustCostForTransfer() const
{
    return m_storage ? m_storage->transferDustCost() : 255;
}

QVariant TExaltationForgeTransferPageController::sourceObjectsModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_sourceObjects));
}

QVariant TExaltationForgeTransferPageController::targetObjectsModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_targetObjects));
}

quint64 TExaltationForgeTransferPageController::transferGoldCost() const
{
    if (!m_storage || !m_session)
        return 0;
    // The source alone decides the price, through its classification and tier, so choosing a
    // target does not change it. Classification 0 costs 0.
    const uint8_t classification
        = upgradeClassificationOf(m_session->getAppearancesManager().get(), m_sourceObjectTypeId);
    return classification == 0 ? 0 : m_storage->transferGoldPrice(classification, m_sourceObjectUpgradeTier);
}

quint16 TExaltationForgeTransferPageController::sourceObjectCount() const
{
    // Counts are kept per type and tier, so the same type at tier 1 and at tier 2 has two separate
    // counts.
    return static_cast<quint16>(m_sourceCounts->getObjectCount(m_sourceObjectTypeId, m_sourceObjectUpgradeTier));
}

QString TExaltationForgeTransferPageController::sourceObjectName() const
{
    const auto manager = m_session ? m_session->getAppearancesManager() : nullptr;
    // The type is looked up only after hasAppearanceType has confirmed it. No session, no manager,
    // no selection or an unknown id all end in the translated placeholder text.
    if (!manager || m_sourceObjectTypeId == 0
        || !manager->hasAppearanceType(appearances::EAppearanceKind::OBJECT, m_sourceObjectTypeId))
        return qtTrId("dummy_unknown");
    return manager->getAppearanceType(appearances::EAppearanceKind::OBJECT, m_sourceObjectTypeId).name;
}

void TExaltationForgeTransferPageController::sourceSelected(int TypeID, int UpgradeTier)
{
    const auto typeId = static_cast<quint16>(TypeID);
    const auto tier = static_cast<quint8>(UpgradeTier);
    // Choosing the same source again must not go further, since the steps below would throw away
    // the chosen target.
    if (typeId == m_sourceObjectTypeId && tier == m_sourceObjectUpgradeTier)
        return;
    m_sourceObjectTypeId = typeId;
    m_sourceObjectUpgradeTier = tier;
    emit sourceObjectChanged();
    // A tier never moves onto an object of the source's own type.
    m_targetObjects.setExcludedTypeIds(typeId == 0 ? std::set<uint16_t> {} : std::set<uint16_t> { typeId });
    // Runs after the selection and the excluded ids are set: it reads the source fields, and the
    // model should know the exclusion before it gets its rows.
    fillTargets();
    // The old target may not belong to the new source's groups, and its tier was derived from the
    // old source, so both are dropped.
    if (m_targetObjectTypeId != 0) {
        m_targetObjectTypeId = 0;
        m_targetObjectUpgradeTier = 0;
        emit targetObjectChanged();
    }
}

void TExaltationForgeTransferPageController::targetSelected(int TypeID)
{
    const auto typeId = static_cast<quint16>(TypeID);
    if (typeId == m_targetObjectTypeId)
        return;
    m_targetObjectTypeId = typeId;
    // The target ends one tier below the source: a source at tier 3 gives a target at tier 2. This
    // is why a source has to be chosen first. Type id 0 clears the choice along with its tier.
    m_targetObjectUpgradeTier = typeId == 0 ? 0 : static_cast<quint8>(m_sourceObjectUpgradeTier - 1);
    emit targetObjectChanged();
}

void TExaltationForgeTransferPageController::requestTransfer()
{
    // The resulting tier is not part of the action, which names the source with its tier and just
    // the type of the target. The selection stays until the groups change, the tab is hidden or
    // shown, or another session is set.
    emit publishGameAction(std::make_shared<input::TGameActionExaltationForgeTransfer>(
        m_sourceObjectTypeId, m_sourceObjectUpgradeTier, m_targetObjectTypeId));
}

void TExaltationForgeTransferPageController::onTransferGroupsChanged()
{
    // Clears the page before the check, so missing data leaves it empty and not outdated.
    reset();
    if (!m_session || !m_storage)
        return;
    std::vector<TAppearanceInstanceListModel::TInstance> sources;
    container::TObjectCounts counts;
    for (const exaltation::TExaltationTransferGroup& group : m_storage->transferGroups())
        for (const exaltation::TUpgradeableObjectEntry& source : group.sources) {
            // Assigning keeps the count right when a source is listed in several groups: 2 seen
            // twice stays 2. An object without an instance is counted but not listed.
            counts[{ source.typeId, source.upgradeTier }] = source.count;
            if (auto instance = makeForgeObjectInstance(*m_session, source.typeId, source.upgradeTier))
                sources.push_back(std::move(instance));
        }
    m_sourceObjects.setItems(std::move(sources));
    m_sourceCounts->setObjectCounts(counts);
}

// Gathers the targets of the groups that have the chosen type and tier among their sources. With
// no source chosen, or none that matches, both the list and the counts end up empty. The source's
// own type is not skipped here; that is left to the excluded ids sourceSelected gave the model.
void TExaltationForgeTransferPageController::fillTargets()
{
    std::vector<TAppearanceInstanceListModel::TInstance> targets;
    container::TObjectCounts counts;
    if (m_session && m_storage)
        for (const exaltation::TExaltationTransferGroup& group : m_storage->transferGroups()) {
            const bool holdsSource = std::any_of(group.sources.begin(), group.sources.end(), [&](const auto& source) {
                return source.typeId == m_sourceObjectTypeId && source.upgradeTier == m_sourceObjectUpgradeTier;
            });
            if (!holdsSource)
                continue;
            for (const exaltation::TUpgradeableObjectEntry& target : group.targets) {
                // Targets are entered at tier 0, whatever tier the entry carries, and the instance
                // below is made with the same tier so that count and object match.
                counts[{ target.typeId, 0 }] = target.count;
                if (auto instance = makeForgeObjectInstance(*m_session, target.typeId, 0))
                    targets.push_back(std::move(instance));
            }
        }
    m_targetObjects.setItems(std::move(targets));
    m_targetCounts->setObjectCounts(counts);
}

void TExaltationForgeTransferPageController::showDialogTab()
{
    // The lists were emptied when the tab was hidden and are filled again from the storage.
    onTransferGroupsChanged();
}

void TExaltationForgeTransferPageController::hideDialogTab()
{
    reset();
}

void TExaltationForgeTransferPageController::reset()
{
    m_sourceObjectTypeId = 0;
    m_sourceObjectUpgradeTier = 0;
    m_sourceObjects.setItems({});
    m_sourceCounts->clearObjectCounts();
    m_targetObjectTypeId = 0;
    m_targetObjectUpgradeTier = 0;
    m_targetObjects.setItems({});
    // An exclusion left over from the previous source would otherwise go on hiding that type.
    m_targetObjects.setExcludedTypeIds({});
    m_targetCounts->clearObjectCounts();
    // Both signals wait until everything is cleared, so their listeners read a consistent empty
    // state.
    emit sourceObjectChanged();
    emit targetObjectChanged();
}

} // namespace quarn::gamewindow
