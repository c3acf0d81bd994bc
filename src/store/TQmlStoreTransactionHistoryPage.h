/*
 * Presents a fixed snapshot of one history page, so another page means another object.
 */
#pragma once
// One page of the coin transaction history for QML, with an entry object per transaction (owned).

#include "store/StoreRecords.h"

#include <QObject>

namespace quarn::store {

class TQmlStoreTransactionHistoryPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canLoadNextPage READ canLoadNextPage CONSTANT)
    Q_PROPERTY(bool canLoadPreviousPage READ canLoadPreviousPage CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage CONSTANT)
    Q_PROPERTY(int numberOfPages READ numberOfPages CONSTANT)
    Q_PROPERTY(QList<QObject*> transactionEntries READ transactionEntries CONSTANT)

public:
    explicit TQmlStoreTransactionHistoryPage(const TStoreTransactionHistoryPage& page);
    ~TQmlStoreTransactionHistoryPage() override;

    // Pages count from 0: of 3 pages, page 1 has a next one (1 < 2) and page 2 has none. With 0
    // pages the test is 0 < -1, so nothing follows.
    bool canLoadNextPage() const { return m_currentPage < m_numberOfPages - 1; }
    bool canLoadPreviousPage() const { return m_currentPage != 0; }
    int currentPage() const { return m_currentPage; }
    int numberOfPages() const { return m_numberOfPages; }
    // Copies the list but not the entries, which stay with this page.
    QList<QObject*> transactionEntries() const { return m_entries; }

private:
    const int m_currentPage;
    const int m_numberOfPages;
    // Owned.
    QList<QObject*> m_entries;
};

} // namespace quarn::store
