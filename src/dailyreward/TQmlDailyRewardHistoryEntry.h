#pragma once
// One line of the reward wall's history; the time is formatted in the local zone when QML reads it.

#include "dailyreward/DailyRewardRecords.h"

#include <QObject>

namespace quarn::dailyreward {

class TQmlDailyRewardHistoryEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(bool changedBySupport READ changedBySupport CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(uint newRewardStreakLength READ newRewardStreakLength CONSTANT)

public:
    explicit TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& entry);

    QString timestamp() const;
    bool changedBySupport() const { return m_entry.kind == EDailyRewardHistoryKind::SupportTool; }
    QString description() const { return m_entry.description; }
    uint newRewardStreakLength() const { return m_entry.newRewardStreakLength; }

private:
    TDailyRewardHistoryEntry m_entry;
};

} // namespace quarn::dailyreward
