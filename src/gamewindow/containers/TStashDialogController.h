/*
 * Declares the controller that QML binds to for the stash dialog. The filter properties are
 * writable and feed the slot list, the remaining properties are read-only results. Requests come
 * in through the public slots, and actions leave through publishGameAction. The filter models are
 * plain texts for display; parallel private lists hold the category or trader that belongs to each
 * index.
 */
#pragma once
// The supply stash: its object types with their counts as slots, filtered by category, by a trader who buys
// them and by a name, the free stash slots, and what a click on a slot does.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QStringList>

#include <memory>
#include <set>

namespace quarn::appearances {
class TAppearancesManager;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::container {
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TStashStorage;
} // namespace quarn::container
namespace quarn::game {
class IGameSession;
class TTraderStorage;
} // namespace quarn::game
namespace quarn::input {
class TMouseInputToGameActionMapper;
}

namespace quarn::gamewindow {

class TQmlObjectCategory;

// Works without a session: there are then no free slots and no content, and clicks do nothing. The
// constructor's shared pointers stay for the controller's lifetime, while the session's objects
// are exchanged by setGameSession.
class TStashDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int freeSlots READ freeSlots NOTIFY freeSlotsChanged)
    Q_PROPERTY(bool hasUnlimitedSize READ hasUnlimitedSize NOTIFY freeSlotsChanged)
    Q_PROPERTY(QList<QObject*> stashContent READ stashContent NOTIFY displaydStashContentChanged)
    Q_PROPERTY(QStringList categoryFilterModel READ categoryFilterModel NOTIFY categoryFilterModelChanged)
    Q_PROPERTY(QStringList traderFilterModel READ traderFilterModel NOTIFY traderFilterModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(
        int categoryFilterIndex READ categoryFilterIndex WRITE setCategoryFilterIndex NOTIFY categoryFilterIndexChanged)
    Q_PROPERTY(int traderFilterIndex READ traderFilterIndex WRITE setTraderFilterIndex NOTIFY traderFilterIndexChanged)

public:
    TStashDialogController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        std::shared_ptr<appearances::TAppearancesManager> appearances, std::shared_ptr<game::TTraderStorage> traders,
        std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);
    ~TStashDialogController() override;

    // Empties the stash's counts and the shown slots as well: the server sends the content again on reopening.
    void close() override;
    void createQmlItem() override;
    // Can be called repeatedly, also with null. Filters do not carry over from one session to the
    // next.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    int freeSlots() const;
    bool hasUnlimitedSize() const;
    // The pointers remain owned by the controller and are valid until the next rebuild, so callers
    // must fetch the list again after displaydStashContentChanged.
    QList<QObject*> stashContent() const { return m_stashContent; }
    QStringList categoryFilterModel() const { return m_categoryFilterModel; }
    QStringList traderFilterModel() const { return m_traderFilterModel; }
    QString nameFilter() const { return m_nameFilter; }
    int categoryFilterIndex() const { return m_categoryFilterIndex; }
    int traderFilterIndex() const { return m_traderFilterIndex; }
    void setNameFilter(const QString& filter);
    // Index 0 stands for all categories. The stored index can also move without this setter when
    // the stash content changes the list of categories.
    void setCategoryFilterIndex(int index);
    // Index 0 stands for no trader filter.
    void setTraderFilterIndex(int index);
    // The dialog is a member, so the reference must not be used after the controller is gone.
    TMessageDialogController& messageDialog() { return m_messageDialog; }

public slots:
    // Shows the dialog or, if its QML item exists already, just refreshes the content.
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    // The type is narrowed to 16 bits, so callers should pass the type of a slot and nothing
    // larger than 65535.
    void slotClicked(int typeId, int mouseButton, int keyboardModifiers);
    // Closes the stash before publishing, so receivers of the action find it already closed.
    void requestOpenManageQuickLootDialog();
    void onRequestShowStashMessageDialog(const QString& text);
    void onStashContentChanged();
    // Reacts to one action type, the trade on the market, by closing the dialog. Other actions and
    // null are ignored.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Also notifies hasUnlimitedSize, which has no signal of its own.
    void freeSlotsChanged();
    void displaydStashContentChanged();
    void categoryFilterModelChanged();
    void traderFilterModelChanged();
    void nameFilterChanged();
    void categoryFilterIndexChanged();
    void traderFilterIndexChanged();

private:
    void rebuildCategoryList(const std::set<int>& categories);
    void rebuildTraderList(const std::set<QString>& names);
    void rebuildDisplayedContent();
    // The object type's market category, or -1 when the type is unknown or not traded on the market.
    int marketCategoryOf(uint16_t typeId) const;
    // Takes ownership of the new slots and deletes the previous ones. Assigning m_stashContent
    // directly would leak them.
    void replaceContent(QList<QObject*> content);

    ::shared::TQtConnectionManager m_connections;
    // Separate from the stash dialog itself, but closed together with it.
    TMessageDialogController m_messageDialog;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    std::shared_ptr<appearances::TAppearancesManager> m_appearances;
    std::shared_ptr<game::TTraderStorage> m_traders;
    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<container::TStashStorage> m_stash;
    std::shared_ptr<container::TContainerProtocolMessageHandler> m_protocolHandler;
    std::shared_ptr<container::TContainerGameActionProvider> m_actionProvider;
    QList<QObject*> m_stashContent;
    QStringList m_categoryFilterModel;
    QStringList m_traderFilterModel;
    // Entry i belongs to text i of m_categoryFilterModel, so both lists must be rebuilt together.
    QList<std::shared_ptr<TQmlObjectCategory>> m_categories;
    // Entry i belongs to text i of m_traderFilterModel. Entry 0 is a translated label and no
    // trader, so it must not be used for a lookup.
    QStringList m_traderNames;
    QString m_nameFilter;
    int m_categoryFilterIndex = 0;
    int m_traderFilterIndex = 0;
};

} // namespace quarn::gamewindow
