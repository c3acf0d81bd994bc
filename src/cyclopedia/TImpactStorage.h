#pragma once
// The damage the character deals and the healing it does, second by second over the last 75 minutes: totals of
// the session, the last hour and the last 15 seconds per damage type, per-second rates with their peaks, 60-point
// graphs, and the all-time highest single hits, each new one asking for an automatic screenshot.

#include "config/ICharacterConfigurationBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::input {
class IGameAction;
}

namespace quarn::cyclopedia {

// Damage type indexes 0 to 11 (agony is 11); healing counts under 7.
constexpr int impactDamageTypeCount = 12;
constexpr int impactHealingTypeIndex = 7;

struct TImpactSums {
    int total = 0;
    std::array<int, impactDamageTypeCount> perType {};
};

struct TImpactRecord {
    TImpactSums lastHour;
    TImpactSums session;
    TImpactSums last15Seconds;
    double sessionRate = 0.0;
    double sessionRatePeak = 0.0;
    double currentRate = 0.0;
    double currentRatePeak = 0.0;
};

class TImpactStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    // Seconds of history.
    static constexpr int historyLength = 4500;
    static constexpr int graphPointCount = 60;
    using TGraph = std::array<double, graphPointCount>;

    TImpactStorage();
    ~TImpactStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    void loadSection(const QJsonObject& section) override;

    virtual bool hasImpactData() const;
    // Refreshes the rates about every 402 ms once there is data, the graphs every 4 s (30 s for session values).
    virtual void update(int64_t timeMs);
    // Clears the session's figures; the all-time highest values stay.
    virtual void resetImpactData();
    virtual void resetHighestImpacts();
    // Negative amounts count as 0; sums stop at the largest int.
    virtual void addDamage(int amount, int damageTypeIndex, int64_t nowMs);
    virtual void addHealing(int amount, int64_t nowMs);

    const TImpactRecord& getDamageRecord() const { return m_damage.record; }
    const TImpactRecord& getHealingRecord() const { return m_healing.record; }
    int getHighestDamage() const { return m_highestDamage; }
    int getHighestHealing() const { return m_highestHealing; }
    const TGraph& getDamageGraph() const { return m_damage.graph; }
    const TGraph& getHealingGraph() const { return m_healing.graph; }
    int64_t getSessionLength() const;
    int64_t getRecentWindowLength() const;

    bool getShowSessionValues() const { return m_showSessionValues; }
    void setShowSessionValues(bool show);
    bool getDamageGaugeVisible() const { return m_damageGaugeVisible; }
    void setDamageGaugeVisible(bool visible);
    double getDamageGaugeTarget() const { return m_damageGaugeTarget; }
    void setDamageGaugeTarget(double target);
    bool getHealingGaugeVisible() const { return m_healingGaugeVisible; }
    void setHealingGaugeVisible(bool visible);
    double getHealingGaugeTarget() const { return m_healingGaugeTarget; }
    void setHealingGaugeTarget(double target);
    bool getDamageGraphVisible() const { return m_damageGraphVisible; }
    void setDamageGraphVisible(bool visible);
    bool getHealingGraphVisible() const { return m_healingGraphVisible; }
    void setHealingGraphVisible(bool visible);
    bool getDamageTypesVisible() const { return m_damageTypesVisible; }
    void setDamageTypesVisible(bool visible);

signals:
    void damageDataChanged();
    void healingDataChanged();
    void allTimeMaxChanged();
    void sessionLengthChanged();
    void graphValuesChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onTriggerUpdateImpactData(const int64_t& CurrentTimestamp);
    void onTriggerUpdateImpactGraphsValues(const int64_t& CurrentTimestamp);

private:
    struct TSeries {
        TImpactRecord record;
        std::vector<TImpactSums> history;
        TGraph graph {};
    };

    void advanceTo(int64_t timeMs);
    void add(TSeries& series, int amount, int typeIndex, int64_t nowMs);
    void recompute(TSeries& series) const;
    void computeGraph(TSeries& series) const;
    template <class T> void setOption(T& option, T value);

    bool m_hasData = false;
    TSeries m_damage;
    TSeries m_healing;
    int64_t m_sessionStart = 0;
    int64_t m_lastDataUpdate = 0;
    int64_t m_lastGraphUpdate = 0;
    bool m_showSessionValues = false;
    bool m_damageGaugeVisible = true;
    double m_damageGaugeTarget = 0.0;
    bool m_healingGaugeVisible = true;
    double m_healingGaugeTarget = 0.0;
    bool m_damageGraphVisible = true;
    bool m_healingGraphVisible = true;
    bool m_damageTypesVisible = true;
    int m_highestDamage = 0;
    int m_highestHealing = 0;
};

} // namespace quarn::cyclopedia
