/*
 * Listens to a session's player inspections and lays each answer out as a fixed list for QML: the
 * equipment slots in order, then one entry for the player. The subscription made in setGameSession
 * outlives close, so later inspections open the dialog again. Buttons publish game actions for
 * others to carry out. An empty list means there is no player data, which hides the character
 * information button and blocks the skill wheel.
 */
#include "gamewindow/inspection/TInspectPlayerDialogController.h"

#include "appearances/TOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionOpenCyclopedia.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {

constexpr int32_t EquipmentSlotCount = 10;
// Lies outside 1 to EquipmentSlotCount, so the player's own entry cannot be taken for a slot.
constexpr int32_t NoSlot = 99;
constexpr int32_t CyclopediaCharacterInformation = 2;
constexpr int32_t OpenSkillWheelOfCreature = 308;

} // namespace

TInspectPlayerDialogController::TInspectPlayerDialogController(
    std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
{
}

TInspectPlayerDialogController::~TInspectPlayerDialogController() = default;

void TInspectPlayerDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The dialog goes while the old session is still set. close leaves the connections alone here,
    // so they are dropped separately; otherwise the old session's handler could still open the
    // dialog.
    close();
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto handler = m_session->getGameProtocolMessageHandler())
        m_connections.addConnection(connect(handler.get(),
            &game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog, this,
            &TInspectPlayerDialogController::showDialog));
}

void TInspectPlayerDialogController::showDialog(
    std::vector<TInspectObjectData> InspectObjectList, uint32_t InspectedPlayerId)
{
    close();
    // An empty answer makes no entries, yet the dialog still opens.
    if (!InspectObjectList.empty()) {
        for (int32_t slot = 1; slot <= EquipmentSlotCount; ++slot)
            m_list.push_back(new TInspectObjectQMLData(slot, this));
        m_list.push_back(new TInspectObjectQMLData(NoSlot, this));
        // The position picks the entry: 3 fills index 2 and 10 fills index 9, while 0 or 11 is
        // skipped. Slots without a record keep their unfilled entry, so the indexes stay fixed.
        for (const TInspectObjectData& data : InspectObjectList)
            if (data.inventoryPosition >= 1 && data.inventoryPosition <= EquipmentSlotCount)
                m_list[size_t(data.inventoryPosition) - 1]->fill(data);
        // The player's own record is known by its outfit picture and looked for only at the end of
        // the answer. With another picture there, the entry at index 10 stays unfilled.
        if (std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(InspectObjectList.back().picture))
            m_list.back()->fill(InspectObjectList.back());
        emit inspectObjectListChanged();
    }
    m_inspectedPlayerId = InspectedPlayerId;
    createQmlItem();
    show();
}

void TInspectPlayerDialogController::close()
{
    if (const auto cursor = TMouseCursorController::instance())
        cursor->setPointingHand(false);
    clearList();
    // The base emits dialogClosed once; the dialog is closed once.
    TDialogControllerBase::close();
}

void TInspectPlayerDialogController::clearList()
{
    // The signal goes out with m_list already empty and the old entries not yet freed. It also
    // notifies showCharacterInfoButton, which then reads false.
    const std::vector<TInspectObjectQMLData*> old = std::move(m_list);
    m_list.clear();
    emit inspectObjectListChanged();
    qDeleteAll(old);
}

void TInspectPlayerDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml")));
}

void TInspectPlayerDialogController::closeDialog()
{
    close();
}

void TInspectPlayerDialogController::okButtonClicked()
{
    close();
}

void TInspectPlayerDialogController::openCharacterInfoClicked()
{
    // The action names the page but no player, which fits a button meant for the player's own
    // character.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(CyclopediaCharacterInformation));
    close();
}

void TInspectPlayerDialogController::copyToClipboarClicked(QString Text)
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectPlayerDialogController::openSkillWheelDialog()
{
    // close does not reset m_inspectedPlayerId, so the check for entries is what keeps the id of a
    // closed dialog from being sent. An id of 0 counts as no player.
    if (!m_session || m_list.empty() || m_inspectedPlayerId == 0)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionCreature>(OpenSkillWheelOfCreature, m_inspectedPlayerId));
}

QList<QObject*> TInspectPlayerDialogController::inspectObjectList() const
{
    return QList<QObject*>(m_list.begin(), m_list.end());
}

bool TInspectPlayerDialogController::clientSettingSmoothFiltering() const
{
    return m_clientOptions && m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

bool TInspectPlayerDialogController::showCharacterInfoButton() const
{
    if (!m_session || m_list.empty())
        return false;
    // The creature is held weakly and may be gone, which gives false. The match is by name against
    // the last entry, not by m_inspectedPlayerId.
    const auto player = m_session->getPlayerCreature().lock();
    return player && player->getName() == m_list.back()->getObjectName();
}

} // namespace quarn::gamewindow
