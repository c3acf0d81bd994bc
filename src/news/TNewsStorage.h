#pragma once
// The client's model of the in-game news: the entries it knows, the number of entries per
// category the server reports, the account's news flags and which entries count as read. Fed by
// the web service's replies and by the news file read at start-up.

#include "news/TNewsData.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::news {

class TNewsStorage : public QObject {
    Q_OBJECT
public:
    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> clock);

    // A reply of the web service: a new max edit date replaces everything held.
    void mergeReceivedNewsData(std::shared_ptr<TNewsData> data);
    // The news file; ignored unless it fits what is held. Every entry it lists counts as read.
    void mergeLoadedNewsData(std::shared_ptr<TNewsData> data);
    // From the login: a change of either flag drops the news held.
    void setAccountNewsFlags(bool isReturner, bool showRewardNews);
    // The entries of the category whose index lies in [begin, begin + count), in id order.
    QList<std::shared_ptr<TNewsEntry>> getEntriesOfCategoryPage(
        ENewsCategory category, uint32_t begin, uint32_t count) const;
    int32_t getCategoryCount(ENewsCategory category) const;
    // Returns whether entries of the category were dropped because the count changed.
    bool setCategoryCount(ENewsCategory category, int32_t count);
    // Returner news are chosen by whether they belong to a campaign, as the reward-news flag says.
    std::shared_ptr<TNewsEntry> findEntryOfType(ENewsType type) const;
    // The category of the newest unread entry, or of the newest entry when all are read.
    ENewsCategory getCategoryOfNewestOrNewestUnreadEntry() const;
    void setAllEntriesRead();
    // Hands a snapshot of the storage to whoever saves the news file.
    void requestSaveToDisk();

    bool isReturner() const { return m_isReturner; }
    bool getShowRewardNews() const { return m_showRewardNews; }
    bool hasEntries() const { return !m_entries.empty(); }
    std::shared_ptr<TNewsEntry> getEntry(TNewsEntryID id) const;
    uint32_t getIdOfNewestReadEntry() const { return m_idOfNewestReadEntry; }
    int32_t getMaxEditDate() const { return m_maxEditDate; }
    // The publish date last seen for the id; kept after its entry was dropped.
    QDateTime getPublishDate(TNewsEntryID id) const;

signals:
    void contentsChanged();
    void startSavingNewsDataToDisk(std::shared_ptr<quarn::news::TNewsData> pFileContent, QDateTime CurrentDateTime);

private:
    void storeEntry(const std::shared_ptr<TNewsEntry>& entry);
    void dropAllNews();

    std::shared_ptr<::shared::IClockService> m_clock;
    int32_t m_maxEditDate = 0;
    int64_t m_lastUpdateTimestamp = 0;
    bool m_accountFlagsKnown = false;
    bool m_isReturner = false;
    bool m_showRewardNews = false;
    uint32_t m_idOfNewestReadEntry = 0;
    std::map<TNewsEntryID, std::shared_ptr<TNewsEntry>> m_entries;
    std::map<ENewsCategory, int32_t> m_categoryCounts;
    std::map<TNewsEntryID, QDateTime> m_publishDates;
};

} // namespace quarn::news
