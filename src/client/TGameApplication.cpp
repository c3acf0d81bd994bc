/*
 * Builds the services in dependency order in the constructor, loads the client window in startUp()
 * and hands the services to the game client that runs inside it. Changes of the window restart one
 * short timer that saves its geometry. Errors from the options and the game client meet in one
 * slot, which shows them or keeps them until the window is visible. A close request goes to the
 * game client first; its answer comes back queued, saves the geometry, closes the window and quits
 * the event loop.
 */
#include "client/TGameApplication.h"

#include "client/GraphicsEnvironment.h"
#include "client/QmlModuleRegistration.h"
#include "client/TClientWindowGeometry.h"
#include "client/TGameClient.h"
#include "client/TPreventCloseEventFilter.h"
#include "client/TQuarnConfig.h"
#include "client/TRunningClientMarker.h"
#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "config/EClientOption.h"
#include "config/PlatformCapabilities.h"
#include "config/TClientOptions.h"
#include "gamewindow/dialogframework/TMessageDialogButton.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "logging/Logging.h"
#include "renderer/QmlContextProperties.h"
#include "reporting/CrashHandlerInstallation.h"
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TCrashHandler.h"
#include "shared/TDownloadPool.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QSslConfiguration>
#include <QTranslator>
#include <QtConcurrent>
#include <QtDebug>
#include <google/protobuf/stubs/common.h>
#include <stdexcept>

namespace quarn::client {

namespace {
const QString clientWindowUrl = QStringLiteral("qrc:/qml/clientwindow.qml");
const QString clientWindowColor = QStringLiteral("#041020");
const QString placeholderItemName = QStringLiteral("placeholder");
const QString packageIsUpToDateOption = QStringLiteral("package-is-up-to-date");
const QString resourcePackFilePattern = QStringLiteral("%1_resources.rcc");

// Qt loads its bearer plugins for the first network access manager, and OpenSSL for the first request: together
// about 20 ms, which the start screen's first frame would wait for (its hint and live figures are requested at
// once). A pool thread gets both ready while the main thread builds the window. Qt guards both with locks of its
// own, so a main thread that arrives first only waits for what it would have done itself.
void prepareNetworkInBackground()
{
    QtConcurrent::run([] {
        const QNetworkAccessManager bearers;
        QSslConfiguration::defaultConfiguration();
    });
}

// Being [[noreturn]], it lets startUp() go on after each check without a path on which the
// component is unready or the window null.
[[noreturn]] void failStartUp(const QString& error)
{
    qCritical().noquote() << error;
    throw std::runtime_error(error.toStdString());
}

// The parent of the given directory: "/games/quarn/bin" gives "/games/quarn". QDir::cdUp() changes
// nothing when the parent does not exist, and the directory itself is then the base.
QDir baseDirectoryOf(const QString& applicationDirectory)
{
    QDir base(applicationDirectory);
    base.cdUp();
    return base;
}
} // namespace

const QStringList TGameApplication::resourcePackNames { QStringLiteral("graphics") };

TGameApplication::TGameApplication(int& argc, char** argv)
    : TGameApplication(argc, argv, QString())
{
}

// An empty directory stands for the executable's own. applicationDirPath() needs the application
// object, which exists here because the QApplication base is constructed before the members.
TGameApplication::TGameApplication(int& argc, char** argv, const QString& applicationDirectory)
    : QApplication(argc, argv)
    , m_applicationDirectory(applicationDirectory.isEmpty() ? applicationDirPath() : applicationDirectory)
{
    auto fileSystemHelper = std::make_shared<::shared::TFileSystemHelper>();
    // This helper comes before the rest because the settings, the log, the options, the graphics
    // configuration and the crash dumps all take their paths from it.
    m_fileSystemHelper = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        baseDirectoryOf(m_applicationDirectory), fileSystemHelper);
    m_config = std::make_shared<quarn::config::TQuarnConfig>(m_fileSystemHelper->openConfigSettings());
    prepareNetworkInBackground();

    m_closeFilter = new TPreventCloseEventFilter(this);
    m_runningClientMarker = std::make_unique<TRunningClientMarker>();

    setApplicationName(QStringLiteral("Quarn"));
    setOrganizationName(QStringLiteral("Brakkon GmbH"));
    setOrganizationDomain(QStringLiteral("quarn.com"));
    // Game actions travel through queued connections between the controllers and handlers.
    quarn::input::registerGameActionMetaType();
    // So do the object identities that the assignment dialogs hand to hotkeys and action bars.
    quarn::appearances::registerObjectAppearanceInstanceTypeIDMetaType();

    quarn::logging::initializeLogging(m_fileSystemHelper->getLogFilePath(quarn::shared::logFileName));

    m_clientOptions = std::make_shared<quarn::config::TClientOptions>(m_fileSystemHelper);

    m_windowChangeTimer.setSingleShot(true);
    m_windowChangeTimer.setInterval(50);
    // The slot uses m_windowGeometry without a check. That holds because the timer is started only
    // by window signals that setUpClientWindow() connects after it has made the geometry object.
    connect(&m_windowChangeTimer, &QTimer::timeout, this, &TGameApplication::onDelayedCliendWindowChanged);
    connect(this, &QCoreApplication::aboutToQuit, this, &TGameApplication::onAboutToQuit);
    connect(m_closeFilter, &TPreventCloseEventFilter::preventedClose, this, &TGameApplication::onRequestClose);
    // Connected ahead of the save below, so that a failure announced by that first save already
    // reaches the list of pending errors.
    connect(m_clientOptions.get(), &quarn::config::TClientOptions::failedToSaveClientOptions, this,
        &TGameApplication::showErrorAsPopupAndCriticalLog);
    // Saved at once: a failure waits among the pending errors until the window is visible.
    m_clientOptions->saveToJsonFile();

    // Runs before the QML engine and the window exist, since Qt Quick settles its scene graph
    // backend with the first window. The renderer it returns is passed on to the crash handler
    // below.
    const auto chosenRenderer = prepareGraphicsEnvironment(
        m_fileSystemHelper->getConfFilePath(quarn::shared::gpuBlacklistFileName), *m_config,
        m_clientOptions->getRendererIndex(), m_clientOptions->getBoolOption(quarn::config::EClientOption::VSyncEnabled),
        quarn::config::probeSupportedRenderers);

    m_engine = new QQmlEngine();

    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(packageIsUpToDateOption));
    // Unknown arguments are neither reported nor fatal.
    parser.parse(arguments());
    m_packageIsUpToDate = parser.isSet(packageIsUpToDateOption);

    quarn::reporting::installCrashHandler(
        m_fileSystemHelper->getCrashDumpDirectory().absolutePath(), static_cast<int>(chosenRenderer));
    // From here on a crash counts as handled once its files are written.
    ::shared::getCrashHandler().setPassExceptionsOn(false);

    // Made after the rest, when the network's preparation has had its time.
    auto network = std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
    m_downloadPool
        = std::make_shared<::shared::TDownloadPool>(static_cast<int>(m_config->getMaxConcurrentDownloads()), network);

    registerResourcePacks(resourcePackNames);
    // Last: QML resolves the module's names when the client window's documents load.
    registerQmlComponentTypes();
}

TGameApplication::~TGameApplication()
{
    // A destructor must not let an exception out, as that would end the program on the spot; a
    // failed last save therefore leaves only a warning in the log.
    try {
        m_clientOptions->saveToJsonFile();
    } catch (const std::exception&) {
        qWarning() << "Failed to save client options to disk!";
    }
    // Normally the game client and the engine went on quitting; after a failed start-up they are still here.
    delete m_gameClient.data();
    // The geometry object holds the window by reference, so it goes before the window, and the
    // window made from QML goes before its engine. Deleting an already null pointer does nothing.
    m_windowGeometry.reset();
    delete m_clientWindow.data();
    delete m_engine.data();
    // After this call no protobuf message may be used any more, so it stays behind the deletion of
    // the client, the window and the engine.
    google::protobuf::ShutdownProtobufLibrary();
}

void TGameApplication::startUp()
{
    // Sets what a plain QLocale() means from here on, so that numbers and dates formatted with it
    // do not depend on the system's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The translation is installed before the window's QML is created, so that texts looked up by
    // id during creation are already translated.
    installTranslation();

    QQmlComponent component(m_engine, QUrl(clientWindowUrl), this);
    if (component.isError()) {
        qCritical().noquote() << "Component creation error for " + clientWindowUrl + "\n" + component.errorString();
        throw std::runtime_error(component.errorString().toStdString());
    }
    // Without a window the program would wait in its event loop, unseen, holding the running-client marker.
    if (!component.isReady())
        failStartUp(QStringLiteral("Qml Component is not ready %1 %2")
                        .arg(QMetaEnum::fromType<QQmlComponent::Status>().valueToKey(component.status()),
                            component.errorString()));
    // The unique_ptr deletes the created object if the check below throws because the root is no
    // window. After release() the destructor deletes it through m_clientWindow.
    std::unique_ptr<QObject> object(component.create());
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (!window)
        failStartUp("Component creation error: the root of " + clientWindowUrl + " is not a window. "
            + component.errorString());
    object.release();
    m_clientWindow = window;
    // The property is set before setUpClientWindow() lets the game client create its own QML
    // items, so that they can find the root item from the start.
    m_engine->rootContext()->setContextProperty(
        quarn::qmlcomponents::clientRootQmlObjectProperty, m_clientWindow->contentItem());
    m_clientWindow->setColor(QColor(clientWindowColor));
    // Asynchronous creations (the map overlays' items, asynchronous loaders) advance between the window's frames; an
    // engine without an incubation controller would make each of them at once, inside the frame that asks for it.
    m_engine->setIncubationController(m_clientWindow->incubationController());
    setUpClientWindow();
}

int TGameApplication::run()
{
    startUp();
    return exec();
}

QQuickWindow* TGameApplication::getClientWindow() const
{
    return m_clientWindow;
}

std::shared_ptr<quarn::config::TClientOptions> TGameApplication::getClientOptions() const
{
    return m_clientOptions;
}

QQmlEngine* TGameApplication::getQmlEngine() const
{
    return m_engine;
}

TPreventCloseEventFilter* TGameApplication::getCloseFilter() const
{
    return m_closeFilter;
}

bool TGameApplication::isPackageUpToDate() const
{
    return m_packageIsUpToDate;
}

TGameClient* TGameApplication::getGameClient() const
{
    return m_gameClient;
}

void TGameApplication::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    qCritical().noquote() << ErrorMessage;
    // A message that comes too early is only queued; showPendingErrors() sends it through this
    // slot again, which also logs it a second time.
    if (!m_clientWindow || !m_clientWindow->isVisible()) {
        m_pendingErrorMessages << ErrorMessage;
        return;
    }
    auto* dialog = new quarn::gamewindow::TMessageDialogController(m_engine, m_clientWindow->contentItem(), this);
    // Each message gets a dialog of its own, which removes itself on a click. It uses
    // deleteLater() because the dialog is the sender of the signal being handled and must outlive
    // that call.
    connect(
        dialog, &quarn::gamewindow::TMessageDialogController::buttonClicked, dialog,
        [dialog] {
            dialog->close();
            dialog->deleteLater();
        },
        Qt::DirectConnection);
    dialog->showMessage(qtTrId("error"), ErrorMessage, quarn::gamewindow::TMessageDialogButton::createOkButtons());
}

void TGameApplication::onClientPluginReadyToClose()
{
    // The filter stops holding closes back before close() is called below; with it still active
    // the client's own close would be turned into another close request.
    m_closeFilter->setPreventClose(false);
    if (m_clientWindow) {
        quarn::logging::restoreDefaultMessageHandler();
        m_clientWindow->removeEventFilter(m_closeFilter);
        // Saves the geometry directly: a change made less than 50 ms ago would still be waiting
        // for the timer when the event loop ends.
        onDelayedCliendWindowChanged();
        m_clientWindow->close();
    }
    QCoreApplication::quit();
}

void TGameApplication::onRequestClose()
{
    // With a game client the request may end in a question to the player, and closing goes on only
    // when clientReadyToClose arrives. Without one nothing has to be asked or saved first, so the
    // client quits at once.
    if (m_gameClient)
        m_gameClient->onExitClientRequested();
    else
        onClientPluginReadyToClose();
}

void TGameApplication::onAboutToQuit()
{
    // Qt carries out these deferred deletions in the order they were posted as the event loop is
    // left, so the client goes before the engine it uses. The QPointers are null afterwards and
    // the destructor's deletes do nothing.
    if (m_gameClient)
        m_gameClient->deleteLater();
    if (m_engine)
        m_engine->deleteLater();
}

void TGameApplication::startClientWindowChangedReactionTimer()
{
    // start() on a running timer begins the wait anew, so a series of changes gives one save:
    // changes at 0, 20 and 40 ms are saved once, at about 90 ms.
    m_windowChangeTimer.start();
}

void TGameApplication::onDelayedCliendWindowChanged()
{
    m_windowGeometry->save();
}

void TGameApplication::onNumberOfSidebarsChanged(size_t NewNumber)
{
    // The name must match the property declared in the window's QML: for an unknown name
    // setProperty() makes a dynamic property that no QML binding sees.
    m_clientWindow->setProperty("numberOfSidebars", static_cast<uint>(NewNumber));
}

void TGameApplication::onLeftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    m_clientWindow->setProperty("leftAndRightStatusActionBarWidth", NewWidth);
}

void TGameApplication::registerResourcePacks(const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = QDir(m_applicationDirectory).filePath(resourcePackFilePattern.arg(name));
        // The file is looked for first so that a missing pack and one that Qt cannot register give
        // different messages. The name "graphics" leads to "graphics_resources.rcc" in the
        // application directory. Either failure ends the start-up by an exception from the
        // constructor.
        if (!QFileInfo::exists(path)) {
            const QString message
                = QStringLiteral("Could not register resource '%1'. File '%2' not found").arg(name, path);
            qCritical().noquote() << message;
            throw std::runtime_error(message.toStdString());
        }
        if (!QResource::registerResource(path)) {
            const QString message
                = QStringLiteral("Could not register resource '%1' in File '%2'. Error while registering")
                      .arg(name, path);
            qCritical().noquote() << message;
            throw std::runtime_error(message.toStdString());
        }
    }
}

void TGameApplication::installTranslation()
{
    // A translator removes itself from the application when it is destroyed, so none is left
    // installed beside the new one.
    m_translator.reset();
    m_translator = std::make_unique<QTranslator>();
    // The translator is installed only if its file was loaded. A failure is not fatal: qtTrId()
    // then returns the ids themselves as texts.
    if (!m_translator->load(quarn::shared::translationFileName, m_applicationDirectory)
        || !installTranslator(m_translator.get()))
        qWarning() << "Loading of translations failed!";
}

void TGameApplication::setUpClientWindow()
{
    // Applies the stored geometry before the window is shown and before its change signals are
    // connected, so the window appears in place and this restoring does not start the save timer.
    m_windowGeometry = std::make_unique<TClientWindowGeometry>(*m_clientWindow, m_clientOptions);
    for (const auto changed :
        { &QQuickWindow::xChanged, &QQuickWindow::yChanged, &QQuickWindow::widthChanged, &QQuickWindow::heightChanged })
        connect(m_clientWindow, changed, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(
        m_clientWindow, &QQuickWindow::screenChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(m_clientWindow, &QQuickWindow::windowStateChanged, this,
        &TGameApplication::startClientWindowChangedReactionTimer);
    if (QScreen* screen = m_clientWindow->screen())
        connect(
            screen, &QScreen::virtualGeometryChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    m_placeholderItem = m_clientWindow->findChild<QQuickItem*>(placeholderItemName);
    m_clientWindow->installEventFilter(m_closeFilter);
    m_clientWindow->show();
    // The order from here matters: the client is made and connected first, since initialize() can
    // already report errors or ask to close, and the pending errors come last, when the window has
    // been shown.
    createGameClient();
    m_clientWindow->raise();
    m_clientWindow->requestActivate();
    m_gameClient->initialize(0);
    showPendingErrors();
}

void TGameApplication::createGameClient()
{
    m_gameClient = new TGameClient(
        m_engine, m_placeholderItem, m_fileSystemHelper, m_clientOptions, m_config, m_downloadPool);
    connect(m_gameClient, &TGameClient::showErrorAsPopupAndCriticalLog, this,
        &TGameApplication::showErrorAsPopupAndCriticalLog);
    // Queued, because the client emits this in the middle of its own methods, which must finish
    // before the window closes. It may even be emitted inside initialize(), before exec() runs,
    // where quit() would have no effect; queued, it waits for the event loop.
    connect(m_gameClient, &TGameClient::clientReadyToClose, this, &TGameApplication::onClientPluginReadyToClose,
        Qt::QueuedConnection);
    connect(m_gameClient, &TGameClient::numberOfSidebarsChanged, this, &TGameApplication::onNumberOfSidebarsChanged);
    connect(m_gameClient, &TGameClient::newLeftAndRightStatusActionBarWidth, this,
        &TGameApplication::onLeftAndRightStatusActionBarWidthChanged);
    // Both values are set before initialize(), which reads them to find the patch marker and to
    // decide whether starting the launcher makes sense.
    m_gameClient->setPackageIsUpToDate(m_packageIsUpToDate);
    m_gameClient->setApplicationDirectory(m_applicationDirectory);
}

void TGameApplication::showPendingErrors()
{
    // Works on a copy and clears the list first, because showErrorAsPopupAndCriticalLog() appends
    // to the same list again while the window is not visible.
    const QStringList pending = m_pendingErrorMessages;
    m_pendingErrorMessages.clear();
    for (const QString& message : pending)
        showErrorAsPopupAndCriticalLog(message);
}

} // namespace quarn::client
