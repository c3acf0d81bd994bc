/*
 * Exposes a fixed snapshot of an achievement to QML through read-only properties. The constructor
 * copies the record and nothing changes it afterwards, which is why the properties can be CONSTANT
 * and need no notify signals.
 */
#pragma once
// One achievement as the achievement list shows it.

#include "cyclopedia/TAchievementStorage.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TQmlAchievement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int grade READ grade CONSTANT)
    Q_PROPERTY(bool secret READ secret CONSTANT)
    Q_PROPERTY(QString unlockDateString READ unlockDateString CONSTANT)

public:
    explicit TQmlAchievement(const cyclopedia::TCharacterInfoAchievement& achievement, QObject* parent = nullptr);

    QString name() const { return m_achievement.name; }
    QString description() const { return m_achievement.description; }
    int grade() const { return m_achievement.grade; }
    bool secret() const { return m_achievement.secret; }
    // The local date, "yyyy-MM-dd"; empty for a locked achievement.
    QString unlockDateString() const;

private:
    // Const to uphold the CONSTANT properties: a changed achievement needs a new object, since
    // bindings wouldn't notice an edit here.
    const cyclopedia::TCharacterInfoAchievement m_achievement;
};

} // namespace quarn::gamewindow
