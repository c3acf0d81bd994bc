/*
 * Keeps the news in maps by entry id and by category, filled by two merges of different
 * precedence. A service reply overwrites what is held; the news file is ignored whole if it
 * conflicts, and otherwise adds missing entries and marks the listed ones read. Both merges apply
 * counts before entries, because a changed count erases that category's entries. The lookups walk
 * the entries in ascending id order, which settles their ties.
 */
#include "news/TNewsStorage.h"

#include "shared/IClockService.h"

#include <algorithm>

namespace quarn::news {

TNewsStorage::TNewsStorage(std::shared_ptr<::shared::IClockService> clock)
    : m_clock(std::move(clock))
{
}

// Replaces an entry held under the same id, and with it the read flag, which lives in the entry
// object. The entry must not be null.
void TNewsStorage::storeEntry(const std::shared_ptr<TNewsEntry>& entry)
{
    m_entries[entry->getId()] = entry;
    m_publishDates[entry->getId()] = entry->getDisplayFrom();
}

// Clears the counts too, so the next ones reported are compared with 0; publish dates, edit date
// and account flags stay.
void TNewsStorage::dropAllNews()
{
    m_categoryCounts.clear();
    m_entries.clear();
}

void TNewsStorage::mergeReceivedNewsData(std::shared_ptr<TNewsData> data)
{
    bool changed = m_maxEditDate != data->maxEditDate;
    if (changed)
        dropAllNews();
    m_maxEditDate = data->maxEditDate;
    m_lastUpdateTimestamp = data->lastUpdateTimestamp;
    // Counts go first: setCategoryCount erases the category's entries, so after the loop below it
    // would remove what was just stored.
    for (const auto& [category, count] : data->categoryCounts)
        if (getCategoryCount(category) != count)
            changed |= setCategoryCount(category, count);
    for (const std::shared_ptr<TNewsEntry>& entry : data->gameNews) {
        changed |= m_entries.count(entry->getId()) > 0;
        storeEntry(entry);
    }
    if (changed)
        emit contentsChanged();
}

void TNewsStorage::mergeLoadedNewsData(std::shared_ptr<TNewsData> data)
{
    // All three checks run before the first write, so a rejected file leaves the storage
    // untouched. A held count of 0 conflicts with no file, while 5 held against 6 in the file
    // rejects it.
    for (const auto& [category, count] : data->categoryCounts) {
        const int32_t held = getCategoryCount(category);
        if (held != 0 && held != count)
            return;
    }
    // Compared as unsigned, so a negative date ranks after every non-negative one: -1 becomes
    // 4294967295. An equal date is accepted.
    if (static_cast<uint32_t>(m_maxEditDate) > static_cast<uint32_t>(data->maxEditDate))
        return;
    if (m_accountFlagsKnown && (m_isReturner != data->isReturner || m_showRewardNews != data->showRewardNews))
        return;

    // The file may supply the flags before the login does; setAccountNewsFlags then compares
    // against these and drops the news if they differ.
    m_isReturner = data->isReturner;
    m_showRewardNews = data->showRewardNews;
    m_accountFlagsKnown = true;
    m_maxEditDate = data->maxEditDate;
    m_lastUpdateTimestamp = data->lastUpdateTimestamp;
    m_idOfNewestReadEntry = std::max(m_idOfNewestReadEntry, data->idOfNewestReadEntry);

    bool changed = false;
    for (const auto& [category, count] : data->categoryCounts)
        if (getCategoryCount(category) != count)
            changed |= setCategoryCount(category, count);
    for (const std::shared_ptr<TNewsEntry>& entry : data->gameNews) {
        auto held = m_entries.find(entry->getId());
        // An entry already held wins over the file's copy, which then only causes it to be marked
        // read.
        if (held == m_entries.end()) {
            storeEntry(entry);
            held = m_entries.find(entry->getId());
            changed = true;
        }
        // The file lists what the player has seen before.
        if (!held->second->isRead()) {
            held->second->setRead(true);
            changed = true;
        }
    }
    if (changed)
        emit contentsChanged();
}

void TNewsStorage::setAccountNewsFlags(bool isReturner, bool showRewardNews)
{
    if (m_accountFlagsKnown && (m_isReturner != isReturner || m_showRewardNews != showRewardNews)) {
        dropAllNews();
        emit contentsChanged();
    }
    m_isReturner = isReturner;
    m_showRewardNews = showRewardNews;
    m_accountFlagsKnown = true;
}

QList<std::shared_ptr<TNewsEntry>> TNewsStorage::getEntriesOfCategoryPage(
    ENewsCategory category, uint32_t begin, uint32_t count) const
{
    QList<std::shared_ptr<TNewsEntry>> page;
    for (const auto& [id, entry] : m_entries) {
        // With begin 10 and count 5, index 14 gives a difference of 4 and is taken, 15 gives 5 and
        // is not. For a begin near the top of the range the sum would wrap round; the difference
        // cannot.
        const uint32_t index = entry->getIndex();
        // Without overflow: begin <= index < begin + count.
        if (entry->getCategory() == category && index >= begin && index - begin < count)
            page.append(entry);
    }
    return page;
}

int32_t TNewsStorage::getCategoryCount(ENewsCategory category) const
{
    const auto held = m_categoryCounts.find(category);
    return held == m_categoryCounts.end() ? 0 : held->second;
}

bool TNewsStorage::setCategoryCount(ENewsCategory category, int32_t count)
{
    if (getCategoryCount(category) == count)
        return false;
    m_categoryCounts[category] = count;
    bool dropped = false;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->second->getCategory() == category) {
            entry = m_entries.erase(entry);
            dropped = true;
        } else {
            ++entry;
        }
    }
    return dropped;
}

// Takes the first match in id order. For Returner, having a campaign id other than 0 must agree
// with m_showRewardNews; if no entry agrees, the returner entry with the highest id is the
// fallback. Null if the type is not held.
std::shared_ptr<TNewsEntry> TNewsStorage::findEntryOfType(ENewsType type) const
{
    std::shared_ptr<TNewsEntry> lastReturnerEntry;
    for (const auto& [id, entry] : m_entries) {
        if (entry->getType() != type)
            continue;
        if (type != Returner)
            return entry;
        if ((entry->getCampaignId() != 0) == m_showRewardNews)
            return entry;
        lastReturnerEntry = entry;
    }
    return lastReturnerEntry;
}

// Tracks the newest entry and the newest unread one in a single pass. The strict comparison gives
// equal dates to the lower id, and an entry dated no later than the start of 1970 never wins,
// which leaves GameContents.
ENewsCategory TNewsStorage::getCategoryOfNewestOrNewestUnreadEntry() const
{
    const QDateTime start(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime);
    ENewsCategory newest = GameContents;
    ENewsCategory newestUnread = GameContents;
    QDateTime newestDate = start;
    QDateTime newestUnreadDate = start;
    bool anyUnread = false;
    for (const auto& [id, entry] : m_entries) {
        if (!entry->isRead()) {
            anyUnread = true;
            if (entry->getDisplayFrom() > newestUnreadDate) {
                newestUnread = entry->getCategory();
                newestUnreadDate = entry->getDisplayFrom();
            }
        }
        if (entry->getDisplayFrom() > newestDate) {
            newest = entry->getCategory();
            newestDate = entry->getDisplayFrom();
        }
    }
    return anyUnread ? newestUnread : newest;
}

void TNewsStorage::setAllEntriesRead()
{
    for (const auto& [id, entry] : m_entries) {
        entry->setRead(true);
        m_idOfNewestReadEntry = std::max(m_idOfNewestReadEntry, id);
    }
}

void TNewsStorage::requestSaveToDisk()
{
    // The snapshot shares the entry objects instead of copying them, so a later setRead shows in
    // it as well.
    auto data = std::make_shared<TNewsData>();
    data->maxEditDate = m_maxEditDate;
    data->idOfNewestReadEntry = m_idOfNewestReadEntry;
    data->isReturner = m_isReturner;
    data->showRewardNews = m_showRewardNews;
    data->categoryCounts = m_categoryCounts;
    data->lastUpdateTimestamp = m_lastUpdateTimestamp;
    for (const auto& [id, entry] : m_entries)
        data->gameNews.push_back(entry);
    emit startSavingNewsDataToDisk(data, m_clock->currentDateTime());
}

std::shared_ptr<TNewsEntry> TNewsStorage::getEntry(TNewsEntryID id) const
{
    const auto held = m_entries.find(id);
    return held == m_entries.end() ? nullptr : held->second;
}

QDateTime TNewsStorage::getPublishDate(TNewsEntryID id) const
{
    const auto held = m_publishDates.find(id);
    return held == m_publishDates.end() ? QDateTime() : held->second;
}

} // namespace quarn::news
