#pragma once
// The model behind one chat view: the entries of one chat channel as formatted rich-text lines,
// newest at row 0, measured for the list, with a selection over several lines, copying, the
// channel's properties for QML and the clicks on a line.

#include "chat/TChatChannelIdentifierBase.h"
#include "chat/session/TChatEntry.h"
#include "gamewindow/chat/TChatLine.h"

#include <QAbstractListModel>
#include <QFont>

#include <deque>
#include <memory>
#include <vector>

class QTextDocument;

namespace quarn::chat {
class TChatChannel;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace quarn::input

namespace quarn::gamewindow {

class TChatTutorialMarkerRenderInfo;

class TChatChannelController : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool canSubscribeToServerLog READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool isSubscribedToServerLog READ isSubscribedToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool writesToLocalChat READ writesToLocalChat NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool canBeClosed READ canBeClosed NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(QString channelName READ getChannelName NOTIFY chatChannelChanged)

public:
    enum ERole {
        ChatTextRole = Qt::UserRole + 1,
        SelectionStartIndexRole,
        SelectionEndIndexRole,
        TutorialMarkerRole,
    };

    TChatChannelController(std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, bool secondary);
    ~TChatChannelController() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The local chat and the server log: they can be neither closed nor subscribed to the server log.
    static bool isFixedChannelKind(chat::EChatChannelIdentifierKind kind);
    bool canSubscribeToServerLog() const;
    bool isSubscribedToServerLog() const;
    // Normal messages typed while this view is current go to local chat.
    bool writesToLocalChat() const;
    bool canBeClosed() const { return canSubscribeToServerLog(); }
    QString getChannelName() const;

    void setChatChannel(const std::shared_ptr<chat::TChatChannel>& channel);
    void resetChatChannel();
    const std::shared_ptr<chat::TChatChannel>& getChatChannel() const { return m_channel; }
    void setGameSession(std::shared_ptr<game::IGameSession> session) { m_session = std::move(session); }
    bool isSecondary() const { return m_secondary; }
    bool hasSelection() const;
    // Publishes the selected text, oldest line first, for the clipboard.
    void copySelection();
    QString getSelectedText() const;
    // Every line in plain text, oldest first, each followed by "\n".
    QString getAllText() const;

    Q_INVOKABLE void startNewSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void updateSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd);
    Q_INVOKABLE void setChatWidth(int NewWidth);
    Q_INVOKABLE void setChatFont(const QFont& NewFont);
    Q_INVOKABLE void setAutoScrollToEnd(bool AutoScroll) { m_autoScroll = AutoScroll; }
    Q_INVOKABLE void setSubscribeToServerLog(bool Subscribe);
    Q_INVOKABLE void closeChannel();
    Q_INVOKABLE void onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw);

signals:
    void scrollViewToEnd();
    void chatChannelPropertyChanged();
    void chatChannelChanged();
    void requestCloseChannel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToClose);
    void requestSubscribeToServerLog(
        bool Subscribe, std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToClose);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onChatChannelControllerOptionsChanged();
    void onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel);
    void onIdRangeChanged(quarn::chat::TChatEntryID FirstId, quarn::chat::TChatEntryID AfterLastId);

private:
    TChatLine buildLine(chat::TChatEntryID id) const;
    void insertAllLines(chat::TChatEntryID firstId, chat::TChatEntryID afterLastId);
    void removeAllLines();
    // The line laid out as the view shows it.
    void layOut(QTextDocument& document, const TChatLine& line) const;
    QString plainTextOf(const TChatLine& line) const;
    QSize measure(const TChatLine& line) const;
    QVariant tutorialMarkerOf(const TChatLine& line) const;
    void dropTutorialMarkerRenderInfo();
    void setLineSelection(int row, int start, int end, int fixedPosition);
    int anchorRow() const;
    void emitSelectionChanged(int firstRow, int lastRow);
    void emitChangedForAllRows(const QVector<int>& roles);

    std::deque<TChatLine> m_lines;
    std::shared_ptr<chat::TChatChannel> m_channel;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    bool m_secondary;
    std::shared_ptr<game::IGameSession> m_session;
    bool m_showTimestamp = false;
    bool m_showTimestampSeconds = false;
    bool m_showLevel = false;
    // Rows of the selection's ends; they follow their lines when lines come and go.
    int m_selectionUpperRow = 0;
    int m_selectionLowerRow = 0;
    int m_selectionMovingRow = 0;
    int m_chatWidth = 0;
    QFont m_font;
    bool m_autoScroll = true;
    // The one marker object QML sees for the marked line; replaced when the marker or the line's
    // layout changes.
    mutable TChatTutorialMarkerRenderInfo* m_tutorialMarkerRenderInfo = nullptr;
};

} // namespace quarn::gamewindow
