#pragma once
// What the character and its account bought in the store: experience boosts still running, blessings, prey,
// collection tokens, charm expansion, hirelings and house items.

#include "gamewindow/charinfo/THouseItemModel.h"
#include "gamewindow/charinfo/TSimpleNameAndCountModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace quarn::cyclopedia {
class TStorePurchasesStorage;
}

namespace quarn::gamewindow {

class TStorePurchasesQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString remainingStoreXpBoost READ remainingStoreXpBoost CONSTANT)
    Q_PROPERTY(QString remainingDailyRewardXpBoost READ remainingDailyRewardXpBoost CONSTANT)
    Q_PROPERTY(QObject* storeBlessings READ storeBlessings CONSTANT)
    Q_PROPERTY(int preySlots READ preySlots CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards CONSTANT)
    Q_PROPERTY(int collectionTokens READ collectionTokens CONSTANT)
    Q_PROPERTY(bool hasCharmExpansion READ hasCharmExpansion CONSTANT)
    Q_PROPERTY(int hirelings READ hirelings CONSTANT)
    Q_PROPERTY(QStringList hirelingJobs READ hirelingJobs CONSTANT)
    Q_PROPERTY(QObject* hirelingOutfits READ hirelingOutfits CONSTANT)
    Q_PROPERTY(QObject* houseItems READ houseItems CONSTANT)

public:
    explicit TStorePurchasesQmlData(
        std::shared_ptr<const cyclopedia::TStorePurchasesStorage> purchases, QObject* parent = nullptr);
    ~TStorePurchasesQmlData() override;

    // "hh:mm": the whole hours (two digits at least) and the minutes of the hour.
    QString remainingStoreXpBoost() const;
    QString remainingDailyRewardXpBoost() const;
    QObject* storeBlessings() { return &m_storeBlessings; }
    int preySlots() const;
    int preyWildcards() const;
    int collectionTokens() const;
    bool hasCharmExpansion() const;
    int hirelings() const;
    QStringList hirelingJobs() const;
    QObject* hirelingOutfits() { return &m_hirelingOutfits; }
    QObject* houseItems() { return &m_houseItems; }

private:
    const std::shared_ptr<const cyclopedia::TStorePurchasesStorage> m_purchases;
    TSimpleNameAndCountModel m_storeBlessings;
    TSimpleNameAndCountModel m_hirelingOutfits;
    THouseItemModel m_houseItems;
};

} // namespace quarn::gamewindow
