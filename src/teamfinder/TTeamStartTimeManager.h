#pragma once
// A team's start time while the player picks it: a time of day that lies in the next 24 hours, or "start
// immediately", with the local and server-time texts the team pages show. Reads "now" from the clock service.

#include "shared/TUnixTimestamp.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::teamfinder {

class TTeamStartTimeManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString localDateString READ getLocalDateString NOTIFY timeChanged)
    Q_PROPERTY(QString localTimeString READ getLocalTimeString NOTIFY timeChanged)
    Q_PROPERTY(QString serverTimeString READ getServerTimeString NOTIFY timeChanged)
    Q_PROPERTY(int hour READ getHour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ getMinute NOTIFY timeChanged)
    Q_PROPERTY(bool startImmediately READ isStartImmediately WRITE setStartImmediately NOTIFY timeChanged)

public:
    explicit TTeamStartTimeManager(std::shared_ptr<::shared::IClockService> pClockService, QObject* parent = nullptr);
    ~TTeamStartTimeManager() override;

    // 1 while starting immediately, else the chosen time (0 for none).
    Q_INVOKABLE ::shared::TUnixTimestamp getStartTime() const;
    // The value 1 (immediately) counts as no time; signals only a change.
    Q_INVOKABLE void setStartTime(const ::shared::TUnixTimestamp& StartTime);
    // The next moment at Hour:Minute local time, from now on; a negative or out-of-range hour or minute chooses no
    // time. Always signals.
    Q_INVOKABLE void setTime(int Hour, int Minute);

    ::shared::TUnixTimestamp getTime() const { return m_time; }
    QString getLocalDateString() const;
    QString getLocalTimeString() const;
    QString getServerTimeString() const;
    // -1 without a chosen time.
    int getHour() const;
    int getMinute() const;
    bool isStartImmediately() const { return m_startImmediately; }
    void setStartImmediately(bool startImmediately);

signals:
    void timeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    ::shared::TUnixTimestamp m_time = 0;
    bool m_startImmediately = false;
};

} // namespace quarn::teamfinder
