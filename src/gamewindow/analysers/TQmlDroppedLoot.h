/*
 * Carries one drop to QML as a read-only object: every property is CONSTANT, so a different drop
 * needs a new object, never an update of this one. The name, count and time are kept as strings
 * ready to show. The outfit stays a shared appearance instance, and its id, colours and add-ons
 * are offered through separate getters. TQmlTrackedItem creates these objects from its list of
 * drops and deletes them when that list is replaced or the item itself goes.
 */
#pragma once
// One recent drop of a tracked item as the loot tracker shows it: the monster in its outfit, the count and the time.

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace quarn::appearances {
// A forward declaration is enough for the shared_ptr member; a getter that looks into the instance
// needs the full type and so has no body in this header.
class TAppearanceInstance;
}
namespace quarn::cyclopedia {
struct TDroppedLoot;
}

namespace quarn::gamewindow {

class TQmlDroppedLoot : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT FINAL)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT FINAL)
    Q_PROPERTY(QString dropTimestamp READ dropTimestamp CONSTANT FINAL)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT FINAL)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT FINAL)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT FINAL)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT FINAL)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT FINAL)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT FINAL)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT FINAL)

public:
    explicit TQmlDroppedLoot(const cyclopedia::TDroppedLoot& loot);
    ~TQmlDroppedLoot() override;

    QString monsterName() const { return m_monsterName; }
    QString dropCountString() const { return m_dropCountString; }
    QString dropTimestamp() const { return m_dropTimestamp; }
    // 0 without an outfit.
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

private:
    QString m_monsterName;
    QString m_dropTimestamp;
    QString m_dropCountString;
    // Shared ownership keeps the instance alive for as long as this object. It may be empty.
    std::shared_ptr<appearances::TAppearanceInstance> m_outfit;
};

} // namespace quarn::gamewindow
