// The application object in a temporary installation: construction, start-up,
// the error popup, closing and the exit code of the event loop.
#include "client/TGameApplication.h"
#include "client/TPreventCloseEventFilter.h"
#include "logging/Logging.h"
#include "renderer/QmlContextProperties.h"
#include "shared/TCrashHandler.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TTemporaryInstallation.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QJSValue>
#include <gtest/gtest.h>

#include <functional>
#include "QuarnBuildPaths.h"

using quarn::client::TGameApplication;
using quarn::testsupport::TTemporaryInstallation;
using quarn::testsupport::waitUntil;

namespace {

// Taken from the build tree, so the pack must have been built before these tests run. The macro
// has to be a string literal for the two parts to join.
const QString builtGraphicsPack = QStringLiteral(QUARN_BINARY_DIR "/bin/graphics_resources.rcc");

// Loads another document in place of the client window's, as a damaged installation would hold.
class TClientWindowReplacement : public QQmlAbstractUrlInterceptor {
public:
    explicit TClientWindowReplacement(QUrl document)
        : m_document(std::move(document))
    {
    }
    // Swaps the client window's URL alone and returns others unchanged, so the engine still finds
    // the rest of its QML where it expects it.
    QUrl intercept(const QUrl& url, DataType) override
    {
        return url == QUrl("qrc:/qml/clientwindow.qml") ? m_document : url;
    }

private:
    QUrl m_document;
};

// Gives each test a temporary installation and room for one application at a time. A test lays out
// the files it needs, calls makeApplication() and then, where it needs a window, startUp() or
// run(). Tests that build several applications repeat the steps of TearDown() between them.
class GameApplicationTest : public ::testing::Test {
protected:
    // The game client loads the installation's assets as soon as the window is up.
    void SetUp() override { quarn::syntheticassets::TSyntheticInstallation::writeTo(m_installation.basePath()); }

    void TearDown() override
    {
        m_application.reset();
        // An application that never reached its close path leaves the log handler installed.
        quarn::logging::restoreDefaultMessageHandler();
    }

    void installGraphicsPack()
    {
        // QFile::copy() does not overwrite, so this fails if a pack is already there; tests that
        // call it in a loop remove the pack at the end of each round. A failed ASSERT leaves this
        // helper but not the calling test.
        ASSERT_TRUE(QFile::copy(builtGraphicsPack, m_installation.path("bin/graphics_resources.rcc")));
    }

    // Any earlier application must have been reset before this call. Qt allows one application
    // object at a time, and the argument storage rewritten here is what the earlier one still
    // refers to.
    TGameApplication& makeApplication(const QStringList& arguments = {})
    {
        m_arguments = { QByteArray("quarn") };
        for (const QString& argument : arguments)
            m_arguments.push_back(argument.toLocal8Bit());
        m_argv.clear();
        // A second loop, so that pointers are taken once the list is complete and no longer moves
        // its elements. data() gives the writable strings that argv requires.
        for (QByteArray& argument : m_arguments)
            m_argv.push_back(argument.data());
        m_argc = static_cast<int>(m_argv.size());
        // make_unique finishes the new object before the assignment releases an old one, so the
        // assignment cannot stand in for a reset. If the constructor throws, m_application keeps
        // its former value.
        m_application = std::make_unique<TGameApplication>(m_argc, m_argv.data(), m_installation.applicationPath());
        return *m_application;
    }

    // The message boxes shown in the window, each inside its mouse shield, in item-tree order.
    QList<QQuickItem*> messageDialogs() const
    {
        QList<QQuickItem*> dialogs;
        // A std::function rather than a plain lambda, because it calls itself. An item is added
        // before its children are searched and siblings keep their order, so a dialog added later
        // to the same parent comes later in the list.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->objectName() == QLatin1String("messageDialog"))
                    dialogs << child;
                collect(child);
            }
        };
        // Needs the window, so this may be called only after a successful startUp().
        collect(m_application->getClientWindow()->contentItem());
        return dialogs;
    }

    TTemporaryInstallation m_installation;
    // The application keeps references to these until it is destroyed.
    std::vector<QByteArray> m_arguments;
    std::vector<char*> m_argv;
    int m_argc = 0;
    // Declared last and so destroyed first, while the installation and the argument storage above
    // still exist.
    std::unique_ptr<TGameApplication> m_application;
};

TEST_F(GameApplicationTest, StartsUpInATemporaryInstallation)
{
    installGraphicsPack();
    TGameApplication& application = makeApplication();
    EXPECT_FALSE(application.isPackageUpToDate());
    EXPECT_TRUE(shared::getCrashHandler().isInstalled());
    EXPECT_EQ(QCoreApplication::applicationName(), "Quarn");
    EXPECT_EQ(QCoreApplication::organizationName(), "Brakkon GmbH");
    EXPECT_EQ(application.getClientWindow(), nullptr);

    application.startUp();
    // Read again after startUp(), because construction alone leaves the window pointer null.
    QQuickWindow* window = application.getClientWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->color(), QColor("#041020"));
    EXPECT_EQ(application.getQmlEngine()
                  ->rootContext()
                  ->contextProperty(quarn::qmlcomponents::clientRootQmlObjectProperty)
                  .value<QObject*>(),
        window->contentItem());
    // Asynchronous creations advance between the window's frames, not inside the frame that starts them.
    EXPECT_EQ(application.getQmlEngine()->incubationController(), window->incubationController());
    EXPECT_EQ(QLocale().name(), "en_GB");
    // The graphics pack's pictures are readable, and the log file lies in the installation's log directory.
    EXPECT_TRUE(QFile::exists(":/images/minimap/markers.png"));
    EXPECT_TRUE(QFile::exists(m_installation.path("log/client.log")));
    // The options were loaded and saved at once.
    EXPECT_TRUE(QFile::exists(m_installation.path("conf/clientoptions.json")));
}

TEST_F(GameApplicationTest, TheEnglishTextsBesideTheExecutableAreLoaded)
{
    installGraphicsPack();
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QUARN_BINARY_DIR "/bin/client.en.qm"), m_installation.path("bin/client.en.qm")));
    // Without an installed translation qtTrId() returns the id itself, so the later "Quit" can
    // only come from the copied file.
    EXPECT_EQ(qtTrId("quit"), "quit");
    makeApplication().startUp();
    EXPECT_EQ(qtTrId("quit"), "Quit");
    EXPECT_EQ(qtTrId("characterselection_caption"), "Select Character");
}

TEST_F(GameApplicationTest, ConstructionMakesTheProgramsQmlTypesKnown)
{
    installGraphicsPack();
    TGameApplication& application = makeApplication();
    // startUp() is not called, so the types this document uses must have been registered by the
    // constructor.
    QQmlComponent component(application.getQmlEngine());
    component.setData("import QtQuick 2.15\nimport com.brakkon.qmlcomponents 1.0\n"
                      "Item { Tooltip { text: TextHelper.formatNumberWithThousandSeparators(1500) } }",
        QUrl(QStringLiteral("qrc:/registrationprobe.qml")));
    // The caller owns what create() returns. As a local it is gone before TearDown() destroys the
    // application and its engine.
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
    const auto children = qobject_cast<QQuickItem*>(probe.get())->childItems();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children.first()->property("text").toString(), QStringLiteral("1,500"));
}

TEST_F(GameApplicationTest, CommandLineFlagIsReadAndUnknownArgumentsAreIgnored)
{
    installGraphicsPack();
    // Unknown arguments stand on both sides of the flag, so reading must neither stop at the first
    // one nor depend on the flag's position.
    TGameApplication& application = makeApplication({ "--unknown-option", "--package-is-up-to-date", "extra" });
    EXPECT_TRUE(application.isPackageUpToDate());
}

TEST_F(GameApplicationTest, GraphicsResourcePackMustBeRegistrable)
{
    struct Case {
        const char* name;
        QByteArray packBytes; // empty: no pack at all
        QString expectedMessage;
    };
    const QString packPath = m_installation.path("bin/graphics_resources.rcc");
    const std::vector<Case> cases {
        { "missing", {}, QString("Could not register resource 'graphics'. File '%1' not found").arg(packPath) },
        { "broken", "not a resource file",
            QString("Could not register resource 'graphics' in File '%1'. Error while registering").arg(packPath) },
    };
    for (const Case& testCase : cases) {
        // Clears what an earlier round left. In the first round there is nothing to remove, and
        // the false result is ignored.
        QFile::remove(packPath);
        if (!testCase.packBytes.isEmpty())
            m_installation.writeFile("bin/graphics_resources.rcc", testCase.packBytes);
        // Caught by hand because the message is compared as well, which EXPECT_THROW does not do.
        // An exception of another type would leave the loop and fail the test.
        try {
            makeApplication();
            ADD_FAILURE() << testCase.name << ": construction succeeded";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(QString::fromStdString(error.what()), testCase.expectedMessage) << testCase.name;
        }
        m_application.reset();
        // An object whose constructor throws gets no destructor call, so the handler is put back
        // here before the next round.
        quarn::logging::restoreDefaultMessageHandler();
    }
}

TEST_F(GameApplicationTest, ErrorsBeforeTheWindowAreShownOnceItIsVisible)
{
    installGraphicsPack();
    TGameApplication& application = makeApplication();
    // There is no window yet, so both messages have to be kept until startUp() can show them.
    application.showErrorAsPopupAndCriticalLog("first problem");
    application.showErrorAsPopupAndCriticalLog("second problem");

    application.startUp();
    QList<QQuickItem*> dialogs = messageDialogs();
    // ASSERT, because the lines below index the list.
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0]->property("message").toString(), "first problem");
    EXPECT_EQ(dialogs[1]->property("message").toString(), "second problem");
    // The game client's dialog stack shows the newest on top and keeps the older one hidden behind it.
    EXPECT_FALSE(dialogs[0]->isVisible());
    EXPECT_TRUE(dialogs[1]->isVisible());
    for (QQuickItem* dialog : dialogs) {
        // This installation has no client.en.qm, so caption and label appear as their text ids.
        EXPECT_EQ(dialog->property("caption").toString(), "error");
        // QML keeps the list in a JavaScript array.
        const QVariantList buttons = dialog->property("buttons").value<QJSValue>().toVariant().toList();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0].value<QObject*>()->property("label").toString(), "ok");
    }
    // Polled rather than read once, so the test does not depend on the lines being in the file as
    // soon as the calls return.
    EXPECT_TRUE(waitUntil([&] {
        const QByteArray log = m_installation.readFile("log/client.log");
        return log.contains("first problem") && log.contains("second problem");
    }));

    // Return presses "ok" of the dialog that has the focus, the newest; the other stays.
    QQuickWindow* window = application.getClientWindow();
    // The key event goes to the item with the focus, so it must not be sent before the newest
    // dialog has it.
    ASSERT_TRUE(waitUntil([&] { return window->activeFocusItem() == dialogs[1]; }));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return messageDialogs().size() == 1; }));
    EXPECT_EQ(messageDialogs()[0]->property("message").toString(), "first problem");
    // Closing the newest dialog must uncover the one behind it. From here on dialogs[1] is no
    // longer used, as its item has left the window.
    EXPECT_TRUE(dialogs[0]->isVisible());
    // The focus is set by hand, so this part checks the key and not where the focus moves after a
    // close. Key_Enter is the keypad's key, unlike Key_Return above, and must press the button
    // too.
    dialogs[0]->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Enter);
    EXPECT_TRUE(waitUntil([&] { return messageDialogs().isEmpty(); }));

    // With the window visible an error shows at once.
    application.showErrorAsPopupAndCriticalLog("third problem");
    // No waiting here: the dialog must be in the item tree when the call returns.
    ASSERT_EQ(messageDialogs().size(), 1);
    EXPECT_EQ(messageDialogs()[0]->property("message").toString(), "third problem");
}

TEST_F(GameApplicationTest, FailedOptionsSaveDuringConstructionIsShownOnceTheWindowIsVisible)
{
    installGraphicsPack();
    // A directory where the options file belongs makes the save at construction fail.
    ASSERT_TRUE(QDir().mkpath(m_installation.path("conf/clientoptions.json")));
    // The constructor must survive the failed save, as the message can only be shown after
    // startUp().
    TGameApplication& application = makeApplication();
    application.startUp();
    const QList<QQuickItem*> dialogs = messageDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    // Only the start is compared, because the text goes on after the line break.
    EXPECT_TRUE(dialogs[0]->property("message").toString().startsWith("Quarn could not save your configuration:\n"))
        << dialogs[0]->property("message").toString().toStdString();
}

TEST_F(GameApplicationTest, ClosingTheWindowWithoutGameClientQuitsAtOnce)
{
    installGraphicsPack();
    TGameApplication& application = makeApplication();
    QSignalSpy preventedClose(application.getCloseFilter(), &quarn::client::TPreventCloseEventFilter::preventedClose);
    // A QPointer turns null when its object is destroyed, which lets the last check see the
    // engine's end without touching freed memory.
    QPointer<QQmlEngine> engine = application.getQmlEngine();
    bool visibleAfterCloseEvent = false;
    // Runs once the event loop turns, by which time run() has created the window; the test itself
    // never calls startUp().
    QTimer::singleShot(0, &application, [&] {
        QQuickWindow* window = application.getClientWindow();
        // The close event itself is swallowed; the client then quits through its own path.
        QCloseEvent closeEvent;
        QCoreApplication::sendEvent(window, &closeEvent);
        // sendEvent() delivers the event before it returns, so this sees the state right after the
        // close request: window still visible, event not accepted. The window is hidden later, on
        // the client's own way out.
        visibleAfterCloseEvent = window->isVisible() && !closeEvent.isAccepted();
    });
    EXPECT_EQ(application.run(), 0);
    EXPECT_EQ(preventedClose.count(), 1);
    EXPECT_FALSE(application.getClientWindow()->isVisible());
    // The engine is gone when run() returns, although the application object still exists.
    EXPECT_TRUE(engine.isNull());
}

TEST_F(GameApplicationTest, AClientWindowDocumentThatGivesNoWindowIsAStartUpError)
{
    quarn::testsupport::TLocalHttpServer server;
    const struct {
        const char* name;
        QUrl document;
        const char* logged;
    } cases[] = {
        { "a root that is no window", QUrl("qrc:/brokenwindow/notawindow.qml"), "is not a window" },
        { "a document that is not ready at once", server.url("/clientwindow.qml"),
            "Qml Component is not ready Loading" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        installGraphicsPack();
        // The engine does not own its interceptor, so this object must outlive it; the reset at
        // the end of the round destroys the application first.
        TClientWindowReplacement replacement(testCase.document);
        TGameApplication& application = makeApplication();
        // Set between construction and startUp(), because startUp() is what loads the window's
        // document.
        application.getQmlEngine()->setUrlInterceptor(&replacement);
        EXPECT_THROW(application.startUp(), std::runtime_error);
        // After the exception no half-made window may remain reachable.
        EXPECT_EQ(application.getClientWindow(), nullptr);
        EXPECT_TRUE(waitUntil([&] { return m_installation.readFile("log/client.log").contains(testCase.logged); }))
            << m_installation.readFile("log/client.log").toStdString();
        m_application.reset();
        quarn::logging::restoreDefaultMessageHandler();
        // Makes room for installGraphicsPack() in the next round, which cannot copy over an
        // existing pack.
        QFile::remove(m_installation.path("bin/graphics_resources.rcc"));
    }
}

TEST_F(GameApplicationTest, RunReturnsTheExitCodeOfTheEventLoop)
{
    for (const int exitCode : { 0, 3, -1 }) {
        installGraphicsPack();
        TGameApplication& application = makeApplication();
        // QCoreApplication::exit() has no effect before the loop runs, so the call is queued for
        // its first turn. The values include -1 to show that a negative code comes back unchanged.
        QTimer::singleShot(0, &application, [exitCode] { QCoreApplication::exit(exitCode); });
        EXPECT_EQ(application.run(), exitCode);
        m_application.reset();
        quarn::logging::restoreDefaultMessageHandler();
        QFile::remove(m_installation.path("bin/graphics_resources.rcc"));
    }
}

} // namespace
