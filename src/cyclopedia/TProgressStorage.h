#pragma once
// The experience progress analyser's figures of one game session: the experience actually gained and the base
// experience, each in its own tracker, and the analyser's gauge and graph options.

#include "config/ICharacterConfigurationBase.h"
#include "shared/Durations.h"

#include <QVariantList>

#include <cstdint>
#include <memory>

namespace quarn::cyclopedia {

class TExperienceChangeTracker;

class TProgressStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TProgressStorage();
    ~TProgressStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    void loadSection(const QJsonObject& section) override;

    // Moves both trackers on to the frame time (ms).
    virtual void update(int64_t timeMs);
    virtual void resetExperienceData();
    virtual bool isExperienceGaugeVisible() const;
    virtual void setExperienceGaugeVisible(bool visible);
    // Experience per second; the widget shows it per hour.
    virtual double getExperienceGaugeTarget() const;
    virtual void setExperienceGaugeTarget(double target);
    virtual bool isExperienceGraphVisible() const;
    virtual void setExperienceGraphVisible(bool visible);
    // Fills the points (at most 61; x from the first point's x on) with experience per hour, one minute apart,
    // the last one the current rate, and keeps the graph's upper bound steady.
    virtual void updateExperienceGraphValues(QVariantList& points, double& maximum) const;

    std::shared_ptr<TExperienceChangeTracker> getExperienceTracker() const { return m_experienceTracker; }
    std::shared_ptr<TExperienceChangeTracker> getBaseExperienceTracker() const { return m_baseExperienceTracker; }
    bool getShowBaseExperience() const { return m_showBaseExperience; }
    void setShowBaseExperience(bool show);

signals:
    void experienceDataChanged();
    void experienceDataReset();

public slots:
    void onExperienceGained(
        int64_t BaseExperiencePoints, int64_t ActualExperiencePoints, const ::shared::TMilliseconds& CurrentTimestamp);

private:
    std::shared_ptr<TExperienceChangeTracker> m_experienceTracker;
    std::shared_ptr<TExperienceChangeTracker> m_baseExperienceTracker;
    bool m_gaugeVisible = true;
    double m_gaugeTarget = 0.0;
    bool m_graphVisible = true;
    bool m_showBaseExperience = false;
};

} // namespace quarn::cyclopedia
