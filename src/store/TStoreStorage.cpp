/*
 * Holds the store's state for one session and tells listeners by signal when it changes.
 * Categories form a tree searched by name, while a single offer list is shared by the home page,
 * search results and category pages, each of which replaces it. New offers are stored first, then
 * sorted, then the filter tag is checked, and the page's own signal comes last, so listeners find
 * finished state. Categories must be added before offers for them are set, parents before
 * children. The current category is a raw pointer into the tree and is dropped whenever the tree
 * changes.
 */
#include "store/TStoreStorage.h"

#include "store/StoreOrdering.h"

#include <algorithm>
#include <iterator>

namespace quarn::store {

// Zero interval and single shot make the timer fire once, when control returns to the event loop.
// Its timeout is wired straight to the categoriesChanged signal.
TStoreStorage::TStoreStorage(QObject* parent)
    : QObject(parent)
{
    // A burst of categories in one event-loop turn is announced once.
    m_categoriesChangedTimer.setSingleShot(true);
    m_categoriesChangedTimer.setInterval(0);
    connect(&m_categoriesChangedTimer, &QTimer::timeout, this, &TStoreStorage::categoriesChanged);
}

// The new value is stored before the signal, so a slot that reads it back sees the current state.
// Repeated values stay silent.
void TStoreStorage::setBalanceUpdating(bool updating)
{
    if (m_balanceUpdating == updating)
        return;
    m_balanceUpdating = updating;
    emit balanceUpdatingChanged();
}

void TStoreStorage::setBalance(const TStoreBalance& balance)
{
    // Every amount counts: the store shows the reserved coins too.
    if (balance == m_balance)
        return;
    m_balance = balance;
    emit balanceChanged();
}

// Searches each top-level category with its whole subtree before the next, and the first match
// wins, so names need to be unique across the tree. The result points into m_categories and must
// not be kept across a change to the tree.
const TStoreCategory* TStoreStorage::findCategory(const QString& name) const
{
    for (const TStoreCategory& category : m_categories) {
        if (const TStoreCategory* found = findStoreCategoryInSubtree(category, name))
            return found;
    }
    return nullptr;
}

// The const_cast is valid because this method is non-const, so the nodes it reaches are not const
// objects.
TStoreCategory* TStoreStorage::findMutableCategory(const QString& name)
{
    return const_cast<TStoreCategory*>(findCategory(name));
}

// A known name is updated where it stands in the tree, without looking at parentName. An unknown
// one becomes top-level if parentName is empty, or else a child of that parent. If the parent is
// not known yet, the category is dropped and no change is announced.
void TStoreStorage::addOrUpdateCategory(const TStoreCategory& category, const QString& parentName)
{
    // Nodes may move in memory.
    m_pCurrentCategory = nullptr;
    if (TStoreCategory* existing = findMutableCategory(category.name)) {
        *existing = category;
    } else if (parentName.isEmpty()) {
        m_categories.push_back(category);
    } else {
        TStoreCategory* parent = findMutableCategory(parentName);
        if (!parent)
            return;
        TStoreCategory child = category;
        child.parentName = parent->name;
        parent->subcategories.push_back(std::move(child));
    }
    if (!m_categoriesChangedTimer.isActive())
        m_categoriesChangedTimer.start();
}

// Announces at once instead of through the timer, so listeners let go of the old nodes right away.
// The offers stay as they are.
void TStoreStorage::clearCategories()
{
    m_categoriesLoaded = false;
    m_pCurrentCategory = nullptr;
    if (m_categories.empty())
        return;
    m_categories.clear();
    emit categoriesChanged();
}

// Sorts in place, so a pointer from findOfferContainingOfferID may refer to a different offer
// afterwards. std::sort is not stable: offers that compare equal may swap places.
void TStoreStorage::sortOffers(EStoreSortOrder sortOrder)
{
    const auto order = static_cast<int32_t>(sortOrder);
    std::sort(m_offers.begin(), m_offers.end(),
        [order](const TStoreOffer& a, const TStoreOffer& b) { return compareStoreOffersForSort(order, a, b); });
}

// Leaves m_sortOrder alone by calling sortOffers directly. If the player sorts by another order,
// the home page still opens with the newest first, and the next category page uses the player's
// order again.
void TStoreStorage::setHomePage(std::vector<TStoreFeaturedOffer> featuredOffers, int64_t displayTimePerFeature,
    std::vector<TStoreOffer> offers, EStoreSortOrder sortOrder)
{
    m_pCurrentCategory = nullptr;
    m_lastSearchText.clear();
    m_featuredOffers = std::move(featuredOffers);
    m_displayTimePerFeature = displayTimePerFeature;
    m_offers = std::move(offers);
    // The home page shows the newest first unless the server asks otherwise; the player's order stays.
    sortOffers(sortOrder == EStoreSortOrder::NoChange ? EStoreSortOrder::Newest : sortOrder);
    setActiveFilterTag(QString());
    emit homePageChanged();
}

// An empty result leaves the offers and current category in place and only raises its own signal.
void TStoreStorage::setSearchResults(
    std::vector<TStoreOffer> offers, EStoreSortOrder sortOrder, bool moreResultsAvailable)
{
    if (offers.empty()) {
        emit emptySearchResultReceived();
        return;
    }
    m_pCurrentCategory = nullptr;
    m_offers = std::move(offers);
    if (sortOrder != EStoreSortOrder::NoChange)
        setSortOrder(sortOrder);
    // Needed even after setSortOrder, which returns early when the order is unchanged and would
    // leave the new offers unsorted.
    sortOffers(m_sortOrder);
    revalidateActiveFilterTag();
    emit searchResultsChanged(moreResultsAvailable);
}

// An unknown category name keeps the previous offers and emits nothing, though the last search
// text is already cleared by then.
void TStoreStorage::setCategoryOffers(const QString& categoryName, std::vector<TStoreOffer> offers,
    TOfferID preselectedOfferID, EStoreSortOrder sortOrder)
{
    m_lastSearchText.clear();
    const TStoreCategory* category = findCategory(categoryName);
    if (!category)
        return;
    m_pCurrentCategory = category;
    m_offers = std::move(offers);
    if (sortOrder != EStoreSortOrder::NoChange)
        setSortOrder(sortOrder);
    sortOffers(m_sortOrder);
    revalidateActiveFilterTag();
    emit offersChanged(preselectedOfferID);
}

// One offer can hold several quantities, each with its own ID: if its configurations have IDs 101
// and 102, both lead to the same offer. Searches the unfiltered list, so offers hidden by the
// filter tag are found too.
const TStoreOffer* TStoreStorage::findOfferContainingOfferID(TOfferID offerID) const
{
    for (const TStoreOffer& offer : m_offers) {
        for (const TStoreOfferQuantityConfiguration& configuration : offer.quantityConfigurations) {
            if (configuration.offerID == offerID)
                return &offer;
        }
    }
    return nullptr;
}

// Returns a copy in the sorted order of m_offers; an empty tag means no filter.
std::vector<TStoreOffer> TStoreStorage::getOffers() const
{
    if (m_activeFilterTag.isEmpty())
        return m_offers;
    std::vector<TStoreOffer> filtered;
    std::copy_if(m_offers.begin(), m_offers.end(), std::back_inserter(filtered),
        [this](const TStoreOffer& offer) { return offer.filterTag == m_activeFilterTag; });
    return filtered;
}

// Stores whatever it is given, so the setters above test for NoChange first; otherwise it would
// replace the player's order.
void TStoreStorage::setSortOrder(EStoreSortOrder sortOrder)
{
    if (sortOrder == m_sortOrder)
        return;
    m_sortOrder = sortOrder;
    sortOffers(m_sortOrder);
    emit sortOrderChanged();
}

void TStoreStorage::setActiveFilterTag(const QString& filterTag)
{
    // Cleared before the comparison, so the wish to keep the tag lasts for one call even if the
    // tag stays the same.
    m_keepActiveFilterTag = false;
    if (filterTag == m_activeFilterTag)
        return;
    m_activeFilterTag = filterTag;
    emit activeFilterTagChanged();
}

// m_filterTags must already hold the tags of the new offers. With tags "A" and "B", active tag "B"
// and the keep flag set, "B" stays and no signal follows; the next call finds the flag cleared and
// resets the tag to empty.
void TStoreStorage::revalidateActiveFilterTag()
{
    const bool stillOffered
        = std::find(m_filterTags.begin(), m_filterTags.end(), m_activeFilterTag) != m_filterTags.end();
    setActiveFilterTag(m_keepActiveFilterTag && stillOffered ? m_activeFilterTag : QString());
}

// Emits even when the page equals the last one, so a listener waiting for a requested page gets
// its answer.
void TStoreStorage::setTransactionHistory(const TStoreTransactionHistoryPage& page)
{
    m_transactionHistory = page;
    emit transactionHistoryChanged();
}

void TStoreStorage::setTransactionDetails(const TStoreTransactionDetails& details)
{
    m_transactionDetails = details;
    emit transactionDetailsLoaded();
}

} // namespace quarn::store
