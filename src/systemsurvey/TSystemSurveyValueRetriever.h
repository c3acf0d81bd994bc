#pragma once
// Collects facts about the machine: screens, processor, OpenGL, operating
// system, memory and graphics adapters. The client sizes its spritesheet cache
// from the physical memory; the rest serves the system survey.
//
// On Linux the figures come from Qt, CPUID, the system's memory figure, and /proc and /sys below a root
// directory (normally "/"; tests point it at a prepared tree). A figure the
// system does not offer is reported as its neutral value (0 or empty).

#include "systemsurvey/SystemSurveyRecords.h"

#include <QString>
#include <vector>

namespace systemsurvey {

class TSystemSurveyValueRetriever {
public:
    explicit TSystemSurveyValueRetriever(const QString& systemRoot = "/");
    virtual ~TSystemSurveyValueRetriever();

    virtual std::vector<TScreenInformation> getScreens() const;
    virtual TProcessorInformation getProcessorInformation() const;
    virtual TOpenGLInformation getOpenGLInformation() const;
    virtual TOperatingSystemInformation getOperatingSystemInformation() const;
    virtual uint64_t getTotalPhysicalMemory() const;
    virtual void getLogicalProcessorCounts(int& numaNodes, int& packages, int& cores, int& logicalProcessors) const;
    virtual double getMaximumProcessorClockMHz() const;
    virtual std::vector<TGraphicsAdapterInformation> getGraphicsAdapters() const;

    // The manufacturer's name for a 12-character CPUID vendor id; "Unknown Manufacturer" otherwise.
    static QString processorVendorName(const QByteArray& vendorId);
    // The version text from the known parts of a version (negative = unknown).
    static QString versionText(int major, int minor, int micro);

private:
    QString path(const QString& relative) const;

    const QString m_systemRoot;
};

} // namespace systemsurvey
