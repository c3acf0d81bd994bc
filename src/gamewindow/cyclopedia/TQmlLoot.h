/*
 * Holds the values QML reads for one slot, all taken at construction, so the slot keeps no link to
 * its source entry. The default constructor leaves the members at their initialisers, which makes
 * a filler; the other one fills in an object and clears the empty flag. Only the two image sources
 * can change afterwards, through their setters.
 */
#pragma once
// One slot of a race's loot grid: an object the race drops, or a filler that completes the row.

#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::cyclopedia {
struct TMonsterLootItem;
}

namespace quarn::gamewindow {

class TQmlLoot : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool isSecretOrUnknown READ isSecretOrUnknown CONSTANT)
    Q_PROPERTY(bool isSpecialEventOnly READ isSpecialEventOnly CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem CONSTANT)

public:
    using ELiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // A filler slot.
    TQmlLoot() = default;
    // Explicit, so that a loot entry is not converted to a slot by accident.
    explicit TQmlLoot(const cyclopedia::TMonsterLootItem& item);

    uint appearanceTypeID() const { return m_objectTypeId; }
    ELiquidType liquidType() const { return m_liquidType; }
    EHookDirection hookDirection() const { return m_hookDirection; }
    bool isEmpty() const { return m_isEmpty; }
    // Also true for a filler, whose id is 0; check isEmpty first to tell a filler from an entry
    // that came with id 0.
    bool isSecretOrUnknown() const { return m_objectTypeId == 0; }
    bool isSpecialEventOnly() const { return m_isSpecialEventOnly; }
    QString name() const { return m_name; }
    QString dropCountString() const;
    QString lootvalueImageSourceUnderItem() const { return m_imageUnderItem; }
    QString lootvalueImageSourceOverItem() const { return m_imageOverItem; }
    // Set by the bestiary tab before the slot is shown.
    void setLootvalueImageSourceUnderItem(const QString& url) { m_imageUnderItem = url; }
    // Emits nothing: both image properties are CONSTANT, so a binding that has already read one is
    // not told of a new url.
    void setLootvalueImageSourceOverItem(const QString& url) { m_imageOverItem = url; }

private:
    uint16_t m_objectTypeId = 0;
    ELiquidType m_liquidType = ELiquidType::EMPTY;
    EHookDirection m_hookDirection = EHookDirection::NONE;
    // Only the constructor that takes a loot entry clears this.
    bool m_isEmpty = true;
    bool m_isSpecialEventOnly = false;
    QString m_name;
    // 1 one, 2 several, anything else unknown.
    int m_dropCountKind = 0;
    QString m_imageUnderItem;
    QString m_imageOverItem;
};

} // namespace quarn::gamewindow
