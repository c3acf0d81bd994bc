/*
 * Checks the system survey's values in three ways: static helpers against fixed tables, the
 * readers against a small made-up /proc and /sys tree, and the whole retriever against the machine
 * that runs the tests. The made-up trees live in a temporary directory whose path goes to the
 * retriever's constructor; without a path the real system is read. The last two tests therefore
 * depend on their host.
 */
#include "systemsurvey/TSystemSurveyValueRetriever.h"
#include "support/TTemporaryInstallation.h"

#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

using systemsurvey::TSystemSurveyValueRetriever;
using quarn::testsupport::TTemporaryInstallation;

TEST(TSystemSurveyValueRetriever, VendorNamesByCpuidId)
{
    // Ids with zero bytes are built with an explicit length, because a QByteArray made from a
    // plain literal ends at the first zero byte. "E2K MACHINE" has 11 characters and needs one
    // zero to reach 12, "QNXQVMBSQG" has 10 and needs two. Spaces count on both sides: the blanks
    // around "Shanghai" belong to the id, and the one before "Zhaoxin" to the expected name.
    const struct {
        QByteArray id;
        QString name;
    } cases[] = {
        {"GenuineIntel", "Intel"},
        {"AuthenticAMD", "AMD"},
        {"  Shanghai  ", " Zhaoxin"},
        {"XenVMMXenVMM", " Xen HVM"},
        {QByteArray("E2K MACHINE\0", 12), "MCST Elbrus"},
        {QByteArray("QNXQVMBSQG\0\0", 12), "QNX Hypervisor"},
        {"E2K MACHINEX", "Unknown Manufacturer"}, // the 11-character id does not match a 12-character text
        {"GenuineIntel2", "Unknown Manufacturer"},
        {"", "Unknown Manufacturer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSystemSurveyValueRetriever::processorVendorName(c.id), c.name) << c.id.constData();
}

// A part of -1 is unknown and left out together with its dot, while a 0 is a real part and stays,
// as in 10.0.19045.
TEST(TSystemSurveyValueRetriever, VersionTextFromKnownParts)
{
    EXPECT_EQ(TSystemSurveyValueRetriever::versionText(10, 0, 19045), "10.0.19045");
    EXPECT_EQ(TSystemSurveyValueRetriever::versionText(6, 1, -1), "6.1");
    EXPECT_EQ(TSystemSurveyValueRetriever::versionText(5, -1, -1), "5");
    EXPECT_EQ(TSystemSurveyValueRetriever::versionText(-1, -1, -1), "");
}

// A small /proc and /sys: two packages with two cores of two threads each, one
// processor offline, two NUMA nodes, one graphics card.
class PreparedSystemTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs on through all three loops, so cpu = 4 * package + 2 * core + thread: cpu 5 is
        // thread 1 of core 0 in package 1.
        int cpu = 0;
        for (int package = 0; package < 2; ++package)
            for (int core = 0; core < 2; ++core)
                for (int thread = 0; thread < 2; ++thread, ++cpu) {
                    const QString dir = QString("sys/devices/system/cpu/cpu%1/").arg(cpu);
                    root.writeFile(dir + "topology/physical_package_id", QByteArray::number(package) + "\n");
                    // Core ids start again at 0 in the second package. Counting distinct core ids
                    // alone would give 2 cores; the expected 4 needs the pair of package and core.
                    root.writeFile(dir + "topology/core_id", QByteArray::number(core) + "\n");
                    // The kernel gives this value in kHz. Each processor gets another one, and the
                    // highest is that of cpu 7: 3000000 + 7 * 100000 = 3700000 kHz, or 3700 MHz.
                    root.writeFile(dir + "cpufreq/cpuinfo_max_freq", QByteArray::number(3000000 + cpu * 100000));
                }
        // This processor has no topology files and must not raise the logical count above 8.
        root.writeFile("sys/devices/system/cpu/cpu8/online", "0\n");
        // A directory beside cpu0 to cpu7 whose name also starts with "cpu" but which is no
        // processor.
        root.writeFile("sys/devices/system/cpu/cpufreq/policy0/x", "");
        root.writeFile("sys/devices/system/node/node0/meminfo", "");
        root.writeFile("sys/devices/system/node/node1/meminfo", "");
        // A plain file among the node directories, which must not be counted as a third node.
        root.writeFile("sys/devices/system/node/possible", "0-1\n");
        root.writeFile("sys/class/drm/card0/device/vendor", "0x1002\n");
        root.writeFile("sys/class/drm/card0/device/device", "0x73bf\n");
        root.writeFile("sys/class/drm/card0/device/mem_info_vram_total", "17163091968\n");
        root.writeFile("sys/bus/pci/drivers/amdgpu/bind", "");
        // QFile::link takes the target first and the link second. The link goes into card0/device,
        // which the files written above have already brought into being. The adapter's expected
        // name, "amdgpu", is the last part of the target.
        QFile::link(root.path("sys/bus/pci/drivers/amdgpu"), root.path("sys/class/drm/card0/device/driver"));
        root.writeFile("sys/module/amdgpu/version", "5.18.13\n");
        root.writeFile("sys/class/drm/card0-DP-1/status", "connected\n");
    }

    // GoogleTest makes a new fixture object for each test, so no test sees changes another made to
    // the tree.
    TTemporaryInstallation root;
};

TEST_F(PreparedSystemTree, CountsProcessorsFromTheTopology)
{
    TSystemSurveyValueRetriever retriever(root.basePath());
    // Starting at -1 shows up a count that is never written.
    int nodes = -1, packages = -1, cores = -1, logical = -1;
    retriever.getLogicalProcessorCounts(nodes, packages, cores, logical);
    EXPECT_EQ(nodes, 2);
    EXPECT_EQ(packages, 2);
    EXPECT_EQ(cores, 4);
    EXPECT_EQ(logical, 8);
    EXPECT_DOUBLE_EQ(retriever.getMaximumProcessorClockMHz(), 3700.0);
}

TEST_F(PreparedSystemTree, GraphicsAdaptersFromTheCards)
{
    const auto adapters = TSystemSurveyValueRetriever(root.basePath()).getGraphicsAdapters();
    ASSERT_EQ(adapters.size(), 1u); // the connector entry is no card
    EXPECT_EQ(adapters[0].name, "amdgpu");
    EXPECT_EQ(adapters[0].vendorId, 0x1002u);
    EXPECT_EQ(adapters[0].deviceId, 0x73bfu);
    // More than 32 bits can hold, so a size cut to 32 bits on its way would fail here.
    EXPECT_EQ(adapters[0].dedicatedMemory, 17163091968ull);
    EXPECT_EQ(adapters[0].driverVersion, "5.18.13");
}

TEST(TSystemSurveyValueRetriever, MissingSourcesGiveNeutralValues)
{
    TTemporaryInstallation empty;
    // The one source in this tree. The two processors report different clocks, and the higher one
    // is expected below.
    empty.writeFile("proc/cpuinfo", "processor : 0\ncpu MHz : 2399.998\nprocessor : 1\ncpu MHz : 2500.5\n");
    TSystemSurveyValueRetriever retriever(empty.basePath());
    int nodes = -1, packages = -1, cores = -1, logical = -1;
    retriever.getLogicalProcessorCounts(nodes, packages, cores, logical);
    EXPECT_EQ(nodes + packages + cores + logical, 0);
    EXPECT_TRUE(retriever.getGraphicsAdapters().empty());
    EXPECT_DOUBLE_EQ(retriever.getMaximumProcessorClockMHz(), 2500.5); // no cpufreq: the reported clock
}

// Needs a Linux host with a 64-bit processor, SSE2 and more than 64 MiB of memory, and a running
// QGuiApplication with at least one screen.
TEST(TSystemSurveyValueRetriever, ThisMachine)
{
    TSystemSurveyValueRetriever retriever;
    EXPECT_GT(retriever.getTotalPhysicalMemory(), 64ull * 1024 * 1024);
    const auto processor = retriever.getProcessorInformation();
    EXPECT_FALSE(processor.brand.isEmpty());
    EXPECT_TRUE(processor.is64BitCapable);
    EXPECT_TRUE(processor.sse2);
    EXPECT_GE(processor.logicalProcessors, 1);
    EXPECT_GE(processor.cores, 1);
    const auto os = retriever.getOperatingSystemInformation();
    EXPECT_EQ(os.family, "linux");
    EXPECT_FALSE(os.version.isEmpty());
    const auto screens = retriever.getScreens();
    ASSERT_EQ(screens.size(), static_cast<size_t>(QGuiApplication::screens().size()));
    // An ASSERT and not an EXPECT, since the lines below read the first element.
    ASSERT_FALSE(screens.empty());
    EXPECT_TRUE(screens[0].primary);
    EXPECT_GT(screens[0].width, 0);
}

namespace {
// Global because Qt takes a plain function as message handler, which cannot carry state of its
// own.
QStringList g_criticals;
void collectCriticals(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg)
        g_criticals << message;
}
} // namespace

TEST(TSystemSurveyValueRetriever, OpenGLReportsAContextOrLogsTheFailureOnce)
{
    g_criticals.clear();
    // While this handler is in place, messages below critical are swallowed. The previous one is
    // put back before the checks, so their outcome cannot leave the collector installed.
    const QtMessageHandler previous = qInstallMessageHandler(collectCriticals);
    const auto gl = TSystemSurveyValueRetriever().getOpenGLInformation();
    qInstallMessageHandler(previous);
    // Both outcomes pass, since a host may have no usable OpenGL. An empty version marks the
    // failure; then the list must hold exactly this one message, so a second critical would fail
    // too.
    if (gl.version.isEmpty()) {
        EXPECT_EQ(gl.maximumTextureSize, 0);
        EXPECT_EQ(g_criticals, QStringList{"TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context."});
    } else {
        EXPECT_GE(gl.maximumTextureSize, 1024);
        EXPECT_TRUE(g_criticals.isEmpty());
    }
}
