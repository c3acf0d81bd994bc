/*
 * Lets the player choose a passive ability and requests its assignment to a button. m_selected is
 * the state everything shares: opening sets it, picking a list row changes it, the name, icon and
 * row getters derive their values from it, and applying sends it. The value 0 means no choice,
 * which is also what closing through onCloseClicked leaves behind.
 */
#include "gamewindow/actionassignment/TAssignPassiveAbilityActionDialogController.h"

#include "game/TPassiveAbilityInfoStorage.h"
#include "shared/ImageProviders.h"

#include <QUrl>

#include <limits>

namespace quarn::gamewindow {

TAssignPassiveAbilityActionDialogController::TAssignPassiveAbilityActionDialogController(int actionBarId,
    game::TPassiveAbilityInfoStorage* abilities, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TAssignActionDialogControllerBase(actionBarId, engine, parentItem, parent)
    , m_abilities(abilities)
    , m_listModel(abilities)
{
}

void TAssignPassiveAbilityActionDialogController::openForButton(int ButtonId)
{
    uint8_t first = 0;
    if (m_listModel.rowCount() > 0) {
        // Row 0 is the first in the proxy's order, not in the source model's; mapToSource finds
        // the source row behind it.
        const QModelIndex source = m_listModel.mapToSource(m_listModel.index(0, 0));
        first = static_cast<uint8_t>(source.data(TPassiveAbilityListDataModel::EnumIdRole).toUInt());
    }
    showDialog(ButtonId, first);
}

void TAssignPassiveAbilityActionDialogController::showDialog(int ButtonId, uint8_t PassiveAbility)
{
    close();
    setButtonId(ButtonId);
    // The choice is set before the item is created, because no change signal follows and the new
    // item reads its properties as it loads.
    m_selected = PassiveAbility;
    createQmlItem();
    show();
}

void TAssignPassiveAbilityActionDialogController::setGameSession(std::shared_ptr<game::IGameSession> gameSession)
{
    m_listModel.setGameSession(std::move(gameSession));
}

int TAssignPassiveAbilityActionDialogController::passiveAbilityListIndex() const
{
    // Rows are counted in the proxy's order, the one the list shows, so the same ability can have
    // another row after a re-sort.
    for (int row = 0; row < m_listModel.rowCount(); ++row) {
        const auto id
            = static_cast<uint8_t>(m_listModel.index(row, 0).data(TPassiveAbilityListDataModel::EnumIdRole).toUInt());
        if (id == m_selected)
            return row;
    }
    return -1;
}

QString TAssignPassiveAbilityActionDialogController::passiveAbilityName() const
{
    // Both a missing storage and an id without a record, such as no choice, end in an empty name.
    const auto ability = m_abilities ? m_abilities->findPassiveAbilityInfo(m_selected) : std::nullopt;
    return ability ? ability->name : QString();
}

QString TAssignPassiveAbilityActionDialogController::passiveAbilityIconUrl() const
{
    const auto ability = m_abilities ? m_abilities->findPassiveAbilityInfo(m_selected) : std::nullopt;
    return ability ? shared::getPassiveAbilityIconUrl(ability->iconIndex) : QString();
}

QObject* TAssignPassiveAbilityActionDialogController::passiveAbilityListModel()
{
    return &m_listModel;
}

uint8_t TAssignPassiveAbilityActionDialogController::selectedPassiveAbility() const
{
    return m_selected;
}

void TAssignPassiveAbilityActionDialogController::onOkClicked()
{
    // Applying must come first: closing resets the choice to 0, and onApplyClicked would then
    // return without a request.
    onApplyClicked();
    onCloseClicked();
}

void TAssignPassiveAbilityActionDialogController::onApplyClicked()
{
    if (m_selected == 0)
        return;
    emit selectedPassiveAbilityChanged();
    emit requestAssignPassiveAbility(buttonId(), m_selected);
}

void TAssignPassiveAbilityActionDialogController::passiveAbilitySelected(int PassiveAbilityEnumId)
{
    // QML hands over any number; one that is no ability id selects nothing new.
    if (PassiveAbilityEnumId < 0 || PassiveAbilityEnumId > std::numeric_limits<uint8_t>::max()
        || PassiveAbilityEnumId == m_selected)
        return;
    // The range test makes this cast lossless; without it 256 would turn into 0 and clear the
    // choice. An actual 0 passes the test and does clear it.
    m_selected = static_cast<uint8_t>(PassiveAbilityEnumId);
    emit selectedPassiveAbilityChanged();
}

void TAssignPassiveAbilityActionDialogController::onCloseClicked()
{
    m_selected = 0;
    TAssignActionDialogControllerBase::onCloseClicked();
}

void TAssignPassiveAbilityActionDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignPassiveAbilityActionDialog.qml")));
}

} // namespace quarn::gamewindow
