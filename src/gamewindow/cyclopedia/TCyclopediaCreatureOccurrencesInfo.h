/*
 * Offers QML three creature lists, told apart by the kind numbers 0, 1 and 2. The constructor
 * copies the occurrences and builds the lists, and nothing alters them later, as CONSTANT
 * properties require.
 */
#pragma once
// The common, rare and dynamic creatures of one sub-area; the creature objects are its children.

#include "gamewindow/cyclopedia/TCyclopediaMapSelection.h"

#include <QList>
#include <QObject>

#include <map>

namespace quarn::gamewindow {

class TCyclopediaCreatureOccurrencesInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int subAreaID READ subAreaID CONSTANT)
    Q_PROPERTY(QString subAreaName READ subAreaName CONSTANT)
    Q_PROPERTY(QList<QObject*> commonCreatures READ commonCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> rareCreatures READ rareCreatures CONSTANT)
    Q_PROPERTY(QList<QObject*> dynamicCreatures READ dynamicCreatures CONSTANT)
public:
    TCyclopediaCreatureOccurrencesInfo(const TCyclopediaCreatureOccurrences& occurrences, QObject* parent);

    int subAreaID() const { return m_occurrences.subAreaId; }
    QString subAreaName() const { return m_occurrences.subAreaName; }
    // These numbers must match the keys under which the constructor files the creatures.
    QList<QObject*> commonCreatures() const { return creaturesOfKind(0); }
    QList<QObject*> rareCreatures() const { return creaturesOfKind(1); }
    QList<QObject*> dynamicCreatures() const { return creaturesOfKind(2); }

private:
    QList<QObject*> creaturesOfKind(int32_t kind) const;

    TCyclopediaCreatureOccurrences m_occurrences;
    // A kind without entries has no key. The pointers are to children of this object, so a list
    // handed out must not be used after it is destroyed.
    std::map<int32_t, QList<QObject*>> m_creatures;
};

} // namespace quarn::gamewindow
