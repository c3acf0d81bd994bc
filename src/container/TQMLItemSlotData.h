#pragma once
// One object type with a count, as the stash and the depot search lists show it: type, count with
// its display texts, tooltip and loot-value images.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::container {

class TQMLItemSlotData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int typeID READ typeID NOTIFY typeIDchanged)
    Q_PROPERTY(int displayTypeID READ displayTypeID NOTIFY typeIDchanged)
    Q_PROPERTY(int cumulativeCount READ cumulativeCount NOTIFY countChanged)
    Q_PROPERTY(QString countString READ countString NOTIFY countChanged)
    Q_PROPERTY(QString tooltipString READ tooltipString NOTIFY countChanged)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem NOTIFY
            lootvalueCategoryChanged)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem NOTIFY
            lootvalueCategoryChanged)

public:
    TQMLItemSlotData(uint16_t typeId, uint16_t displayTypeId, uint32_t count, const QString& name,
        QObject* parent = nullptr);
    ~TQMLItemSlotData() override;

    void setCount(uint32_t count);
    void setLootValueImages(const QString& underItem, const QString& overItem);

    int typeID() const { return m_typeId; }
    int displayTypeID() const { return m_displayTypeId; }
    uint32_t count() const { return m_count; }
    QString name() const { return m_name; }
    // Stacks of 256 and more show as 255, the most one slot draws.
    int cumulativeCount() const;
    QString countString() const;
    // Empty without a name.
    QString tooltipString() const;
    QString lootvalueImageSourceUnderItem() const { return m_lootValueUnderItem; }
    QString lootvalueImageSourceOverItem() const { return m_lootValueOverItem; }

    // Lists sort by name ignoring letter case, then by type id.
    bool operator<(const TQMLItemSlotData& other) const;

signals:
    void typeIDchanged();
    void countChanged();
    void lootvalueCategoryChanged();

private:
    uint16_t m_typeId;
    uint16_t m_displayTypeId;
    uint32_t m_count;
    QString m_name;
    QString m_lootValueUnderItem;
    QString m_lootValueOverItem;
};

} // namespace quarn::container
