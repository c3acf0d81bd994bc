#pragma once
// One tracked item as the loot tracker shows it: the item, its value, how often it dropped since tracking began,
// and its recent drops, which it owns. Old drop objects are deleted only after the list that held them was
// announced, so QML has let go of them.

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {
struct TDroppedLoot;
}

namespace quarn::gamewindow {

class TQmlTrackedItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT FINAL)
    Q_PROPERTY(QString itemName READ itemName CONSTANT FINAL)
    Q_PROPERTY(uint objectID READ objectID CONSTANT FINAL)
    Q_PROPERTY(QString trackingStartTime READ trackingStartTime CONSTANT FINAL)
    Q_PROPERTY(QString itemValueString READ itemValueString NOTIFY itemValueChanged FINAL)
    Q_PROPERTY(int dropCount READ dropCount NOTIFY dropCountChanged FINAL)
    Q_PROPERTY(QString dropCountString READ dropCountString NOTIFY dropCountChanged FINAL)
    Q_PROPERTY(QList<QObject*> lootDrops READ lootDrops NOTIFY lootDropsChanged FINAL)

public:
    TQmlTrackedItem(uint16_t typeId, QString itemName, int dropCount, int trackingStartSeconds);
    ~TQmlTrackedItem() override;

    int appearanceTypeID() const { return m_typeId; }
    QString itemName() const { return m_itemName; }
    uint objectID() const { return m_typeId; }
    QString trackingStartTime() const { return m_trackingStartTime; }
    QString itemValueString() const;
    int dropCount() const { return m_dropCount; }
    QString dropCountString() const;
    QList<QObject*> lootDrops() const { return m_lootDrops; }

    uint16_t typeId() const { return m_typeId; }
    void setItemValue(int64_t value);
    void setDropCount(int count);
    // Newest first.
    void setLootDrops(const std::vector<cyclopedia::TDroppedLoot>& drops);

signals:
    void dropCountChanged();
    void lootDropsChanged();
    void itemValueChanged();

private:
    uint16_t m_typeId;
    QString m_itemName;
    int64_t m_itemValue = 0;
    int m_dropCount;
    QString m_trackingStartTime;
    QList<QObject*> m_lootDrops;
};

} // namespace quarn::gamewindow
