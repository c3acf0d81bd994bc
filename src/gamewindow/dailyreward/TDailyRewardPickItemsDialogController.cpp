/*
 * Lets the player choose amounts of the objects in the next daily reward and hands the choice on
 * as a signal. showDialog takes the reward and builds one row per object; a changed amount makes
 * onAmountChagned sum picks and weight anew, and the displayed values are read from those sums.
 * okButtonClicked emits itemsPicked and then closes. m_reward also marks the dialog as open:
 * showDialog sets it, and close clears it together with the rows and sums. Session and premium
 * storage must be set before showDialog, which otherwise does nothing.
 */
#include "gamewindow/dailyreward/TDailyRewardPickItemsDialogController.h"

#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TQmlObjectToPick.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {

const QUrl pickItemsDialogUrl(QStringLiteral("qrc:/qml/DailyRewardPickItemsDialog.qml"));

} // namespace

TDailyRewardPickItemsDialogController::TDailyRewardPickItemsDialogController(
    QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TDailyRewardPickItemsDialogController::~TDailyRewardPickItemsDialogController() = default;

void TDailyRewardPickItemsDialogController::createQmlItem()
{
    createQmlItemFromUrl(pickItemsDialogUrl);
}

void TDailyRewardPickItemsDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
}

void TDailyRewardPickItemsDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    m_premiumTimeStorage = std::move(premiumTimeStorage);
}

uint TDailyRewardPickItemsDialogController::totalPickCount() const
{
    return m_reward ? m_reward->pickCount : 0;
}

uint TDailyRewardPickItemsDialogController::pickCountLeft() const
{
    // Clamped at 0 because the unsigned subtraction would wrap: with 3 picks allowed, 2 picked
    // leave 1 and 5 picked leave 0.
    const uint total = totalPickCount();
    return m_currentPickCount < total ? total - m_currentPickCount : 0;
}

uint32_t TDailyRewardPickItemsDialogController::freeCapacity() const
{
    const auto player = m_session ? m_session->getPlayerData() : nullptr;
    return player ? player->getFreeCapacity() : 0;
}

QString TDailyRewardPickItemsDialogController::capacity() const
{
    return dailyreward::TQmlObjectToPick::formatWeight(freeCapacity());
}

QString TDailyRewardPickItemsDialogController::currentTotalWeight() const
{
    return dailyreward::TQmlObjectToPick::formatWeight(m_currentTotalWeight);
}

bool TDailyRewardPickItemsDialogController::isTooHeavy() const
{
    // A weight equal to the free capacity still fits. Without a session freeCapacity gives 0, and
    // the session check keeps the answer false then.
    return m_session && freeCapacity() < m_currentTotalWeight;
}

void TDailyRewardPickItemsDialogController::showDialog()
{
    if (!m_session || !m_premiumTimeStorage || m_reward)
        return;
    const auto storage = m_session->getDailyRewardStorage();
    if (!storage)
        return;
    const auto rewards = storage->getDailyRewards();
    const size_t position = storage->getNextDailyRewardPosition();
    if (position >= rewards.size())
        return;
    const auto& pair = rewards[position];
    // The cast gives null for a reward of another kind; m_reward then stays empty, so a later call
    // is not taken for a second opening.
    m_reward = std::dynamic_pointer_cast<dailyreward::TDailyRewardPickItems>(
        m_premiumTimeStorage->isPremium() ? pair.premiumReward : pair.freeReward);
    if (!m_reward)
        return;
    const auto objectInfo = m_session->getObjectAppearanceInstanceInfoStorage();
    for (const dailyreward::TObjectKey& key : m_reward->objects) {
        // Deleted on a later turn, after the dialog's item that shows it.
        std::shared_ptr<dailyreward::TQmlObjectToPick> row(
            new dailyreward::TQmlObjectToPick(objectInfo ? objectInfo->getName(key) : QString(),
                objectInfo ? static_cast<uint32_t>(objectInfo->getValue(key)) : 0, key.typeId),
            [](QObject* object) { object->deleteLater(); });
        m_rowConnections.addConnection(connect(row.get(), &dailyreward::TQmlObjectToPick::amountChanged, this,
            &TDailyRewardPickItemsDialogController::onAmountChagned));
        m_objectToPickModel.append(row.get());
        m_rows.push_back(std::move(row));
    }
    // Comes after the rows are built because objectToPickModel and totalPickCount are CONSTANT
    // properties: QML is not told of later changes to them.
    createQmlItem();
    show();
}

void TDailyRewardPickItemsDialogController::onAmountChagned()
{
    // Summed from scratch, so no row has to report its previous amount: amounts 2 and 1 with
    // single weights 500 and 1200 give 3 picks and a weight of 2200.
    m_currentPickCount = 0;
    m_currentTotalWeight = 0;
    for (const auto& row : m_rows) {
        m_currentPickCount += row->amount();
        m_currentTotalWeight += uint64_t(row->amount()) * row->singleWeightValue();
    }
    emit selectionChanged();
}

void TDailyRewardPickItemsDialogController::okButtonClicked()
{
    if (!m_reward || m_currentPickCount > m_reward->pickCount)
        return;
    dailyreward::TDailyRewardItemWithCountList picked;
    // The rows were appended in the order of m_reward->objects, so one index names the same object
    // in both; rows with amount 0 are left out.
    for (size_t index = 0; index < m_rows.size() && index < m_reward->objects.size(); ++index)
        if (const uint amount = m_rows[index]->amount())
            picked.push_back({ m_reward->objects[index], static_cast<uint8_t>(amount) });
    emit itemsPicked(picked);
    close();
}

void TDailyRewardPickItemsDialogController::closeDialog()
{
    close();
}

void TDailyRewardPickItemsDialogController::closeButtonClicked()
{
    close();
}

void TDailyRewardPickItemsDialogController::close()
{
    TDialogControllerBase::close();
    m_reward.reset();
    // Cut before the rows are released, so that a row waiting for its deferred deletion no longer
    // reaches onAmountChagned.
    m_rowConnections.disconnectAll();
    m_objectToPickModel.clear();
    m_rows.clear();
    m_currentPickCount = 0;
    m_currentTotalWeight = 0;
}

} // namespace quarn::gamewindow
