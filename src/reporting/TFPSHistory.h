#pragma once
// The frame-rate samples collected while frame-rate tracking is on: each tick
// of the sample timer turns the counter's figures into one sample and starts
// the counter afresh; each upload empties the history.

#include "reporting/TFPSCounter.h"
#include "reporting/TFPSSample.h"
#include "shared/IClockService.h"

#include <QDateTime>
#include <QObject>
#include <memory>
#include <vector>

namespace systemsurvey {

class TFPSHistory : public QObject {
    Q_OBJECT
public:
    TFPSHistory(std::shared_ptr<TFPSCounter> counter, std::shared_ptr<shared::IClockService> clock);

    // Appends the counter's current figures with the given time.
    virtual void addSample(const QDateTime& timeStamp);
    virtual void clear();
    virtual int size() const;
    virtual const std::vector<TFPSSample>& samples() const;
    // The counter that the frame tick counts every prepared frame on.
    virtual std::shared_ptr<TFPSCounter> counter() const;

public slots:
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::vector<TFPSSample> m_samples;
    std::shared_ptr<TFPSCounter> m_counter;
    std::shared_ptr<shared::IClockService> m_clock;
};

} // namespace systemsurvey
