#pragma once
// One character of the account that may become its main character, as the main character change dialog lists it.

#include "store/StoreRecords.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TQmlPossibleMainChar : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)

public:
    explicit TQmlPossibleMainChar(const store::TPossibleMainCharacterInformation& character);

    QString characterName() const { return m_character.characterName; }
    QString worldName() const { return m_character.worldName; }
    QString vocation() const { return m_character.vocation; }
    int level() const { return static_cast<int>(m_character.level); }

private:
    const store::TPossibleMainCharacterInformation m_character;
};

} // namespace quarn::gamewindow
