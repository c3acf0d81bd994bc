#pragma once
// The model of the chat window's tab bar: one tab per open channel of the session's chat
// storage, in tab order, with one current tab, highlights for unread lines and the highlights
// of the scroll buttons over tabs scrolled out of view.

#include "chat/TChatChannelIdentifierBase.h"
#include "gamewindow/chat/TChatChannelTabRenderInfo.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace quarn::chat {
class TChatChannelStorage;
}

namespace quarn::gamewindow {

class TChatChannelTabController : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int currentRowId READ getCurrentRowId NOTIFY currentRowIdChanged)
    Q_PROPERTY(uint leftButtonHighlight READ getLeftButtonHighlight NOTIFY leftButtonHighlightChanged)
    Q_PROPERTY(uint rightButtonHighlight READ getRightButtonHighlight NOTIFY rightButtonHighlightChanged)

public:
    enum ERole {
        ChannelNameRole = Qt::UserRole + 1,
        TabHighlightRole,
    };

    TChatChannelTabController() = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int getCurrentRowId() const { return m_currentRow; }
    uint getLeftButtonHighlight() const;
    uint getRightButtonHighlight() const;

    // Rebuilds the tabs from the storage's channels and makes the first one current.
    void setChatChannelStorage(const std::shared_ptr<chat::TChatChannelStorage>& storage);
    void releaseChatChannelStorage();
    // The first row showing the identified channel, -1 when none.
    int rowOfIdentifier(const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier) const;
    std::shared_ptr<TChatChannelTabRenderInfo> getTab(int row) const;
    std::shared_ptr<chat::TChatChannelIdentifierBase> getCurrentIdentifier() const;
    void setNewTabsBecomeCurrent(bool becomeCurrent) { m_newTabsBecomeCurrent = becomeCurrent; }

    Q_INVOKABLE void onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw);
    Q_INVOKABLE void setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight);
    Q_INVOKABLE void moveTab(int SourceIndex, int TargetIndex);

signals:
    void currentRowIdChanged();
    void leftButtonHighlightChanged();
    void rightButtonHighlightChanged();
    void currentChatChannelChanged(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelTabClicked(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier,
        Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);

public slots:
    void onAddNewChatChannelTab(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelReopend(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void onMakeChannelWithRowIdCurrent(int RowId);
    void onMakeNextChannelCurrent();
    void onMakePreviousChannelCurrent();
    void onMakeChannelWithChatChannelIdentifierCurrent(
        std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelRemoved(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void onEntryAddedToChatChannel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void onTabHighlightChanged(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    std::shared_ptr<TChatChannelTabRenderInfo> makeTab(
        const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier);
    // Flashing as soon as one of the rows flashes, else Update when one has it, else Idle.
    uint highlightOfRows(int first, int end) const;

    std::vector<std::shared_ptr<TChatChannelTabRenderInfo>> m_tabs;
    std::shared_ptr<chat::TChatChannelStorage> m_storage;
    int m_currentRow = -1;
    uint m_hiddenLeft = 0;
    uint m_hiddenRight = 0;
    bool m_newTabsBecomeCurrent = false;
};

} // namespace quarn::gamewindow
