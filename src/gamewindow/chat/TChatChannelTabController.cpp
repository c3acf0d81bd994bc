/*
 * Keeps the list of tabs in step with a channel storage and tracks which row is current. Signals
 * of the storage append, remove, activate or highlight tabs, and a change of the current tab ends
 * in onMakeChannelWithRowIdCurrent, which moves the highlight and tells listeners. Tabs report
 * highlight changes back to onTabHighlightChanged, which turns them into model updates and scroll
 * button signals. A storage is released, with its tabs and connections, before the next one is
 * taken.
 */
#include "gamewindow/chat/TChatChannelTabController.h"

#include "chat/session/TChatChannelStorage.h"

#include <algorithm>

namespace quarn::gamewindow {

int TChatChannelTabController::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a tab and has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_tabs.size());
}

QVariant TChatChannelTabController::data(const QModelIndex& index, int role) const
{
    // An invalid index and a row out of range both end as a null tab, for which views get an empty
    // QVariant.
    const std::shared_ptr<TChatChannelTabRenderInfo> tab = index.isValid() ? getTab(index.row()) : nullptr;
    if (!tab)
        return {};
    if (role == ChannelNameRole)
        return tab->getIdentifier()->getChannelName();
    if (role == TabHighlightRole)
        return static_cast<int>(tab->getTabHighlight());
    return {};
}

QHash<int, QByteArray> TChatChannelTabController::roleNames() const
{
    // The base names stay in, so the standard roles remain usable beside the two added here.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ChannelNameRole, "channelName");
    names.insert(TabHighlightRole, "tabHighlight");
    return names;
}

std::shared_ptr<TChatChannelTabRenderInfo> TChatChannelTabController::getTab(int row) const
{
    // Callers pass m_currentRow or the result of rowOfIdentifier unchecked, so -1 must give null
    // here.
    if (row < 0 || row >= rowCount())
        return nullptr;
    return m_tabs[static_cast<size_t>(row)];
}

std::shared_ptr<chat::TChatChannelIdentifierBase> TChatChannelTabController::getCurrentIdentifier() const
{
    const std::shared_ptr<TChatChannelTabRenderInfo> tab = getTab(m_currentRow);
    return tab ? tab->getIdentifier() : nullptr;
}

int TChatChannelTabController::rowOfIdentifier(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier) const
{
    if (!identifier)
        return -1;
    // Compares the identifiers themselves, not the pointers: a different object that names the
    // same channel still finds the tab.
    const auto found = std::find_if(
        m_tabs.begin(), m_tabs.end(), [&identifier](const auto& tab) { return *tab->getIdentifier() == *identifier; });
    return found == m_tabs.end() ? -1 : static_cast<int>(found - m_tabs.begin());
}

uint TChatChannelTabController::highlightOfRows(int first, int end) const
{
    bool update = false;
    // Both ends are clamped because tabs may have gone since the hidden counts were set: with 3
    // tabs and 4 hidden on the right the range starts at -1 and is read from 0.
    for (int row = std::max(first, 0); row < std::min(end, rowCount()); ++row) {
        const ETabHighlight highlight = m_tabs[static_cast<size_t>(row)]->getTabHighlight();
        if (highlight == ETabHighlight::Flashing)
            return static_cast<uint>(ETabHighlight::Flashing);
        // A tab that is Current adds nothing, so a button over that tab alone stays Idle.
        update = update || highlight == ETabHighlight::Update;
    }
    return static_cast<uint>(update ? ETabHighlight::Update : ETabHighlight::Idle);
}

uint TChatChannelTabController::getLeftButtonHighlight() const
{
    return highlightOfRows(0, static_cast<int>(m_hiddenLeft));
}

uint TChatChannelTabController::getRightButtonHighlight() const
{
    // With 10 tabs and 3 hidden on the right this covers rows 7 to 9.
    return highlightOfRows(rowCount() - static_cast<int>(m_hiddenRight), rowCount());
}

void TChatChannelTabController::setChatChannelStorage(const std::shared_ptr<chat::TChatChannelStorage>& storage)
{
    // Runs for a null storage too, which therefore leaves an empty model without a current tab.
    releaseChatChannelStorage();
    if (!storage)
        return;
    m_storage = storage;
    const chat::TChatChannelIdentifierList identifiers = m_storage->getAllChatChannelIdentifiers();
    if (!identifiers.empty()) {
        // Qt wants the last row inclusive: 4 identifiers announce rows 0 to 3. None would announce
        // -1 as the last row, hence the check for an empty list.
        beginInsertRows({}, 0, static_cast<int>(identifiers.size()) - 1);
        for (const auto& identifier : identifiers)
            m_tabs.push_back(makeTab(identifier));
        endInsertRows();
        // Comes after endInsertRows, so that views already know the row when its highlight
        // changes.
        onMakeChannelWithRowIdCurrent(0);
    }
    connect(m_storage.get(), &chat::TChatChannelStorage::newChatChannelOpened, this,
        &TChatChannelTabController::onAddNewChatChannelTab);
    connect(m_storage.get(), &chat::TChatChannelStorage::chatChannelReopend, this,
        &TChatChannelTabController::onChatChannelReopend);
    connect(m_storage.get(), &chat::TChatChannelStorage::chatChannelRemoved, this,
        &TChatChannelTabController::onChatChannelRemoved);
    connect(m_storage.get(), &chat::TChatChannelStorage::entryAddedToChatChannel, this,
        &TChatChannelTabController::onEntryAddedToChatChannel);
}

void TChatChannelTabController::releaseChatChannelStorage()
{
    if (m_storage) {
        // Other owners may keep the storage alive; without this its signals would go on changing
        // the tabs.
        disconnect(m_storage.get(), nullptr, this, nullptr);
        m_storage.reset();
    }
    // Listeners hear that no channel is current, with a null identifier, while the old rows still
    // exist.
    onMakeChannelWithRowIdCurrent(-1);
    if (m_tabs.empty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    m_tabs.clear();
    endRemoveRows();
}

std::shared_ptr<TChatChannelTabRenderInfo> TChatChannelTabController::makeTab(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier)
{
    auto tab = std::make_shared<TChatChannelTabRenderInfo>(identifier);
    // The connection ends with the tab object, so taking a tab out of m_tabs needs no disconnect
    // of its own.
    connect(tab.get(), &TChatChannelTabRenderInfo::tabHighlightChanged, this,
        &TChatChannelTabController::onTabHighlightChanged);
    return tab;
}

void TChatChannelTabController::onAddNewChatChannelTab(
    std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier)
{
    // A null identifier must not get into m_tabs, since rowOfIdentifier dereferences the
    // identifier of each tab it looks at.
    if (!pIdentifier)
        return;
    beginInsertRows({}, rowCount(), rowCount());
    m_tabs.push_back(makeTab(pIdentifier));
    endInsertRows();
    if (!m_newTabsBecomeCurrent)
        return;
    const std::shared_ptr<chat::TChatChannel> channel = m_storage ? m_storage->findChatChannel(pIdentifier) : nullptr;
    // Without a storage the new tab becomes current. With one, the channel has to be found there
    // and ask for it; otherwise the tab just waits at the end.
    if (!m_storage || (channel && channel->getMakeCurrentOnOpen()))
        onMakeChannelWithRowIdCurrent(rowCount() - 1);
}

void TChatChannelTabController::onChatChannelReopend(
    std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier)
{
    // The channel's own wish decides here as well, but m_newTabsBecomeCurrent plays no part.
    if (m_storage) {
        const std::shared_ptr<chat::TChatChannel> channel = m_storage->findChatChannel(pIdentifier);
        if (!channel || !channel->getMakeCurrentOnOpen())
            return;
    }
    const int row = rowOfIdentifier(pIdentifier);
    if (row >= 0)
        onMakeChannelWithRowIdCurrent(row);
}

void TChatChannelTabController::onMakeChannelWithRowIdCurrent(int RowId)
{
    // A row outside the list, such as -1, means that no tab is current; the highlights stay as
    // they are.
    if (RowId < 0 || RowId >= rowCount()) {
        m_currentRow = -1;
    } else {
        // The old tab is set Idle first because that is the one state a current tab may leave for.
        // If RowId is current already, the tab goes to Idle and straight back to Current.
        if (const std::shared_ptr<TChatChannelTabRenderInfo> old = getTab(m_currentRow))
            old->setTabHighlight(ETabHighlight::Idle);
        m_currentRow = RowId;
        m_tabs[static_cast<size_t>(RowId)]->setTabHighlight(ETabHighlight::Current);
    }
    // Emitted even for an unchanged row number, since after a removal or a move the same number
    // can stand for another tab.
    emit currentRowIdChanged();
    emit currentChatChannelChanged(getCurrentIdentifier());
}

void TChatChannelTabController::onMakeNextChannelCurrent()
{
    if (m_currentRow < 0 || m_tabs.empty())
        return;
    // Wraps at the end: with 4 tabs, row 3 leads to row 0.
    onMakeChannelWithRowIdCurrent((m_currentRow + 1) % rowCount());
}

void TChatChannelTabController::onMakePreviousChannelCurrent()
{
    if (m_currentRow < 0 || m_tabs.empty())
        return;
    // The row count is added first because -1 % 4 is -1 in C++; from row 0 of 4 this gives 3.
    onMakeChannelWithRowIdCurrent((m_currentRow + rowCount() - 1) % rowCount());
}

void TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent(
    std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = rowOfIdentifier(pIdentifier);
    if (row >= 0)
        onMakeChannelWithRowIdCurrent(row);
}

void TChatChannelTabController::onChatChannelRemoved(
    std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = rowOfIdentifier(pIdentifier);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_tabs.erase(m_tabs.begin() + row);
    endRemoveRows();
    if (row == m_currentRow) {
        // The number now names the next tab or none, so it is cleared before a new tab is chosen.
        m_currentRow = -1;
        // The tab that slides into the gap becomes current: removing row 2 of 5 selects the new
        // row 2, removing row 4 selects row 3, and removing the last remaining tab gives -1.
        onMakeChannelWithRowIdCurrent(std::min(row, rowCount() - 1));
    } else if (row < m_currentRow) {
        // The same tab stays current, one row up.
        const int current = m_currentRow - 1;
        m_currentRow = -1;
        onMakeChannelWithRowIdCurrent(current);
    }
}

void TChatChannelTabController::onEntryAddedToChatChannel(
    std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const std::shared_ptr<TChatChannelTabRenderInfo> tab = getTab(rowOfIdentifier(pIdentifier));
    if (!tab)
        return;
    // A channel marked as secondary is already on view beside the current one, so its new lines do
    // not flash the tab.
    if (m_storage) {
        const std::shared_ptr<chat::TChatChannel> channel = m_storage->findChatChannel(pIdentifier);
        if (channel && channel->isSecondaryChannel())
            return;
    }
    tab->setTabHighlight(ETabHighlight::Flashing);
}

void TChatChannelTabController::onTabHighlightChanged(
    std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = rowOfIdentifier(pIdentifier);
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row), { TabHighlightRole });
    // With 10 tabs, 2 hidden on the left and 3 on the right, rows 0 and 1 concern the left button
    // and rows 7 to 9 the right one.
    if (row < static_cast<int>(m_hiddenLeft))
        emit leftButtonHighlightChanged();
    if (row >= rowCount() - static_cast<int>(m_hiddenRight))
        emit rightButtonHighlightChanged();
}

void TChatChannelTabController::setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight)
{
    const uint count = static_cast<uint>(rowCount());
    // Clamped before the comparison: 12 hidden of 5 tabs counts as 5, and reporting 12 again
    // signals nothing.
    const uint left = std::min(HiddenLeft, count);
    const uint right = std::min(HiddenRight, count);
    const bool leftChanged = left != m_hiddenLeft;
    const bool rightChanged = right != m_hiddenRight;
    // Both counts are stored before either signal, so a listener that reads both highlights sees
    // the new pair.
    m_hiddenLeft = left;
    m_hiddenRight = right;
    if (leftChanged)
        emit leftButtonHighlightChanged();
    if (rightChanged)
        emit rightButtonHighlightChanged();
}

void TChatChannelTabController::moveTab(int SourceIndex, int TargetIndex)
{
    if (SourceIndex == TargetIndex || SourceIndex < 0 || TargetIndex < 0 || SourceIndex >= rowCount()
        || TargetIndex >= rowCount())
        return;
    // Kept as a pointer, because the row number may be wrong once the tabs have shifted.
    const std::shared_ptr<TChatChannelTabRenderInfo> current = getTab(m_currentRow);
    // beginMoveRows counts the destination with the moved row still in place: moving row 1 to 3
    // announces 4, moving row 3 to 1 announces 1. The insert below runs after the erase and so
    // uses TargetIndex as it is.
    const int destination = TargetIndex > SourceIndex ? TargetIndex + 1 : TargetIndex;
    beginMoveRows({}, SourceIndex, SourceIndex, {}, destination);
    auto tab = m_tabs[static_cast<size_t>(SourceIndex)];
    m_tabs.erase(m_tabs.begin() + SourceIndex);
    m_tabs.insert(m_tabs.begin() + TargetIndex, std::move(tab));
    endMoveRows();
    // The moved tab becomes current; the current row number may now name another tab.
    if (current)
        current->setTabHighlight(ETabHighlight::Idle);
    m_currentRow = -1;
    onMakeChannelWithRowIdCurrent(TargetIndex);
}

void TChatChannelTabController::onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const std::shared_ptr<TChatChannelTabRenderInfo> tab = getTab(RowId);
    if (tab)
        emit chatChannelTabClicked(tab->getIdentifier(), static_cast<Qt::MouseButton>(MouseButtonRaw),
            Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

} // namespace quarn::gamewindow
