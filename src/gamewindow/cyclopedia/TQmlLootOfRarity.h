#pragma once
// The loot of one object rarity as a grid of full rows: the race's objects of that rarity, then filler slots.

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

namespace quarn::cyclopedia {
struct TMonsterLootItem;
}

namespace quarn::gamewindow {

class TQmlLoot;

class TQmlLootOfRarity : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString rarityString READ rarityString CONSTANT)
    Q_PROPERTY(QString rarityTooltip READ rarityTooltip CONSTANT)
    Q_PROPERTY(QList<QObject*> lootItems READ lootItems CONSTANT)
    Q_PROPERTY(int lootRows READ lootRows CONSTANT)
    Q_PROPERTY(int lootColumns READ lootColumns CONSTANT)

public:
    static constexpr int columns = 15;

    // Takes the entries of `rarity` (0 common to 4 very rare) in their order.
    TQmlLootOfRarity(int rarity, const std::vector<cyclopedia::TMonsterLootItem>& loot);
    ~TQmlLootOfRarity() override;

    QString rarityString() const;
    QString rarityTooltip() const;
    QList<QObject*> lootItems() const { return m_lootItems; }
    int lootRows() const { return m_lootItems.size() / columns; }
    int lootColumns() const { return columns; }

private:
    int m_rarity;
    QList<QObject*> m_lootItems;
};

} // namespace quarn::gamewindow
