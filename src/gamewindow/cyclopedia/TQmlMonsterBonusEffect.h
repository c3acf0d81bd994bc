#pragma once
// One charm as the charms tab shows it: its cost in charm points (locked) or gold (unlocked), whether the player can
// pay it, and the race it is assigned to with that race's picture.

#include "cyclopedia/TMonsterBonusEffectStorage.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
}

namespace quarn::gamewindow {

class TQmlMonsterBonusEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString resourceCostString READ resourceCostString CONSTANT)
    Q_PROPERTY(bool notEnoughResource READ notEnoughResource NOTIFY qmlNotEnoughResourceChanged)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(bool assigned READ assigned CONSTANT)
    Q_PROPERTY(int assignedMonsterRaceID READ assignedMonsterRaceID CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    // The race is pictured by an object, not an outfit: the view draws the id as an object.
    Q_PROPERTY(bool creatureOutfitIsObject READ creatureOutfitIsObject CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // `assignedRace`: the picture of the race the charm is on, or null.
    TQmlMonsterBonusEffect(cyclopedia::TMonsterBonusEffect effect,
        std::shared_ptr<appearances::TAppearanceInstance> assignedRace, int bonusPoints, uint64_t totalGold);

    const cyclopedia::TMonsterBonusEffect& effect() const { return m_effect; }

    int id() const { return m_effect.id; }
    QString name() const { return m_effect.name; }
    QString description() const { return m_effect.description; }
    QString imageSource() const;
    QString resourceCostString() const;
    bool notEnoughResource() const { return m_effect.unlocked ? m_lacksGold : m_lacksBonusPoints; }
    bool unlocked() const { return m_effect.unlocked; }
    bool assigned() const { return m_effect.assignedMonsterRaceID != 0; }
    int assignedMonsterRaceID() const { return m_effect.assignedMonsterRaceID; }
    bool hasAppearanceInstance() const { return m_assignedRace != nullptr; }
    uint creatureOutfitId() const;
    bool creatureOutfitIsObject() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

signals:
    void qmlNotEnoughResourceChanged();

private:
    cyclopedia::TMonsterBonusEffect m_effect;
    std::shared_ptr<appearances::TAppearanceInstance> m_assignedRace;
    bool m_lacksBonusPoints = true;
    bool m_lacksGold = true;
};

} // namespace quarn::gamewindow
