#include "config/TControlsQMLOptionsPage.h"

#include <QDebug>

namespace quarn::config {

QStringList TControlsQMLOptionsPage::controlSchemeListModel() const
{
    return getControlSchemeNames();
}

QStringList TControlsQMLOptionsPage::lootSchemeListModel() const
{
    return getLootSchemeNames();
}

unsigned TControlsQMLOptionsPage::controlSchemeIndex() const
{
    return static_cast<unsigned>(FindControlSchemeListModelIndex(m_controlScheme));
}

void TControlsQMLOptionsPage::setControlSchemeIndex(unsigned Index)
{
    if (Index >= static_cast<unsigned>(getControlSchemeNames().size())) {
        qWarning() << "Ignoring control scheme index outside its list:" << Index;
        return;
    }
    const EControlScheme scheme = FindControlSchemeForListModelIndex(static_cast<int>(Index));
    if (scheme == m_controlScheme)
        return;
    m_controlScheme = scheme;
    emit changed();
}

unsigned TControlsQMLOptionsPage::lootSchemeIndex() const
{
    return static_cast<unsigned>(FindLootSchemeListModelIndex(m_lootScheme));
}

void TControlsQMLOptionsPage::setLootSchemeIndex(unsigned Index)
{
    if (Index >= static_cast<unsigned>(getLootSchemeNames().size())) {
        qWarning() << "Ignoring loot scheme index outside its list:" << Index;
        return;
    }
    const ELootScheme scheme = FindLootSchemeForListModelIndex(static_cast<int>(Index));
    if (scheme == m_lootScheme)
        return;
    m_lootScheme = scheme;
    emit changed();
}

void TControlsQMLOptionsPage::setCtrlToDragStacks(bool CtrlToDragStacks)
{
    if (m_dragAndDropDefaultActionIsMoveAll == !CtrlToDragStacks)
        return;
    m_dragAndDropDefaultActionIsMoveAll = !CtrlToDragStacks;
    emit changed();
}

} // namespace quarn::config
