/*
 * Builds one entry object per transaction in the page's order and deletes them with the page, so
 * entry pointers handed out must not outlive it.
 */
#include "store/TQmlStoreTransactionHistoryPage.h"

#include "store/TQmlTransactionHistoryEntry.h"

namespace quarn::store {

TQmlStoreTransactionHistoryPage::TQmlStoreTransactionHistoryPage(const TStoreTransactionHistoryPage& page)
    : m_currentPage(page.currentPage)
    , m_numberOfPages(page.numberOfPages)
{
    for (const TStoreTransactionHistoryEntry& entry : page.entries)
        m_entries.append(new TQmlTransactionHistoryEntry(entry));
}

TQmlStoreTransactionHistoryPage::~TQmlStoreTransactionHistoryPage()
{
    qDeleteAll(m_entries);
}

} // namespace quarn::store
