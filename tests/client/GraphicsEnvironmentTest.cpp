#include "client/GraphicsEnvironment.h"
#include "client/TQuarnConfig.h"
#include "config/PlatformCapabilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QSettings>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using quarn::client::prepareGraphicsEnvironment;
using quarn::config::EQtRenderer;

namespace {

constexpr unsigned openGL = 1u << 0;
constexpr unsigned angleD3d11 = 1u << 1;
constexpr unsigned angleD3d9 = 1u << 2;
constexpr unsigned openGLEmulator = 1u << 5;
constexpr unsigned everything = openGL | angleD3d11 | angleD3d9 | openGLEmulator;

// Keeps what the graphics preparation changes in the process and puts it back.
class GraphicsEnvironmentPreparationTest : public ::testing::Test {
protected:
    static inline const QByteArray variables[]
        = { "QT_OPENGL_BUGLIST", "QSG_RENDER_LOOP", "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT" };

    void SetUp() override
    {
        // Once a window exists the backend is fixed and reads as the one in use.
        m_savedBackend = QQuickWindow::sceneGraphBackend();
        QQuickWindow::setSceneGraphBackend(QStringLiteral("unset"));
        if (QQuickWindow::sceneGraphBackend() != QStringLiteral("unset"))
            GTEST_SKIP() << "the scene graph was started by an earlier test in this process";
        for (const QByteArray& name : variables)
            m_savedVariables.emplace_back(qEnvironmentVariableIsSet(name), qgetenv(name));
        m_savedFormat = QSurfaceFormat::defaultFormat();
        m_saved96Dpi = QCoreApplication::testAttribute(Qt::AA_Use96Dpi);
        m_savedSupported = quarn::config::supportedRenderers();
        m_savedActive = quarn::config::activeRenderer();
        QQuickWindow::setSceneGraphBackend(QString());
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        for (size_t i = 0; i < m_savedVariables.size(); ++i) {
            if (m_savedVariables[i].first)
                qputenv(variables[i], m_savedVariables[i].second);
            else
                qunsetenv(variables[i]);
        }
        QSurfaceFormat::setDefaultFormat(m_savedFormat);
        QQuickWindow::setSceneGraphBackend(m_savedBackend);
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, m_saved96Dpi);
        quarn::config::setSupportedRenderers(m_savedSupported);
        quarn::config::setActiveRenderer(m_savedActive);
    }

    // The advanced configuration on a file with `contents` (empty: a file without any setting).
    quarn::config::TQuarnConfig configWith(const QByteArray& contents)
    {
        const QString path = m_dir.filePath(QStringLiteral("config.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        return quarn::config::TQuarnConfig(std::make_shared<QSettings>(path, QSettings::IniFormat));
    }
    QString blacklistPath() const { return m_dir.filePath(QStringLiteral("gpublacklist.json")); }

private:
    QTemporaryDir m_dir;
    std::vector<std::pair<bool, QByteArray>> m_savedVariables;
    QSurfaceFormat m_savedFormat;
    QString m_savedBackend;
    bool m_saved96Dpi = false;
    unsigned m_savedSupported = 0;
    int m_savedActive = 0;
};

struct TChoiceCase {
    int option;
    unsigned supported;
    int expected;
    // Whether the choice asks the platform before the window.
    bool probed;
};

TEST_F(GraphicsEnvironmentPreparationTest, ChoosesAndAppliesTheRendererThatCanRunHere)
{
    const TChoiceCase cases[] {
        // Automatic: OpenGL when a context can be created, else the software scene graph.
        { 0, openGL, 1, true },
        { 0, everything, 1, true },
        { 0, 0, 3, true },
        { 0, angleD3d11, 3, true },
        { 0, angleD3d9, 3, true },
        { 0, openGLEmulator, 3, true },
        // Explicit choices that can run are kept.
        { 1, openGL, 1, true },
        { 3, 0, 3, false },
        { 3, everything, 3, false },
        // Explicit choices that cannot run fall back to the software scene graph.
        { 1, 0, 3, true },
        { 1, everything & ~openGL, 3, true },
        { 2, everything, 3, false },
        { 4, everything, 3, false },
        { 5, everything, 3, false },
        // Values outside the table are left to Qt, which takes OpenGL.
        { 6, openGL, 6, true },
        { -1, openGL, -1, true },
        { 6, 0, 3, true },
    };
    const quarn::config::TQuarnConfig config = configWith("");
    for (const TChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << ", supported " << c.supported);
        QQuickWindow::setSceneGraphBackend(QString());

        int probes = 0;
        const auto probe = [&probes, &c] {
            ++probes;
            return c.supported;
        };

        EXPECT_EQ(static_cast<int>(prepareGraphicsEnvironment(blacklistPath(), config, c.option, true, probe)),
            c.expected);

        // Only a choice that would draw with OpenGL asks the platform before the window; the others leave the
        // probe (and the OpenGL driver it loads) until something reads the flags.
        EXPECT_EQ(probes, c.probed ? 1 : 0);
        EXPECT_EQ(quarn::config::activeRenderer(), c.expected);
        EXPECT_EQ(quarn::config::supportedRenderers(), c.supported);
        EXPECT_EQ(probes, 1);
        // Only the software renderer forces a scene-graph backend; the others leave Qt's OpenGL default.
        EXPECT_EQ(QQuickWindow::sceneGraphBackend(), c.expected == 3 ? QStringLiteral("software") : QString());
        EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL));
        EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_UseOpenGLES));
    }
}

struct TPreparationCase {
    const char* name;
    QByteArray configFile;
    bool vSync;
    QByteArray renderLoop;
    QByteArray atlasWidth;
    QByteArray atlasHeight;
    int swapInterval;
};

TEST_F(GraphicsEnvironmentPreparationTest, SetsQtQuickEnvironmentAndSurfaceFormat)
{
    const TPreparationCase cases[] {
        { "settings absent, vertical sync on", "", true, "basic", "2048", "2048", 1 },
        { "settings given, vertical sync off",
            "[GRAPHICS]\nrenderLoopType=threaded\nqsgAtlasWidth=4096\nqsgAtlasHeight=1024\n", false, "threaded", "4096",
            "1024", 0 },
        { "atlas below its limit", "[GRAPHICS]\nqsgAtlasWidth=100\nqsgAtlasHeight=512\n", true, "basic", "512", "512",
            1 },
    };
    for (const TPreparationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const quarn::config::TQuarnConfig config = configWith(c.configFile);

        prepareGraphicsEnvironment(blacklistPath(), config, 0, c.vSync, [] { return 0u; });

        EXPECT_EQ(qgetenv("QT_OPENGL_BUGLIST"), blacklistPath().toLocal8Bit());
        EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), c.renderLoop);
        EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), c.atlasWidth);
        EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), c.atlasHeight);
        EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
        EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), c.swapInterval);
    }
}

} // namespace
