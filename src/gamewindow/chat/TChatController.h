/*
 * Joins the QML chat item, the child controllers and the game session behind one QObject. QML and
 * other controllers call in through slots, child controllers mostly report a channel identifier,
 * and requests to the rest of the client can leave as game actions through publishGameAction. The
 * views, the tab bar and the dialogs are members that live exactly as long as the controller. The
 * session, the protocol handler and the storage start out null, because the constructor receives
 * no session; setGameSession brings one in later.
 */
#pragma once
// Drives the chat window: the primary and secondary channel views, the tab bar, the input line
// with its history and commands, the open-channel, invite and exclude dialogs, the channels to
// reopen at the next login, channel logs and the chat hotkeys. One per game client.

#include "chat/TChatChannelIdentifierBase.h"
#include "gamewindow/chat/TChatInputHistory.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace shared {
// Declared in the global namespace shared. Inside quarn::gamewindow a plain shared:: finds
// quarn::shared first, so uses of this class need the leading ::.
class IClockService;
}
namespace quarn::chat {
// Forward declarations are enough here because the members hold these classes through shared_ptr,
// which may be declared with an incomplete type. Code that calls into them has to include their
// headers.
class TChatChannelStorage;
class TChatModeManager;
class TChatProtocolMessageHandler;
} // namespace quarn::chat
namespace quarn::shared {
class TQuarnFileSystemHelper;
class TQuarnUrlTools;
} // namespace quarn::shared

namespace quarn::gamewindow {

class TChatController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ getMessageIgnoredFlash NOTIFY messageIgnoredFlashChanged)
    Q_PROPERTY(bool exivaSuppressedFlash READ getExivaSuppressedFlash NOTIFY exivaSuppressedFlashChanged)
    Q_PROPERTY(bool exivaOptionsAvailable READ getExivaOptionsAvailable NOTIFY exivaOptionsAvailableChanged)
    Q_PROPERTY(int chatMode READ getChatMode NOTIFY chatModeChanged)

public:
    // In milliseconds, the unit QTimer takes: 2 seconds here, 1 second for the flashes below.
    static constexpr int tabActivationDelayMs = 2000;
    static constexpr int flashDurationMs = 1000;

    // A maxInputHistoryLength of 0 still keeps one text, since TChatInputHistory raises its limit
    // to at least 1.
    TChatController(uint32_t maxInputHistoryLength, QQuickItem* dialogParentItem, QObject* chatItem, QQmlEngine* engine,
        std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock, std::shared_ptr<shared::TQuarnUrlTools> urlTools,
        std::shared_ptr<chat::TChatModeManager> chatModeManager);
    ~TChatController() override;

    bool getMessageIgnoredFlash() const { return m_messageIgnoredFlash; }
    bool getExivaSuppressedFlash() const { return m_exivaSuppressedFlash; }
    bool getExivaOptionsAvailable() const;
    int getChatMode() const;

    void setGameSession(const std::shared_ptr<game::IGameSession>& session);
    // Sends a typed line by its command and the current tab; returns what the input line shows
    // afterwards.
    QString sendChatText(const QString& text, int volume, bool alwaysLocal);
    void showChannelAsSecondary(const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier);
    void hideSecondaryChannel();
    // Appends the view's text to the channel's log file and notes the file in the server log.
    void saveChannelContents(bool secondary);

    // These getters return references to members, so a caller must not delete the result or use it
    // after the controller is gone.
    TChatChannelController& getPrimaryView() { return m_primaryView; }
    TChatChannelController& getSecondaryView() { return m_secondaryView; }
    TChatChannelTabController& getTabs() { return m_tabs; }
    TOpenChatChannelDialogController& getOpenChannelDialog() { return m_openChannelDialog; }
    TGenericEnterTextDialogController& getInviteDialog() { return m_inviteDialog; }
    TGenericEnterTextDialogController& getExcludeDialog() { return m_excludeDialog; }
    TMessageDialogController& getMessageDialog() { return m_messageDialog; }

signals:
    // Has the same parameter as handleGameAction, here and in the ignore list dialog's controller,
    // so the signal can be connected to such a slot directly. The type is written with its full
    // namespace because moc records signatures as text, and string-based connections compare that
    // text.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void selectAllChatInput();
    void messageIgnoredFlashChanged();
    void exivaSuppressedFlashChanged();
    void exivaOptionsAvailableChanged();
    void chatModeChanged();

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void openChannelsFromConfig();
    void onMessageFiltered();
    void onExivaSuppressed();
    QString sendChatMessage(QString ChatMessage, int ChatVolume);
    void sendKeyword(QString Keyword);
    // Example for the history: after "a" and then "b" are added it holds b, a. Browse position 1
    // stands for b and 2 for a; adding any further non-empty text sets the position back to 0.
    QString getOlderChatInputHistoryEntry();
    QString getNewerChatInputHistoryEntry();
    void addEntryToChatInputHistory(QString ChatInputText);
    void requestChannelList();
    void openWhiteBlacklistDialog();
    void openExivaOptionsDialog();
    void onChatModeButtonClicked();
    void onChatInputClicked();
    // QML hands over the button and the modifiers as plain integers, whereas
    // onChatChannelTabClicked gets the Qt types from C++.
    void onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSelectTabAsSecondaryChannel(int RowId);

private slots:
    // Private slots can be connected from C++ but not called from QML; what QML needs has to stay
    // among the public slots.
    void closeMessageDialog();
    // Takes what requestOpenChanel of the open-channel dialog carries. A listed channel and a
    // private conversation both arrive as a base identifier, and the dialog has been told to close
    // by then.
    void onRequestOpenChanel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToOpen);
    void onRequestCloseChannel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onRequestSubscribeToServerLog(
        bool Subscribe, std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onChatChannelTabClicked(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier,
        Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    void onPlayerNameToInviteToChatChannelReceived(QString PlayerName);
    void onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName);
    void onChatChannelRemoved(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void saveOpenChannels();
    void publish(std::shared_ptr<input::IGameAction> action);
    void publishChannelAction(int32_t type, const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier);
    void showOnSecondaryView(const std::shared_ptr<chat::TChatChannel>& channel);
    void showCurrentTabInPrimaryView(const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier);
    // The invite and the exclude dialog share one type, so passing the dialog by reference lets
    // both go through the same code.
    void openModerationDialog(TGenericEnterTextDialogController& dialog, bool secondary);
    void onModerationNameReceived(int32_t type, const QString& name);
    void copy();
    // Signal and function are given as text because the chat item is known only as a QObject, and
    // functions written in QML have no C++ member pointer. The compiler cannot check these names,
    // so a renamed QML function must be changed here by hand.
    void connectToChatItemFunction(QObject* sender, const char* signal, const char* function);
    void setChatItemProperty(const char* name, const QVariant& value);
    QVariant chatItemProperty(const char* name) const;
    // The flag and its change signal are passed in, so both flashes share the logic. They must
    // belong together: a mismatched pair would leave QML bindings on the changed property stale.
    void setFlash(bool& flag, bool on, void (TChatController::*notify)());

    TChatInputHistory m_inputHistory;
    // QPointer turns null by itself when the QML side destroys the item, so it has to be checked
    // before use.
    QPointer<QObject> m_chatItem;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_clock;
    std::shared_ptr<shared::TQuarnUrlTools> m_urlTools;
    std::shared_ptr<chat::TChatModeManager> m_chatModeManager;
    // Members are initialised in declaration order. The initialisers of the views, tabs and
    // dialogs may therefore read the shared services above, but not the session, handler or
    // storage below.
    TChatChannelController m_primaryView;
    TChatChannelController m_secondaryView;
    TChatChannelTabController m_tabs;
    // A QObject held by value is destroyed before the controller's QObject base deletes its
    // children, so having the controller as parent does not delete it twice.
    TOpenChatChannelDialogController m_openChannelDialog;
    TGenericEnterTextDialogController m_inviteDialog;
    TGenericEnterTextDialogController m_excludeDialog;
    TMessageDialogController m_messageDialog;
    // The slots that receive a player name get no channel with it, so the channel has to be
    // remembered here while the dialog is open.
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pendingModerationChannel;
    // Destruction runs in reverse order: the timers and the session connections go first, then the
    // storage, the handler and this session, and only after them the dialogs and views.
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_protocolHandler;
    std::shared_ptr<chat::TChatChannelStorage> m_storage;
    ::shared::TQtConnectionManager m_sessionConnections;
    QTimer m_tabActivationTimer;
    bool m_channelsOpened = false;
    // Each flash has its own timer and flag, so the two can overlap without cutting each other
    // short.
    QTimer m_messageIgnoredFlashTimer;
    bool m_messageIgnoredFlash = false;
    QTimer m_exivaSuppressedFlashTimer;
    bool m_exivaSuppressedFlash = false;
};

} // namespace quarn::gamewindow
