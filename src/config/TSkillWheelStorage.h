#pragma once
// The number of skill-wheel points the player has not spent yet, as the game
// server last reported it; held for the session only.

#include <QObject>

namespace quarn::skillwheel {

class TSkillWheelStorage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual int unspentSkillPoints() const;
    virtual void setUnspentSkillPoints(int points);

signals:
    void unspentSkillPointsChanged();

private:
    int m_unspentSkillPoints = 0;
};

} // namespace quarn::skillwheel
