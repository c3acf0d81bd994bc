#pragma once
// Every object the character looted and every object it used up in the hunting session, per object type and per
// minute, valued with the item prices: each table's total value, a smoothed value per hour and a one-hour graph.

#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "config/ICharacterConfigurationBase.h"

#include <QPointF>
#include <QString>
#include <QVector>

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
}
namespace quarn::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace quarn::cyclopedia {

class TItemPriceStorage;

// One object type in one table.
struct TGainWasteEntry {
    // Minutes kept per type; the newest is the one running.
    static constexpr size_t minuteCount = 75;

    // The first object of its type with the name the server gave it (may be empty): 15 empty minutes, then the
    // object's amount (a stack's count, else 1) in the running one.
    TGainWasteEntry(std::shared_ptr<appearances::TAppearanceInstance> objectInstance, QString objectName);

    std::shared_ptr<appearances::TAppearanceInstance> instance;
    boost::circular_buffer<int> minuteAmounts;
    uint64_t valuePerObject = 0;
    int totalAmount = 0;
    uint16_t typeId = 0;
    QString name;
};

struct TGainWasteMetrics {
    uint64_t totalValue = 0;
    double valuePerHour = 0.0;
};

// A list row for the widgets.
struct TGainWasteItem {
    uint16_t typeId = 0;
    QString name;
    int amount = 0;
    uint64_t valuePerObject = 0;
    std::shared_ptr<appearances::TAppearanceInstance> instance;
};

enum class EGainWasteTable { LOOTED, WASTED };

class TGainWasteStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    static constexpr int graphPointCount = 60;

    TGainWasteStorage(std::shared_ptr<TItemPriceStorage> itemPriceStorage,
        std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> objectInfoStorage);
    ~TGainWasteStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    void loadSection(const QJsonObject& section) override;

    // Recomputes the metrics once a minute or after a price change, and starts a new minute when one is due.
    virtual void update(int64_t timeMs);

    void addLootedItem(TGainWasteEntry entry);
    void addWastedItem(TGainWasteEntry entry);
    void resetLootedItems();
    void resetWastedItems();

    // Every looted type, by type id, with its total amount.
    std::vector<TGainWasteItem> getLootedItems() const;
    // Every type of a table, by type id, with its total amount.
    std::vector<TGainWasteItem> getItems(EGainWasteTable table) const;
    // The types of a table with anything in the last hour, by type id, with that hour's amount.
    std::vector<TGainWasteItem> getItemsOfLastHour(EGainWasteTable table) const;
    // 60 points (x 0), each the weighted value per hour of 15 minutes, the last ending now; keeps the bound steady.
    QVector<QPointF> computeValueGraph(EGainWasteTable table, double& maximum) const;

    const TGainWasteMetrics& getLootedMetrics() const { return m_lootedMetrics; }
    const TGainWasteMetrics& getWastedMetrics() const { return m_wastedMetrics; }
    const std::map<uint16_t, TGainWasteEntry>& getLootedEntries() const { return m_lootedItems; }
    const std::map<uint16_t, TGainWasteEntry>& getWastedEntries() const { return m_wastedItems; }

    double getGainGaugeTarget() const { return m_gainGaugeTarget; }
    void setGainGaugeTarget(double target);
    double getWasteGaugeTarget() const { return m_wasteGaugeTarget; }
    void setWasteGaugeTarget(double target);
    bool getGainGaugeVisible() const { return m_gainGaugeVisible; }
    void setGainGaugeVisible(bool visible);
    bool getGainGraphVisible() const { return m_gainGraphVisible; }
    void setGainGraphVisible(bool visible);
    bool getWasteGaugeVisible() const { return m_wasteGaugeVisible; }
    void setWasteGaugeVisible(bool visible);
    bool getWasteGraphVisible() const { return m_wasteGraphVisible; }
    void setWasteGraphVisible(bool visible);

signals:
    void lootedItemsChanged();
    void lootedItemsMetricsChanged();
    void wastedItemsChanged();
    void wastedItemsMetricsChanged();
    // A used-up object's name is not known yet: the server is asked for it.
    void requestGetObjectInfo(quarn::appearances::TObjectAppearanceInstanceTypeID ObjectInstanceType);

public slots:
    void onItemPriceConfigurationChanged();
    void onObjectInfosChanged();

private:
    using TTable = std::map<uint16_t, TGainWasteEntry>;

    // True when the type was new and the entry went in.
    static bool addToTable(TTable& table, TGainWasteEntry& entry);
    TGainWasteMetrics computeMetrics(const TTable& table) const;
    bool fillMissingNames(TTable& table) const;
    const TTable& table(EGainWasteTable which) const;
    template <class T> void setOption(T& option, T value);

    std::shared_ptr<TItemPriceStorage> m_itemPriceStorage;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_objectInfoStorage;
    TTable m_lootedItems;
    TGainWasteMetrics m_lootedMetrics;
    TTable m_wastedItems;
    TGainWasteMetrics m_wastedMetrics;
    int64_t m_nextMinute = 0;
    double m_gainGaugeTarget = 0.0;
    double m_wasteGaugeTarget = 0.0;
    bool m_gainGaugeVisible = true;
    bool m_gainGraphVisible = true;
    bool m_wasteGaugeVisible = true;
    bool m_wasteGraphVisible = true;
    bool m_valuesDirty = false;
};

} // namespace quarn::cyclopedia
