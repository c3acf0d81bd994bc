/*
 * Offers a shared purchases record to QML. The three lists are handed to the member models once,
 * in the constructor, while the plain values are read from the record at each call. The properties
 * are CONSTANT, so the record is expected to stay unchanged while this object is in use.
 */
#include "gamewindow/charinfo/TStorePurchasesQmlData.h"

#include "cyclopedia/TStorePurchasesStorage.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TStorePurchasesQmlData::TStorePurchasesQmlData(
    std::shared_ptr<const cyclopedia::TStorePurchasesStorage> purchases, QObject* parent)
    : QObject(parent)
    , m_purchases(std::move(purchases))
{
    // The record is dereferenced here and in the getters without a check, so callers must pass a
    // non-null pointer.
    m_storeBlessings.setElements(m_purchases->storeBlessings);
    m_hirelingOutfits.setElements(m_purchases->hirelingOutfits);
    m_houseItems.setElements(m_purchases->houseItems);
}

TStorePurchasesQmlData::~TStorePurchasesQmlData() = default;

QString TStorePurchasesQmlData::remainingStoreXpBoost() const
{
    return ::shared::formatHoursMinutes(m_purchases->remainingStoreExperienceBoost);
}

QString TStorePurchasesQmlData::remainingDailyRewardXpBoost() const
{
    return ::shared::formatHoursMinutes(m_purchases->remainingDailyRewardExperienceBoost);
}

int TStorePurchasesQmlData::preySlots() const
{
    return m_purchases->preySlots;
}

int TStorePurchasesQmlData::preyWildcards() const
{
    return m_purchases->preyWildcards;
}

int TStorePurchasesQmlData::collectionTokens() const
{
    return m_purchases->collectionTokens;
}

bool TStorePurchasesQmlData::hasCharmExpansion() const
{
    return m_purchases->charmExpansion;
}

int TStorePurchasesQmlData::hirelings() const
{
    return m_purchases->hirelings;
}

QStringList TStorePurchasesQmlData::hirelingJobs() const
{
    // Builds the string list from the record's own container, element by element in the same
    // order.
    return QStringList(m_purchases->hirelingJobs.begin(), m_purchases->hirelingJobs.end());
}

} // namespace quarn::gamewindow
