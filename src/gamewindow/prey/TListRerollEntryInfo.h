/*
 * Wraps a monster record in a QObject with constant properties for QML to read. The name comes
 * straight from the stored record, while each outfit property calls outfit(), which converts the
 * appearance and hands back one field.
 */
#pragma once
// One monster of a prey slot's grid as QML shows it: its name and its outfit.

#include "gamewindow/prey/PreyMonsterOutfit.h"
#include "prey/PreyRecords.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TListRerollEntryInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(uint monsterOutfitId READ monsterOutfitId CONSTANT)
    Q_PROPERTY(QColor monsterHeadColor READ monsterHeadColor CONSTANT)
    Q_PROPERTY(QColor monsterTorsoColor READ monsterTorsoColor CONSTANT)
    Q_PROPERTY(QColor monsterLegsColor READ monsterLegsColor CONSTANT)
    Q_PROPERTY(QColor monsterDetailColor READ monsterDetailColor CONSTANT)
    Q_PROPERTY(bool monsterFirstAddOn READ monsterFirstAddOn CONSTANT)
    Q_PROPERTY(bool monsterSecondAddOn READ monsterSecondAddOn CONSTANT)

public:
    explicit TListRerollEntryInfo(const prey::TPreyMonsterInformation& monster);

    QString monsterName() const { return m_monster.name; }
    uint monsterOutfitId() const { return outfit().outfitId; }
    QColor monsterHeadColor() const { return outfit().headColor; }
    QColor monsterTorsoColor() const { return outfit().torsoColor; }
    QColor monsterLegsColor() const { return outfit().legsColor; }
    QColor monsterDetailColor() const { return outfit().detailColor; }
    bool monsterFirstAddOn() const { return outfit().firstAddOn; }
    bool monsterSecondAddOn() const { return outfit().secondAddOn; }

private:
    // Converted anew at each read, not cached: a delegate that reads all seven outfit properties
    // runs the conversion seven times.
    TPreyMonsterOutfit outfit() const { return preyMonsterOutfitOf(m_monster.appearance.get()); }

    // Const to match the CONSTANT properties: without a notify signal QML would miss a later
    // change, so a changed monster needs a new entry object.
    const prey::TPreyMonsterInformation m_monster;
};

} // namespace quarn::gamewindow
