/*
 * Keeps the bar and button an assignment dialog works for and builds their caption. The bar id is
 * fixed at construction, while derived controllers set the button for each opening.
 */
#include "gamewindow/actionassignment/TAssignActionDialogControllerBase.h"

namespace quarn::gamewindow {

TAssignActionDialogControllerBase::TAssignActionDialogControllerBase(
    int actionBarId, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_actionBarId(actionBarId)
{
}

int TAssignActionDialogControllerBase::actionBarId() const
{
    return m_actionBarId;
}

int TAssignActionDialogControllerBase::buttonId() const
{
    return m_buttonId;
}

QString TAssignActionDialogControllerBase::buttonName() const
{
    // The lowest-numbered marker is filled first, so the bar must come before the button: bar 3
    // and button 7 give 3 and 07.
    return qtTrId("actionbar_button_identifier")
        .arg(static_cast<uint8_t>(m_actionBarId))
        .arg(m_buttonId, 2, 10, QLatin1Char('0'));
}

bool TAssignActionDialogControllerBase::showActionBarTarget() const
{
    return m_showActionBarTarget;
}

void TAssignActionDialogControllerBase::setShowActionBarTarget(bool ShowActionBarTarget)
{
    if (m_showActionBarTarget == ShowActionBarTarget)
        return;
    m_showActionBarTarget = ShowActionBarTarget;
    emit showActionBarTargetChanged();
}

void TAssignActionDialogControllerBase::onCloseClicked()
{
    close();
}

void TAssignActionDialogControllerBase::setButtonId(int buttonId)
{
    // No signal announces the new button, so it must be set before the QML item is created.
    m_buttonId = buttonId;
}

} // namespace quarn::gamewindow
