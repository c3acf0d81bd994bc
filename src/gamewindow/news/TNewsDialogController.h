#pragma once
// The news dialog: five category tabs, one page of at most ten entries newest first, the requests
// for whatever the page lacks, opening by itself at the entry the server points to, and the reports
// of which entries the player read.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "news/ENewsType.h"
#include "news/TNewsData.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QTimer>

#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
class TGameActionOpenNewsDialog;
} // namespace quarn::input
namespace quarn::news {
class TNewsProtocolMessageHandler;
class TNewsRequestUploader;
class TNewsStorage;
class TNewsViewsUploader;
} // namespace quarn::news

namespace quarn::gamewindow {

class TNewsDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ getCategoryList WRITE setCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QList<QObject*> entryList READ getEntryList WRITE setEntryList NOTIFY entryListChanged)
    Q_PROPERTY(EDialogTab dialogTab READ getDialogTab NOTIFY selectedCategoryChanged)
    Q_PROPERTY(
        uint queriedEntriesBegin READ getQueriedEntriesBegin WRITE setQueriedEntriesBegin NOTIFY entryListChanged)
    Q_PROPERTY(uint queriedEntriesEnd READ getQueriedEntriesEnd NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntryCount READ getMaxEntryCount NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntriesPerPage READ getMaxEntriesPerPage CONSTANT)
    Q_PROPERTY(uint autoOpenNewsEntryID READ getAutoOpenNewsEntryID WRITE setAutoOpenNewsEntryID)

public:
    // A tab's value is its category's value plus one.
    enum EDialogTab {
        NoTabInitialState = 0,
        ClientFeatures = 1,
        UsefulInfo = 2,
        GameContents = 3,
        MajorUpdates = 4,
        Support = 5,
    };
    Q_ENUM(EDialogTab)

    static constexpr uint32_t entriesPerPage = 10;
    static constexpr int refreshDelayMs = 1000;

    TNewsDialogController(const QUrl& webServiceUrl, std::shared_ptr<news::TNewsStorage> storage, QQmlEngine* engine,
        QQuickItem* parentItem, std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);

    void createQmlItem() override;
    // Also returns to the first category, its first page and no entry to open by itself.
    void close() override;
    // Called whenever a session begins or ends; a new session refreshes the news a second later.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    const QList<QObject*>& getCategoryList() const { return m_categoryList; }
    void setCategoryList(const QList<QObject*>& list);
    const QList<QObject*>& getEntryList() const { return m_entryList; }
    void setEntryList(const QList<QObject*>& list);
    EDialogTab getDialogTab() const;
    uint getQueriedEntriesBegin() const { return m_queriedEntriesBegin; }
    void setQueriedEntriesBegin(uint begin);
    uint getQueriedEntriesEnd() const;
    uint getMaxEntryCount() const;
    uint getMaxEntriesPerPage() const { return entriesPerPage; }
    uint getAutoOpenNewsEntryID() const { return m_autoOpenEntryId; }
    void setAutoOpenNewsEntryID(uint id) { m_autoOpenEntryId = id; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void selectMainCategory(int CategoryIndex);
    Q_INVOKABLE void requestTabSwitch(quarn::gamewindow::TNewsDialogController::EDialogTab NewTab);
    Q_INVOKABLE void showNewsWithLowerIndex();
    Q_INVOKABLE void showNewsWithHigherIndex();
    Q_INVOKABLE void openedNewsEntry(uint ID);
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);

signals:
    void selectedCategoryChanged();
    void categoryListChanged();
    void entryListChanged();
    void markGameNewsAsRead(quarn::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleOpenNewsDialogGameAction(std::shared_ptr<quarn::input::TGameActionOpenNewsDialog> pGameAction);
    void showDialog();
    void closeDialog();
    void onNewsQueryFailed(QString ErrorMessage);
    void onReceivedNewsEntries(std::shared_ptr<quarn::news::TNewsData> pNewsData);
    void onNewsStorageContentsChanged();
    void selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();

private:
    int categoryIndex(news::ENewsCategory category) const;
    bool hasSelection() const;
    news::ENewsCategory selectedCategory() const;
    // The number of entries the current page spans; 0 when the category shrank below the page.
    uint32_t pageSize() const;
    void sendOverviewQuery();
    void requestMissingEntries();
    void rebuildEntryList();
    bool tryOpenPendingNews();
    void openNewsOfType(news::ENewsType type);

    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<news::TNewsStorage> m_storage;
    std::shared_ptr<news::TNewsProtocolMessageHandler> m_newsHandler;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<news::TNewsRequestUploader> m_newsQuery;
    std::shared_ptr<news::TNewsViewsUploader> m_newsViewed;
    QTimer m_refreshTimer;
    QList<QObject*> m_categoryList;
    QList<QObject*> m_entryList;
    QList<std::shared_ptr<news::TNewsEntry>> m_currentPage;
    uint32_t m_queriedEntriesBegin = 0;
    int32_t m_selectedIndex = 0;
    uint32_t m_autoOpenEntryId = 0;
    bool m_userSelected = false;
    news::ENewsType m_pendingType = news::Regular;
};

} // namespace quarn::gamewindow
