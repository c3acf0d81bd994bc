#pragma once
// The head of the combat statistics page: attack (with its special conversion), defence, armour, mitigation,
// blessings and the equipment's damage reductions.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace quarn::cyclopedia {
class TCombatPlayerStatisticsProvider;
}

namespace quarn::gamewindow {

class TCombatStatsQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString attackValueString READ attackValueString CONSTANT)
    Q_PROPERTY(QUrl attackTypeImageSource READ attackTypeImageSource CONSTANT)
    Q_PROPERTY(QString attackTypeName READ attackTypeName CONSTANT)
    Q_PROPERTY(bool hasSpecialAttackConversion READ hasSpecialAttackConversion CONSTANT)
    Q_PROPERTY(QString specialAttackConversionString READ specialAttackConversionString CONSTANT)
    Q_PROPERTY(QString specialAttackTypeName READ specialAttackTypeName CONSTANT)
    Q_PROPERTY(QUrl specialAttackTypeImageSource READ specialAttackTypeImageSource CONSTANT)
    Q_PROPERTY(QString defenseValueString READ defenseValueString CONSTANT)
    Q_PROPERTY(QString armorValueString READ armorValueString CONSTANT)
    Q_PROPERTY(QString mitigationPercentString READ mitigationPercentString CONSTANT)
    Q_PROPERTY(int currentBlessings READ currentBlessings CONSTANT)
    Q_PROPERTY(int maxBlessings READ maxBlessings CONSTANT)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor CONSTANT)
    Q_PROPERTY(QList<QObject*> damageReductions READ damageReductions CONSTANT)

public:
    // A damage type the client does not know is logged and read as physical for the attack; such a reduction is
    // left out, so that one odd value from the server cannot stop the page from being built.
    explicit TCombatStatsQmlData(
        std::shared_ptr<const cyclopedia::TCombatPlayerStatisticsProvider> statistics, QObject* parent = nullptr);
    ~TCombatStatsQmlData() override;

    QString attackValueString() const;
    QUrl attackTypeImageSource() const;
    QString attackTypeName() const;
    bool hasSpecialAttackConversion() const;
    QString specialAttackConversionString() const;
    QString specialAttackTypeName() const;
    QUrl specialAttackTypeImageSource() const;
    QString defenseValueString() const;
    QString armorValueString() const;
    // Two decimals, none when the mitigation is exactly 0.
    QString mitigationPercentString() const;
    int currentBlessings() const;
    int maxBlessings() const;
    // "green" with every blessing, "gold" with some, "grey" with none.
    QString blessingButtonColor() const;
    QList<QObject*> damageReductions() const { return m_damageReductions; }

private:
    const std::shared_ptr<const cyclopedia::TCombatPlayerStatisticsProvider> m_statistics;
    int32_t m_attackType = 0;
    int32_t m_specialAttackType = 0;
    QList<QObject*> m_damageReductions;
};

} // namespace quarn::gamewindow
