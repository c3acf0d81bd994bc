/*
 * Fills the forge's fusion tab from the storage's fusion groups and turns the player's two choices
 * into a game action. Data flows from the storage's fusionGroupsChanged signal through
 * onFusionGroupsChanged into the list of fusible objects and the shared counts. Choosing one of
 * those objects makes setResourceModel collect the candidates for the second object. The three
 * selection fields, where type id 0 means nothing is chosen, steer the costs, the candidates and
 * the request. New groups, hiding the tab and a change of session all drop the selection through
 * reset.
 */
#include "gamewindow/exaltation/TExaltationForgeFusionPageController.h"

#include "container/TObjectCountStorage.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionExaltationForgeFusion.h"
#include "game/IGameSession.h"

#include <algorithm>

namespace quarn::gamewindow {

// Both models are later attached to the same m_counts, so one update of the counts serves the two
// lists.
TExaltationForgeFusionPageController::TExaltationForgeFusionPageController(
    std::shared_ptr<config::TClientOptions> options)
    : m_fusionObjects(options)
    , m_resourceObjects(options)
    , m_counts(std::make_shared<container::TObjectCountStorage>())
{
}

TExaltationForgeFusionPageController::~TExaltationForgeFusionPageController() = default;

void TExaltationForgeFusionPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The old storage is disconnected before anything else, so its signals cannot refill the page
    // while the session is being swapped. A null session is allowed and leaves the page empty.
    m_connections.disconnectAll();
    m_session = std::move(session);
    m_storage.reset();
    m_fusionObjects.detach();
    m_resourceObjects.detach();
    reset();
    if (m_session) {
        m_storage = m_session->getExaltationStorage();
        if (m_storage)
            m_connections.addConnection(connect(m_storage.get(), &exaltation::TExaltationStorage::fusionGroupsChanged,
                this, &TExaltationForgeFusionPageController::onFusionGroupsChanged));
        for (TUpgradeableObjectModel* model : { &m_fusionObjects, &m_resourceObjects })
            model->attach(m_session->getItemPriceStorage(), m_counts, m_session->getAppearancesManager());
    }
    // Groups that the new storage already holds would not be announced again, so they are read
    // once here. Without a session or storage this call just resets.
    onFusionGroupsChanged();
}

quint8 TExaltationForgeFusionPageController::dustCostForFusion() const
{
    // 255, the largest quint8, stands in while there is no storage; the bonus further down falls
    // back to 0 instead.
    return m_storage ? m_storage->fusionDustCost() : 255;
}

quint8 TExaltationForgeFusionPageController::sucessChance() const
{
    return m_storage ? m_storage->fusionSuccessChance() : 255;
}

quint8 TExaltationForgeFusionPageController::sucessChanceBonus() const
{
    return m_storage ? m_storage->fusionSuccessChanceBonus() : 0;
}

quint8 TExaltationForgeFusionPageController::baseTierLoss() const
{
    return m_storage ? m_storage->baseTierLoss() : 255;
}

quint8 TExaltationForgeFusionPageController::improvedTierLoss() const
{
    return m_storage ? m_storage->improvedTierLoss() : 255;
}

QVariant TExaltationForgeFusionPageController::fusionObjectsModel() const
{
    // QML needs a non-const QObject*, hence the cast in a const getter. The variant carries just
    // the pointer; the model remains a member of this page.
    return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_fusionObjects));
}

QVariant TExaltationForgeFusionPageController::resourceObjectsModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_resourceObjects));
}

quint64 TExaltationForgeFusionPageController::fusionGoldCost() const
{
    if (!m_storage || !m_session)
        return 0;
    // The price depends on the classification of the chosen object as well as its tier.
    // Classification 0 gives a cost of 0 without asking the storage for a price.
    const uint8_t classification
        = upgradeClassificationOf(m_session->getAppearancesManager().get(), m_fusionObjectTypeId);
    return classification == 0 ? 0 : m_storage->fusionGoldPrice(classification, m_fusionObjectUpgradeTier);
}

quint16 TExaltationForgeFusionPageController::resourceObjectCount() const
{
    // The resource has no tier field of its own: it is looked up under the tier of the fusion
    // object. With a tier 2 object chosen, the count is that of the resource type at tier 2.
    return static_cast<quint16>(m_counts->getObjectCount(m_resourceObjectTypeId, m_fusionObjectUpgradeTier));
}

void TExaltationForgeFusionPageController::fusionObjectSelected(int TypeID, int UpgradeTier)
{
    // The casts keep the low 16 and 8 bits of the ints, so ids must lie in 0 to 65535 and tiers in
    // 0 to 255.
    const auto typeId = static_cast<quint16>(TypeID);
    const auto tier = static_cast<quint8>(UpgradeTier);
    if (typeId == m_fusionObjectTypeId && tier == m_fusionObjectUpgradeTier)
        return;
    m_fusionObjectTypeId = typeId;
    m_fusionObjectUpgradeTier = tier;
    emit fusionObjectChanged();
    // Has to come after the two assignments above, since the candidates are worked out from the
    // selection fields. The row count checked next belongs to this new list.
    setResourceModel();
    // A single candidate is the only choice; with none or several the player chooses again.
    if (m_resourceObjects.rowCount() == 1)
        resourceObjectSelected(m_resourceObjects.index(0, 0).data(Qt::UserRole + 1).toInt());
    else if (m_resourceObjectTypeId != 0)
        resourceObjectSelected(0);
}

void TExaltationForgeFusionPageController::resourceObjectSelected(int TypeID)
{
    const auto typeId = static_cast<quint16>(TypeID);
    if (typeId == m_resourceObjectTypeId)
        return;
    m_resourceObjectTypeId = typeId;
    emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::requestFusion(bool SuccessChanceIncreased, bool TierLossImproved)
{
    // The action takes the selection before the fields are cleared below; swapping the two would
    // send zeros. Clearing also means that a further fusion needs a new choice.
    emit publishGameAction(std::make_shared<input::TGameActionExaltationForgeFusion>(m_fusionObjectTypeId,
        m_fusionObjectUpgradeTier, m_resourceObjectTypeId, SuccessChanceIncreased, TierLossImproved));
    m_fusionObjectTypeId = 0;
    m_fusionObjectUpgradeTier = 0;
    m_resourceObjectTypeId = 0;
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::onFusionGroupsChanged()
{
    // Resetting ahead of the check empties the page even when there is no session or storage to
    // read from.
    reset();
    if (!m_session || !m_storage)
        return;
    std::vector<TAppearanceInstanceListModel::TInstance> objects;
    container::TObjectCounts counts;
    for (const exaltation::TExaltationFusionGroup& group : m_storage->fusionGroups())
        for (const exaltation::TUpgradeableObjectEntry& entry : group) {
            // The count is assigned, not added, so an object that appears in two groups with count
            // 3 stays at 3. It is recorded even if no instance can be made and the object is
            // therefore missing from the list.
            counts[{ entry.typeId, entry.upgradeTier }] = entry.count;
            if (auto instance = makeForgeObjectInstance(*m_session, entry.typeId, entry.upgradeTier))
                objects.push_back(std::move(instance));
        }
    m_fusionObjects.setItems(std::move(objects));
    m_counts->setObjectCounts(counts);
}

// Rebuilds the candidates from the groups that contain the chosen type and tier. Take a group with
// one A and three B: choosing A offers just B, which fusionObjectSelected then picks by itself if
// it is the only row, while choosing B offers both A and B.
void TExaltationForgeFusionPageController::setResourceModel()
{
    std::vector<TAppearanceInstanceListModel::TInstance> resources;
    if (m_session && m_storage) {
        // A second object of the chosen kind can serve as the resource only when the player has two.
        const bool selectedKindTwice = m_counts->getObjectCount(m_fusionObjectTypeId, m_fusionObjectUpgradeTier) >= 2;
        for (const exaltation::TExaltationFusionGroup& group : m_storage->fusionGroups()) {
            const bool holdsSelection = std::any_of(group.begin(), group.end(), [&](const auto& entry) {
                return entry.typeId == m_fusionObjectTypeId && entry.upgradeTier == m_fusionObjectUpgradeTier;
            });
            if (!holdsSelection)
                continue;
            for (const exaltation::TUpgradeableObjectEntry& entry : group) {
                if (entry.typeId == m_fusionObjectTypeId && !selectedKindTwice)
                    continue;
                if (auto instance = makeForgeObjectInstance(*m_session, entry.typeId, entry.upgradeTier))
                    resources.push_back(std::move(instance));
            }
        }
    }
    m_resourceObjects.setItems(std::move(resources));
}

void TExaltationForgeFusionPageController::showDialogTab()
{
    // hideDialogTab emptied the lists, so they are rebuilt from the storage when the tab is shown.
    onFusionGroupsChanged();
}

void TExaltationForgeFusionPageController::hideDialogTab()
{
    reset();
}

void TExaltationForgeFusionPageController::reset()
{
    m_fusionObjectTypeId = 0;
    m_fusionObjectUpgradeTier = 0;
    m_resourceObjectTypeId = 0;
    m_fusionObjects.setItems({});
    m_resourceObjects.setItems({});
    m_counts->clearObjectCounts();
    // Emitted last, when both selections, the lists and the counts are already cleared, so a
    // listener that reads the properties never sees a half-cleared page.
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

} // namespace quarn::gamewindow
