#pragma once
// The player's standing towards the next skull from unjustified kills (per day, week and month),
// the current skull's remaining duration and the open PvP situations, for the sidebar widget.

#include <QObject>

#include <cstdint>

namespace quarn::creatures {

class TUnjustifiedPointsStorage : public QObject {
    Q_OBJECT

public:
    TUnjustifiedPointsStorage();
    ~TUnjustifiedPointsStorage() override;

    virtual uint8_t getProgressDay() const;
    virtual uint8_t getFullKillsToNextSkullDay() const;
    virtual uint8_t getProgressWeek() const;
    virtual uint8_t getFullKillsToNextSkullWeek() const;
    virtual uint8_t getProgressMonth() const;
    virtual uint8_t getFullKillsToNextSkullMonth() const;
    virtual uint8_t getSkullDuration() const;
    virtual uint8_t getOpenPvpSituationCount() const;
    // Both setters announce every call, also when nothing changed: the widget simply redraws.
    virtual void setUnjustifiedPoints(uint8_t progressDay, uint8_t fullKillsToNextSkullDay, uint8_t progressWeek,
        uint8_t fullKillsToNextSkullWeek, uint8_t progressMonth, uint8_t fullKillsToNextSkullMonth,
        uint8_t skullDuration);
    virtual void setOpenPvpSituationCount(uint8_t count);

signals:
    void unjustifiedPointsDataChanged();

private:
    uint8_t m_progressDay = 0;
    uint8_t m_fullKillsToNextSkullDay = 0;
    uint8_t m_progressWeek = 0;
    uint8_t m_fullKillsToNextSkullWeek = 0;
    uint8_t m_progressMonth = 0;
    uint8_t m_fullKillsToNextSkullMonth = 0;
    uint8_t m_skullDuration = 0;
    uint8_t m_openPvpSituationCount = 0;
};

} // namespace quarn::creatures
