#pragma once
// Everything the client knows of the in-game store during one game session: the category tree, the offers the
// store shows (a category's, the home page's or a search's), the featured offers, sort order and filter tags,
// the coin balance, one page of the transaction history, one transaction's details and the coin packet size.
// Only the store's protocol message handler writes it; the store dialogs read it through its signals.

#include "store/StoreRecords.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace quarn::store {

class TStoreStorage : public QObject {
    Q_OBJECT

public:
    explicit TStoreStorage(QObject* parent = nullptr);

    // Whether a non-empty category list has arrived.
    virtual bool categoriesLoaded() const { return m_categoriesLoaded; }
    virtual void setCategoriesLoaded(bool loaded) { m_categoriesLoaded = loaded; }
    virtual bool isBalanceUpdating() const { return m_balanceUpdating; }
    virtual void setBalanceUpdating(bool updating);
    virtual TStoreBalance getBalance() const { return m_balance; }
    // Stored and announced when any amount, the validity or nothing at all differs.
    virtual void setBalance(const TStoreBalance& balance);
    virtual const std::vector<TStoreCategory>& getCategories() const { return m_categories; }
    // Replaces a category of the same name wherever it sits; otherwise adds it under its parent (or at the top for
    // an empty parent name). A category whose parent is unknown is dropped.
    virtual void addOrUpdateCategory(const TStoreCategory& category, const QString& parentName);
    virtual const TStoreCategory* findCategory(const QString& name) const;
    virtual void clearCategories();
    virtual void setHomePage(std::vector<TStoreFeaturedOffer> featuredOffers, int64_t displayTimePerFeature,
        std::vector<TStoreOffer> offers, EStoreSortOrder sortOrder);
    virtual void setSearchResults(
        std::vector<TStoreOffer> offers, EStoreSortOrder sortOrder, bool moreResultsAvailable);
    virtual void setCategoryOffers(const QString& categoryName, std::vector<TStoreOffer> offers,
        TOfferID preselectedOfferID, EStoreSortOrder sortOrder);
    virtual const TStoreOffer* findOfferContainingOfferID(TOfferID offerID) const;
    // The offers in their order; only those of the active filter tag while one is set.
    virtual std::vector<TStoreOffer> getOffers() const;
    virtual const std::vector<TStoreFeaturedOffer>& getFeaturedOffers() const { return m_featuredOffers; }
    virtual int64_t getDisplayTimePerFeature() const { return m_displayTimePerFeature; }
    virtual EStoreSortOrder getSortOrder() const { return m_sortOrder; }
    virtual void setSortOrder(EStoreSortOrder sortOrder);
    virtual std::vector<QString> getFilterTags() const { return m_filterTags; }
    virtual void setFilterTags(const std::vector<QString>& filterTags) { m_filterTags = filterTags; }
    virtual QString getActiveFilterTag() const { return m_activeFilterTag; }
    virtual void setActiveFilterTag(const QString& filterTag);
    // Keeps the active filter tag only when asked to and the new offers still have it.
    virtual void revalidateActiveFilterTag();
    virtual void setKeepActiveFilterTag(bool keep) { m_keepActiveFilterTag = keep; }
    virtual const TStoreTransactionHistoryPage& getTransactionHistory() const { return m_transactionHistory; }
    virtual void setTransactionHistory(const TStoreTransactionHistoryPage& page);
    virtual TStoreCredits getCreditPacketSize() const { return m_creditPacketSize; }
    virtual void setCreditPacketSize(TStoreCredits packetSize) { m_creditPacketSize = packetSize; }
    virtual QString getLastSearchText() const { return m_lastSearchText; }
    virtual void setLastSearchText(const QString& text) { m_lastSearchText = text; }
    // The category whose offers are shown; none for the home page and search results.
    virtual const TStoreCategory* getCurrentCategory() const { return m_pCurrentCategory; }
    virtual const TStoreTransactionDetails& getTransactionDetails() const { return m_transactionDetails; }
    virtual void setTransactionDetails(const TStoreTransactionDetails& details);

signals:
    void balanceUpdatingChanged();
    void balanceChanged();
    void categoriesChanged();
    void transactionHistoryChanged();
    void homePageChanged();
    void searchResultsChanged(bool MoreResultsAvailable);
    void emptySearchResultReceived();
    void offersChanged(quarn::store::TOfferID PreselectedOfferID);
    void sortOrderChanged();
    void activeFilterTagChanged();
    void transactionDetailsLoaded();

private:
    TStoreCategory* findMutableCategory(const QString& name);
    void sortOffers(EStoreSortOrder sortOrder);

    bool m_categoriesLoaded = false;
    bool m_balanceUpdating = false;
    TStoreBalance m_balance;
    std::vector<TStoreCategory> m_categories;
    std::vector<TStoreOffer> m_offers;
    EStoreSortOrder m_sortOrder = EStoreSortOrder::Popularity;
    std::vector<QString> m_filterTags;
    QString m_activeFilterTag;
    bool m_keepActiveFilterTag = false;
    std::vector<TStoreFeaturedOffer> m_featuredOffers;
    int64_t m_displayTimePerFeature = 0;
    QString m_lastSearchText;
    TStoreTransactionHistoryPage m_transactionHistory;
    TStoreCredits m_creditPacketSize = 1;
    // Points into m_categories; cleared whenever the tree changes.
    const TStoreCategory* m_pCurrentCategory = nullptr;
    TStoreTransactionDetails m_transactionDetails;
    QTimer m_categoriesChangedTimer;
};

} // namespace quarn::store
