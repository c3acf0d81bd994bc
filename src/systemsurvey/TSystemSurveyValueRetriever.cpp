#include "systemsurvey/TSystemSurveyValueRetriever.h"

#include "shared/TotalPhysicalMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <algorithm>
#include <cpuid.h>
#include <cstring>

namespace systemsurvey {

namespace {

struct TVendorName {
    const char* id;
    const char* name;
};

const TVendorName kVendorNames[] = {
    {"AMDisbetter!", "AMD"},
    {"AuthenticAMD", "AMD"},
    {"CentaurHauls", "Centaur"},
    {"CyrixInstead", "Cyrix"},
    {"GenuineIntel", "Intel"},
    {"TransmetaCPU", "Transmeta"},
    {"GenuineTMx86", "Transmeta"},
    {"Geode by NSC", "National Semiconductor"},
    {"NexGenDriven", "NexGen"},
    {"RiseRiseRise", "Rise"},
    {"SiS SiS SiS ", "SiS"},
    {"UMC UMC UMC ", "UMC"},
    {"VIA VIA VIA ", "VIA"},
    {"Vortex86 SoC", " Vortex"},
    {"  Shanghai  ", " Zhaoxin"},
    {"HygonGenuine", "Hygon"},
    {"E2K MACHINE", "MCST Elbrus"},
    {"MiSTer AO486", "ao486 CPU"},
    {"bhyve bhyve ", "bhyve"},
    {" KVMKVMKVM  ", "KVM"},
    {"TCGTCGTCGTCG", "QEMU"},
    {"Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC"},
    {" lrpepyh  vr", "Parallels"},
    {"VMwareVMware", "VMware"},
    {"XenVMMXenVMM", " Xen HVM"},
    {"ACRNACRNACRN", "Project ACRN"},
    {"QNXQVMBSQG", "QNX Hypervisor"},
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().trimmed();
}

// Directory entries of `dir` whose whole name matches `pattern`.
QStringList matchingEntries(const QString& dir, const QString& pattern)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    QStringList result;
    for (const QString& name : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (expression.match(name).hasMatch())
            result << name;
    return result;
}

// The largest "<key> : <number>" value among the lines of /proc-style text.
double largestValue(const QByteArray& text, const QByteArray& key)
{
    double largest = 0.0;
    for (const QByteArray& line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == key)
            largest = std::max(largest, line.mid(colon + 1).trimmed().toDouble());
    }
    return largest;
}

} // namespace

TSystemSurveyValueRetriever::TSystemSurveyValueRetriever(const QString& systemRoot)
    : m_systemRoot(systemRoot)
{
}

TSystemSurveyValueRetriever::~TSystemSurveyValueRetriever() = default;

QString TSystemSurveyValueRetriever::path(const QString& relative) const
{
    return QDir(m_systemRoot).filePath(relative);
}

std::vector<TScreenInformation> TSystemSurveyValueRetriever::getScreens() const
{
    std::vector<TScreenInformation> screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        screens.push_back({geometry.right() - geometry.left() + 1, geometry.bottom() - geometry.top() + 1,
            screen == QGuiApplication::primaryScreen(), static_cast<int>(screen->refreshRate())});
    }
    return screens;
}

QString TSystemSurveyValueRetriever::processorVendorName(const QByteArray& vendorId)
{
    // Compared as the zero-terminated text of the id, so an id with an embedded
    // zero (shorter text) only matches a table entry of that shorter length.
    const QByteArray text(vendorId.constData(), static_cast<int>(qstrnlen(vendorId.constData(), vendorId.size())));
    for (const TVendorName& entry : kVendorNames)
        if (text == entry.id)
            return entry.name;
    return "Unknown Manufacturer";
}

QString TSystemSurveyValueRetriever::versionText(int major, int minor, int micro)
{
    QString text;
    if (major >= 0 || minor >= 0 || micro >= 0)
        text += QString::number(major);
    if (minor >= 0 || micro >= 0)
        text += QString(".%1").arg(minor);
    if (micro >= 0)
        text += QString(".%1").arg(micro);
    return text;
}

TProcessorInformation TSystemSurveyValueRetriever::getProcessorInformation() const
{
    TProcessorInformation info;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;

    __cpuid(0, eax, ebx, ecx, edx);
    char vendor[12];
    std::memcpy(vendor, &ebx, 4);
    std::memcpy(vendor + 4, &edx, 4);
    std::memcpy(vendor + 8, &ecx, 4);
    info.vendorName = processorVendorName(QByteArray(vendor, 12));

    __cpuid(0x80000000, eax, ebx, ecx, edx);
    const unsigned highestExtendedLeaf = eax;
    if (highestExtendedLeaf < 0x80000004) {
        info.brand = "Acquiring Brand Name not supported";
    } else {
        unsigned brand[12];
        for (unsigned leaf = 0; leaf < 3; ++leaf)
            __cpuid(0x80000002 + leaf, brand[leaf * 4], brand[leaf * 4 + 1], brand[leaf * 4 + 2], brand[leaf * 4 + 3]);
        const char* text = reinterpret_cast<const char*>(brand);
        info.brand = QString::fromLatin1(text, static_cast<int>(qstrnlen(text, sizeof(brand)))).simplified();
    }
    if (highestExtendedLeaf >= 0x80000001) {
        __cpuid(0x80000001, eax, ebx, ecx, edx);
        info.is64BitCapable = (edx >> 29) & 1;
    }
    __cpuid(1, eax, ebx, ecx, edx);
    info.sse = (edx >> 25) & 1;
    info.sse2 = (edx >> 26) & 1;

    getLogicalProcessorCounts(info.numaNodes, info.packages, info.cores, info.logicalProcessors);
    info.clockMHz = getMaximumProcessorClockMHz();
    return info;
}

TOpenGLInformation TSystemSurveyValueRetriever::getOpenGLInformation() const
{
    TOpenGLInformation info;
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    QOffscreenSurface surface;
    bool current = false;
    if (context.create()) {
        surface.setFormat(context.format());
        surface.create();
        current = surface.isValid() && context.makeCurrent(&surface);
    }
    if (!current) {
        qCritical("TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context.");
        return info;
    }
    QOpenGLFunctions* functions = context.functions();
    info.version = QString::fromLatin1(reinterpret_cast<const char*>(functions->glGetString(GL_VERSION)));
    functions->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maximumTextureSize);
    context.doneCurrent();
    return info;
}

TOperatingSystemInformation TSystemSurveyValueRetriever::getOperatingSystemInformation() const
{
    // The kernel's version stands for the operating system's version here.
    const QStringList parts = QSysInfo::kernelVersion().split(QRegularExpression("[.-]"));
    bool ok[3] = {false, false, false};
    const int numbers[3] = {parts.value(0).toInt(&ok[0]), parts.value(1).toInt(&ok[1]), parts.value(2).toInt(&ok[2])};
    return {QSysInfo::kernelType(), QSysInfo::prettyProductName(),
        versionText(ok[0] ? numbers[0] : -1, ok[1] ? numbers[1] : -1, ok[2] ? numbers[2] : -1),
        QSysInfo::currentCpuArchitecture()};
}

uint64_t TSystemSurveyValueRetriever::getTotalPhysicalMemory() const
{
    return ::shared::getTotalPhysicalMemory();
}

void TSystemSurveyValueRetriever::getLogicalProcessorCounts(
    int& numaNodes, int& packages, int& cores, int& logicalProcessors) const
{
    numaNodes = matchingEntries(path("sys/devices/system/node"), "node[0-9]+").size();
    QSet<QByteArray> packageIds;
    QSet<QByteArray> coreIds;
    logicalProcessors = 0;
    const QString cpuDir = path("sys/devices/system/cpu");
    for (const QString& cpu : matchingEntries(cpuDir, "cpu[0-9]+")) {
        const QString topology = cpuDir + "/" + cpu + "/topology/";
        if (!QFileInfo(topology).isDir())
            continue; // offline processors have no topology
        ++logicalProcessors;
        const QByteArray package = readFile(topology + "physical_package_id");
        packageIds.insert(package);
        coreIds.insert(package + ':' + readFile(topology + "core_id"));
    }
    packages = packageIds.size();
    cores = coreIds.size();
}

double TSystemSurveyValueRetriever::getMaximumProcessorClockMHz() const
{
    double largest = 0.0;
    const QString cpuDir = path("sys/devices/system/cpu");
    for (const QString& cpu : matchingEntries(cpuDir, "cpu[0-9]+"))
        largest = std::max(largest, readFile(cpuDir + "/" + cpu + "/cpufreq/cpuinfo_max_freq").toDouble() / 1000.0);
    if (largest > 0.0)
        return largest;
    // Virtual machines often have no frequency scaling: take the reported clock.
    return largestValue(readFile(path("proc/cpuinfo")), "cpu MHz");
}

std::vector<TGraphicsAdapterInformation> TSystemSurveyValueRetriever::getGraphicsAdapters() const
{
    std::vector<TGraphicsAdapterInformation> adapters;
    const QString drmDir = path("sys/class/drm");
    for (const QString& card : matchingEntries(drmDir, "card[0-9]+")) {
        const QString device = drmDir + "/" + card + "/device/";
        TGraphicsAdapterInformation adapter;
        const QString driver = QFileInfo(device + "driver").symLinkTarget();
        adapter.name = driver.isEmpty() ? card : QFileInfo(driver).fileName();
        adapter.vendorId = readFile(device + "vendor").toUInt(nullptr, 16);
        adapter.deviceId = readFile(device + "device").toUInt(nullptr, 16);
        adapter.dedicatedMemory = readFile(device + "mem_info_vram_total").toULongLong();
        if (!driver.isEmpty())
            adapter.driverVersion = QString::fromLatin1(readFile(path("sys/module/" + adapter.name + "/version")));
        adapters.push_back(adapter);
    }
    return adapters;
}

} // namespace systemsurvey
