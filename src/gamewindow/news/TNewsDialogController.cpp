/*
 * Presents stored news by category and page, and fetches what the storage lacks. The selected tab,
 * the page start, the entry to open by itself and the user's own choice form the shared state.
 * Handlers change that state, then usually request missing entries and rebuild the visible list. A
 * reply is merged into the storage first and then runs the same cycle again, so a page fills up as
 * data arrives.
 */
#include "gamewindow/news/TNewsDialogController.h"

#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "input/TGameActionOpenNewsDialogWithCategory.h"
#include "input/TGameActionOpenUrl.h"
#include "input/TGameActionSetStatusLine.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "news/TNewsRequestUploader.h"
#include "news/TNewsStorage.h"
#include "news/TNewsViewsUploader.h"
#include "news/TQmlNewsCategory.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

constexpr int openNewsDialogAction = 226;
constexpr int openNewsDialogWithCategoryAction = 227;
constexpr int refreshCompendiumNewsAction = 228;

// The order of the tabs; the first is selected at first and after closing.
constexpr news::ENewsCategory tabOrder[]
    = { news::GameContents, news::ClientFeatures, news::UsefulInfo, news::MajorUpdates, news::Support };

} // namespace

// The request uploader is given m_storage because the parameter has been moved from by then; this
// relies on m_storage being declared before m_newsQuery.
TNewsDialogController::TNewsDialogController(const QUrl& webServiceUrl, std::shared_ptr<news::TNewsStorage> storage,
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_storage(std::move(storage))
    , m_newsQuery(std::make_shared<news::TNewsRequestUploader>(webServiceUrl, m_storage, nullptr,
          std::make_shared<::shared::TJsonDocumentHttpPostSender>(), std::move(fileSystemHelper), std::move(clock)))
    , m_newsViewed(std::make_shared<news::TNewsViewsUploader>(
          webServiceUrl, std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
{
    // Starting a running timer again restarts its delay, so sessions set in quick succession lead
    // to one overview query.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(refreshDelayMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TNewsDialogController::sendOverviewQuery);
    for (const news::ENewsCategory category : tabOrder) {
        auto* qmlCategory = new news::TQmlNewsCategory(category);
        // Parented to the dialog, the categories live as long as it does, even if setCategoryList
        // puts another list in place.
        qmlCategory->setParent(this);
        m_categoryList.append(qmlCategory);
    }
    connect(m_storage.get(), &news::TNewsStorage::contentsChanged, this,
        &TNewsDialogController::onNewsStorageContentsChanged);
    connect(m_newsQuery.get(), &news::TNewsRequestUploader::newsQueryFailed, this,
        &TNewsDialogController::onNewsQueryFailed);
    // The storage merges a reply before the dialog looks at it.
    connect(m_newsQuery.get(), &news::TNewsRequestUploader::receivedNewsEntries, m_storage.get(),
        &news::TNewsStorage::mergeReceivedNewsData);
    // Qt calls slots in the order they were connected, so this connection has to stay below the
    // storage's.
    connect(m_newsQuery.get(), &news::TNewsRequestUploader::receivedNewsEntries, this,
        &TNewsDialogController::onReceivedNewsEntries);
    selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    rebuildEntryList();
}

void TNewsDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/NewsDialog.qml")));
}

// A pending news type outlives closing, so a later reply can still open the dialog for it. The
// user's own choice is cleared by showDialog.
void TNewsDialogController::close()
{
    TDialogControllerBase::close();
    m_queriedEntriesBegin = 0;
    m_selectedIndex = 0;
    m_autoOpenEntryId = 0;
}

void TNewsDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    close();
    // Cuts the link to the previous session's handler, so that read reports reach the current one
    // alone.
    m_sessionConnections.disconnectAll();
    m_newsHandler.reset();
    m_session = std::move(session);
    if (!m_session)
        return;
    m_newsHandler = m_session->getNewsProtocolMessageHandler();
    if (m_newsHandler) {
        m_newsHandler->setNewsStorage(m_storage);
        m_sessionConnections.addConnection(connect(this, &TNewsDialogController::markGameNewsAsRead,
            m_newsHandler.get(), &news::TNewsProtocolMessageHandler::markGameNewsAsRead));
    }
    m_refreshTimer.start();
}

void TNewsDialogController::setCategoryList(const QList<QObject*>& list)
{
    if (list == m_categoryList)
        return;
    m_categoryList = list;
    emit categoryListChanged();
}

void TNewsDialogController::setEntryList(const QList<QObject*>& list)
{
    if (list == m_entryList)
        return;
    m_entryList = list;
    emit entryListChanged();
}

TNewsDialogController::EDialogTab TNewsDialogController::getDialogTab() const
{
    // The GameContents category has the value 2 and so becomes tab 3.
    return hasSelection() ? static_cast<EDialogTab>(selectedCategory() + 1) : NoTabInitialState;
}

void TNewsDialogController::setQueriedEntriesBegin(uint begin)
{
    if (begin == m_queriedEntriesBegin)
        return;
    m_queriedEntriesBegin = begin;
    emit entryListChanged();
}

uint TNewsDialogController::getQueriedEntriesEnd() const
{
    if (!hasSelection())
        return 0;
    // With 23 entries and a page starting at 20, the end is 23 and the page spans 3. The sum is
    // taken in 64 bits so that a large start cannot wrap around.
    return static_cast<uint>(std::min<uint64_t>(getMaxEntryCount(), uint64_t(m_queriedEntriesBegin) + entriesPerPage));
}

uint TNewsDialogController::getMaxEntryCount() const
{
    if (!hasSelection())
        return 0;
    // A negative count from the storage is treated as an empty category.
    return static_cast<uint>(std::max(m_storage->getCategoryCount(selectedCategory()), 0));
}

int TNewsDialogController::categoryIndex(news::ENewsCategory category) const
{
    for (int index = 0; index < m_categoryList.size(); ++index) {
        if (static_cast<const news::TQmlNewsCategory*>(m_categoryList[index])->getCategory() == category)
            return index;
    }
    return -1;
}

bool TNewsDialogController::hasSelection() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_categoryList.size();
}

// Callers check hasSelection first, because the index is used here unchecked. The cast relies on
// the list holding nothing but TQmlNewsCategory objects.
news::ENewsCategory TNewsDialogController::selectedCategory() const
{
    return static_cast<const news::TQmlNewsCategory*>(m_categoryList[m_selectedIndex])->getCategory();
}

uint32_t TNewsDialogController::pageSize() const
{
    // A reply may lower the count below the page shown; the page is then empty, never a wrapped huge one.
    const uint32_t end = getQueriedEntriesEnd();
    return end > m_queriedEntriesBegin ? end - m_queriedEntriesBegin : 0;
}

void TNewsDialogController::sendOverviewQuery()
{
    // Start and count are both zero here, where requestMissingEntries names a page.
    m_newsQuery->sendNewsQuery({ 0, 0, m_storage->isReturner(), m_storage->getShowRewardNews() });
}

void TNewsDialogController::selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged()
{
    if (!m_storage->hasEntries())
        return;
    const int index = categoryIndex(m_storage->getCategoryOfNewestOrNewestUnreadEntry());
    // Leaves the tab alone when the category has no tab or is already selected, so the signal
    // stands for a real change.
    if (index == -1 || index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedCategoryChanged();
}

// Compares what the storage holds with what the category count promises. If 10 entries are due and
// 4 are there, all 10 are requested again, not just the missing 6. An empty page sends nothing.
void TNewsDialogController::requestMissingEntries()
{
    if (!hasSelection())
        return;
    const uint32_t need = pageSize();
    const auto page = m_storage->getEntriesOfCategoryPage(selectedCategory(), m_queriedEntriesBegin, need);
    if (static_cast<uint32_t>(page.size()) < need)
        m_newsQuery->sendNewsQuery(
            { m_queriedEntriesBegin, need, m_storage->isReturner(), m_storage->getShowRewardNews() });
}

void TNewsDialogController::rebuildEntryList()
{
    // The entry list holds plain pointers into m_currentPage, which shares ownership of the
    // entries. It is emptied first so that it does not point to entries released by the next line.
    m_entryList.clear();
    m_currentPage.clear();
    if (hasSelection())
        m_currentPage = m_storage->getEntriesOfCategoryPage(selectedCategory(), m_queriedEntriesBegin, pageSize());
    // Newest first, with equal dates ordered by ascending id so that the order is the same at each
    // rebuild. This sorts within the page; which entries belong to the page is up to the storage.
    std::sort(m_currentPage.begin(), m_currentPage.end(), [](const auto& a, const auto& b) {
        if (a->getDisplayFrom() != b->getDisplayFrom())
            return a->getDisplayFrom() > b->getDisplayFrom();
        return a->getId() < b->getId();
    });
    for (const auto& entry : m_currentPage)
        m_entryList.append(entry.get());
    emit entryListChanged();
}

// False means the entry is not known yet and the type stays pending for the next reply. True ends
// the wait, even if the entry's category has no tab; the dialog then opens without singling out an
// entry.
bool TNewsDialogController::tryOpenPendingNews()
{
    const std::shared_ptr<news::TNewsEntry> entry = m_storage->findEntryOfType(m_pendingType);
    if (!entry)
        return false;
    m_pendingType = news::Regular;
    const int index = categoryIndex(entry->getCategory());
    if (index == -1)
        return true;
    m_selectedIndex = index;
    m_autoOpenEntryId = entry->getId();
    entry->setRead(true);
    // The false marks an entry that opened by itself; openedNewsEntry passes true for one the
    // player chose.
    emit markGameNewsAsRead(entry->getId(), false);
    return true;
}

void TNewsDialogController::openNewsOfType(news::ENewsType type)
{
    m_pendingType = type;
    // A particular entry opens the dialog once it is known; until then the dialog stays closed.
    if (type == news::Regular || tryOpenPendingNews())
        showDialog();
}

void TNewsDialogController::showDialog()
{
    m_userSelected = false;
    sendOverviewQuery();
    // An entry about to open by itself has already chosen its tab, which the newest entry's
    // category must not replace.
    if (m_autoOpenEntryId == 0)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    requestMissingEntries();
    rebuildEntryList();
    // A dialog that is already open is refreshed by the steps above and gets no second item. For a
    // new one the list is ready before the item exists.
    if (!getQmlItem()) {
        createQmlItem();
        show();
        if (const auto& cursor = TMouseCursorController::instance())
            cursor->setPointingHand(false);
    }
}

void TNewsDialogController::closeDialog()
{
    close();
}

void TNewsDialogController::requestClose()
{
    // Closing on the view's request counts everything as read, whereas closeDialog and a change of
    // session leave the read marks as they are.
    m_storage->setAllEntriesRead();
    close();
}

void TNewsDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    switch (pGameAction->getType()) {
    case openNewsDialogAction:
        openNewsOfType(static_cast<news::ENewsType>(
            static_cast<const input::TGameActionOpenNewsDialog&>(*pGameAction).getNewsType()));
        break;
    case openNewsDialogWithCategoryAction: {
        // Showing comes first because it clears the user's choice and may pick the newest entry's
        // category; the requested category is applied on top. One without a tab leaves that pick
        // in place.
        showDialog();
        const auto category = static_cast<news::ENewsCategory>(
            static_cast<const input::TGameActionOpenNewsDialogWithCategory&>(*pGameAction).getCategory());
        const int index = categoryIndex(category);
        if (index != -1)
            selectMainCategory(index);
        break;
    }
    case refreshCompendiumNewsAction:
        sendOverviewQuery();
        break;
    default:
        break;
    }
}

void TNewsDialogController::handleOpenNewsDialogGameAction(
    std::shared_ptr<input::TGameActionOpenNewsDialog> pGameAction)
{
    openNewsOfType(static_cast<news::ENewsType>(pGameAction->getNewsType()));
}

void TNewsDialogController::onNewsQueryFailed(QString ErrorMessage)
{
    qWarning() << "News query failed:" << ErrorMessage;
    // A failure shows up in the status line and leaves the current list and page untouched.
    emit publishGameAction(
        std::make_shared<input::TGameActionSetStatusLine>(qtTrId("news_error_text"), QColor(240, 240, 240, 255)));
}

void TNewsDialogController::onReceivedNewsEntries(std::shared_ptr<news::TNewsData> pNewsData)
{
    // The signal is emitted on the handler's behalf, as the news button listens there. Regular
    // with the notification flag set lights the button without opening the dialog.
    if (m_newsHandler && !getQmlItem()) {
        const bool anyUnread = std::any_of(
            pNewsData->gameNews.begin(), pNewsData->gameNews.end(), [](const auto& entry) { return !entry->isRead(); });
        // Lights the news button while the dialog is closed.
        if (anyUnread)
            emit m_newsHandler->showGameNewsMessage(news::Regular, true);
    }
    // This reply may have brought the entry that openNewsOfType was waiting for.
    if (m_pendingType != news::Regular && tryOpenPendingNews())
        showDialog();
    // If the merged reply still leaves gaps in the page, this asks again.
    requestMissingEntries();
    // The tab follows the newest entry only until an entry opens by itself or the player makes a
    // choice.
    if (m_autoOpenEntryId == 0 && !m_userSelected)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    rebuildEntryList();
}

void TNewsDialogController::onNewsStorageContentsChanged()
{
    // Follows the same tab rule as a reply does, but sends no query of its own.
    if (m_autoOpenEntryId == 0 && !m_userSelected)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    rebuildEntryList();
}

void TNewsDialogController::selectMainCategory(int CategoryIndex)
{
    // An index of -1 from categoryIndex is turned away here, so requestTabSwitch can pass its
    // result on unchecked. Picking the current tab again keeps its page.
    if (!m_storage || CategoryIndex == m_selectedIndex || CategoryIndex < 0 || CategoryIndex >= m_categoryList.size())
        return;
    m_selectedIndex = CategoryIndex;
    m_userSelected = true;
    m_queriedEntriesBegin = 0;
    emit selectedCategoryChanged();
    requestMissingEntries();
    rebuildEntryList();
}

void TNewsDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Support, tab 5, becomes category 4. NoTabInitialState and values outside the range fall back
    // to GameContents.
    const news::ENewsCategory category = NewTab >= ClientFeatures && NewTab <= Support
        ? static_cast<news::ENewsCategory>(NewTab - 1)
        : news::GameContents;
    selectMainCategory(categoryIndex(category));
}

void TNewsDialogController::showNewsWithLowerIndex()
{
    m_userSelected = true;
    // From 20 this goes to 10. A start below one page stays as it is, since subtracting would wrap
    // the unsigned value.
    if (m_queriedEntriesBegin >= entriesPerPage)
        m_queriedEntriesBegin -= entriesPerPage;
    requestMissingEntries();
    rebuildEntryList();
}

void TNewsDialogController::showNewsWithHigherIndex()
{
    m_userSelected = true;
    // With 23 entries the start moves from 0 to 10 to 20 and stops there, because the end has then
    // reached 23.
    if (getQueriedEntriesEnd() < getMaxEntryCount())
        m_queriedEntriesBegin += entriesPerPage;
    requestMissingEntries();
    rebuildEntryList();
}

void TNewsDialogController::openedNewsEntry(uint ID)
{
    const std::shared_ptr<news::TNewsEntry> entry = m_storage->getEntry(ID);
    if (!entry)
        return;
    entry->setRead(true);
    // Keeps a reply that arrives while the player is reading from switching the tab.
    m_userSelected = true;
    // The entry opened by itself was reported when it opened.
    if (ID != m_autoOpenEntryId)
        emit markGameNewsAsRead(ID, true);
    // The view is counted for an entry that opened by itself as well; only the read report above
    // is skipped for it.
    m_newsViewed->sendNewsViewed(ID);
}

void TNewsDialogController::linkClicked(QString Url)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenUrl>(Url));
}

void TNewsDialogController::linkHoverChanged(bool IsOverLink)
{
    // The cursor controller may be absent, in which case hovering changes nothing.
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->setPointingHand(IsOverLink);
}

} // namespace quarn::gamewindow
