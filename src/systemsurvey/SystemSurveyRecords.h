#pragma once
// Plain records of the machine facts the system survey reports.

#include <QString>
#include <cstdint>

namespace systemsurvey {

struct TScreenInformation {
    int width = 0;
    int height = 0;
    bool primary = false;
    int refreshRate = 0; // Hz, truncated
};

struct TProcessorInformation {
    QString vendorName;
    QString brand;
    bool is64BitCapable = false;
    bool sse = false;
    bool sse2 = false;
    int numaNodes = 0;
    int packages = 0;
    int cores = 0;
    int logicalProcessors = 0;
    double clockMHz = 0.0;
};

struct TOpenGLInformation {
    QString version;
    int maximumTextureSize = 0;
};

struct TOperatingSystemInformation {
    QString family;
    QString productName;
    QString version;
    QString processorArchitecture;
};

struct TGraphicsAdapterInformation {
    QString name;
    uint64_t dedicatedMemory = 0; // bytes
    uint32_t vendorId = 0;
    uint32_t deviceId = 0;
    QString driverVersion;
};

} // namespace systemsurvey
