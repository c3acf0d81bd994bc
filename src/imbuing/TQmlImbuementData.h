/*
 * Presents one imbuement to QML as read-only properties over a stored TImbuementData. Numbers and
 * flags come straight from members, while the price and chance texts are formatted in the source
 * file. Whether the sources suffice and whether this is a placeholder is decided by the creator
 * and passed in.
 */
#pragma once
// The imbuement chosen in the imbuing dialog, with its three astral sources (unused ones empty)
// and the texts of its chance and prices.

#include "imbuing/TImbuementData.h"

#include <QObject>
#include <QString>

#include <array>

namespace quarn::imbuing {

// A forward declaration is enough for an array of pointers; the destructor is defined in the
// source file, where the type is complete and can be deleted.
class TQmlAstralSource;

// Each property is CONSTANT, so QML does not watch for changes. To show another imbuement, create
// a new object instead of altering this one.
class TQmlImbuementData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(double successRate READ successRate CONSTANT)
    Q_PROPERTY(QString successRateString READ successRateString CONSTANT)
    Q_PROPERTY(int goldCost READ goldCost CONSTANT)
    Q_PROPERTY(int protectionGoldCost READ protectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldCostString READ goldCostString CONSTANT)
    Q_PROPERTY(QString protectionGoldCostString READ protectionGoldCostString CONSTANT)
    Q_PROPERTY(int goldPlusProtectionGoldCost READ goldPlusProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldPlusProtectionGoldCostString READ goldPlusProtectionGoldCostString CONSTANT)
    Q_PROPERTY(QList<QObject*> astralSources READ astralSources CONSTANT)
    Q_PROPERTY(bool enoughAstralSourcesForImbuement READ enoughAstralSourcesForImbuement CONSTANT)
    Q_PROPERTY(bool isDummyWhenNoImbuementAvailable READ isDummyWhenNoImbuementAvailable CONSTANT)

public:
    // Takes the sources over and deletes them with itself.
    TQmlImbuementData(TImbuementData imbuement, std::array<TQmlAstralSource*, 3> astralSources,
        bool enoughAstralSources, bool isPlaceholder);
    ~TQmlImbuementData() override;

    QString name() const { return m_imbuement.name; }
    QString description() const { return m_imbuement.description; }
    bool premiumOnly() const { return m_imbuement.premiumOnly; }
    // A fraction, not a percentage: successRateString() multiplies it by 100.
    double successRate() const { return m_imbuement.successRate; }
    QString successRateString() const;
    // Cast because the property is an int; goldCostString() formats the stored value instead.
    int goldCost() const { return static_cast<int>(m_imbuement.goldCost); }
    int protectionGoldCost() const { return static_cast<int>(m_imbuement.protectionGoldCost); }
    QString goldCostString() const;
    QString protectionGoldCostString() const;
    int goldPlusProtectionGoldCost() const { return goldCost() + protectionGoldCost(); }
    QString goldPlusProtectionGoldCostString() const;
    QList<QObject*> astralSources() const;
    bool enoughAstralSourcesForImbuement() const { return m_enoughAstralSources; }
    bool isDummyWhenNoImbuementAvailable() const { return m_isPlaceholder; }

private:
    TImbuementData m_imbuement;
    // Owned: the destructor deletes all three.
    std::array<TQmlAstralSource*, 3> m_astralSources;
    bool m_enoughAstralSources;
    bool m_isPlaceholder;
};

} // namespace quarn::imbuing
