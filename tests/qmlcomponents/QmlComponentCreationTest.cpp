/*
 * Exercises the helpers that create QML items from C++, the mouse shield built with them, and the
 * incubator that runs a callback once its object is ready. The fixture writes small documents to a
 * temporary folder and loads them through its own engine, with one plain object as owner of what
 * is created. Failure tests look at the exception, at the critical messages logged and at whether
 * anything stays behind under the parents. The incubator tests add a controller, so creation
 * proceeds only when a test asks for it.
 */
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace quarn::qmlcomponents;

namespace {

// Collects the critical messages written while it lives.
class TCriticalMessages {
public:
    // The lambda captures nothing because Qt accepts only a plain function pointer, which is why
    // the list is static. Each new instance empties that list, so two must not be alive at once.
    TCriticalMessages()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg)
                s_messages << text;
        });
    }
    // Puts the earlier handler back even when an assertion leaves the test early.
    ~TCriticalMessages() { qInstallMessageHandler(m_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

class QmlComponentCreation : public ::testing::Test {
protected:
    // Writes a QML document into the test's folder and returns its URL.
    QUrl document(const QString& name, const QByteArray& text)
    {
        // The file is flushed and closed when this local goes out of scope, so the document is
        // complete on disk before a caller loads the URL.
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    }

    // Runs the deletions that failed creations scheduled.
    static void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared in this order so that destruction runs backwards: the controller deletes the items
    // it owns while the engine and the folder still exist.
    QTemporaryDir m_dir;
    QQmlEngine m_engine;
    QObject m_controller;
};

TEST_F(QmlComponentCreation, CreatesTheDocumentInTheRootContextUnderBothParents)
{
    // Set before creation so that the binding on text can resolve the name; it would not if the
    // item were created outside the root context.
    m_engine.rootContext()->setContextProperty("greeting", "hello");
    const QUrl url = document("Panel.qml",
        "import QtQuick 2.15\nItem { property QtObject controller: null; property string text: greeting }");
    QQuickItem frame;

    QQuickItem* item = createQmlComponentItem(url, &m_engine, &frame, &m_controller);

    ASSERT_NE(item, nullptr);
    // The QObject parent owns the item, while the parent item only places it in the visual tree.
    // The two are independent.
    EXPECT_EQ(item->parent(), &m_controller);
    EXPECT_EQ(item->parentItem(), &frame);
    EXPECT_EQ(item->property("text").toString(), "hello");
    EXPECT_TRUE(item->setProperty("controller", QVariant::fromValue(&m_controller)));
    delete item;
}

TEST_F(QmlComponentCreation, ShieldWithoutParentItemStaysOutsideTheItemTree)
{
    QQuickItem* shield = createMouseShieldItem(&m_engine, nullptr, &m_controller);

    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->parent(), &m_controller);
    EXPECT_EQ(shield->parentItem(), nullptr);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_EQ(shield->property("acceptedButtons").toInt(), int(Qt::AllButtons));
    EXPECT_TRUE(shield->property("hoverEnabled").toBool());

    QQuickItem* placeholder = findPlaceholderItem(shield);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->objectName(), "placeholder");
    EXPECT_EQ(placeholder->parentItem(), shield);
}

TEST_F(QmlComponentCreation, ShieldFillsItsParentAndDarkensOnlyWhenAsked)
{
    QQuickItem frame;
    // Sized before the shield is created, so the expected 300 by 200 can only come from the
    // parent.
    frame.setSize({ 300, 200 });
    QQuickItem* shield = createMouseShieldItem(&m_engine, &frame, &m_controller);
    EXPECT_EQ(shield->parentItem(), &frame);
    EXPECT_EQ(shield->size(), QSizeF(300, 200));
    EXPECT_EQ(findPlaceholderItem(shield)->size(), QSizeF(300, 200));

    auto* blocker = qobject_cast<QQuickItem*>(shield->property("viewBlocker").value<QObject*>());
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->opacity(), 0.5);
    EXPECT_EQ(blocker->property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(blocker->size(), QSizeF(300, 200));
    // Without darkening the shield itself still exists and only the blocker is hidden. Once shown,
    // black at opacity 0.5 halves what lies behind, so a white of 255 becomes about 128.
    EXPECT_FALSE(shield->property("mouseShieldVisible").toBool());
    EXPECT_FALSE(blocker->isVisible());

    EXPECT_TRUE(shield->setProperty("mouseShieldVisible", true));
    EXPECT_TRUE(blocker->isVisible());
}

TEST_F(QmlComponentCreation, ShieldTakesClicksOfEveryButtonAndReportsThem)
{
    QQuickWindow window;
    window.resize(200, 100);
    // Something behind the shield that would otherwise be clicked.
    const QUrl behindUrl = document(
        "Behind.qml", "import QtQuick 2.15\nMouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }");
    // Order matters here: of two siblings, the one added later lies on top and receives the mouse
    // first. Created the other way round, the area behind would cover the shield.
    QQuickItem* behind = createQmlComponentItem(behindUrl, &m_engine, window.contentItem(), &m_controller);
    QQuickItem* shield = createMouseShieldItem(&m_engine, window.contentItem(), &m_controller);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));

    // String-based signals are used because both are reached through QQuickItem pointers, and that
    // class does not declare them.
    QSignalSpy reported(shield, SIGNAL(anyButtonClicked()));
    QSignalSpy behindClicked(behind, SIGNAL(clicked(QQuickMouseEvent*)));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(60, 50));
    QTest::mouseClick(&window, Qt::MiddleButton, {}, QPoint(70, 50));

    // Three buttons, three reports; a count above 0 behind the shield would mean that a click
    // passed through.
    EXPECT_EQ(reported.count(), 3);
    EXPECT_EQ(behindClicked.count(), 0);
}

TEST_F(QmlComponentCreation, MissingDocumentIsLoggedOnceAndThrowsTheEngineError)
{
    const QUrl url = QUrl::fromLocalFile(m_dir.filePath("Missing.qml"));
    // Supplies the engine's own error text to compare with. It is built before the message
    // collector, so nothing it logs is counted.
    QQmlComponent reference(&m_engine, url);
    ASSERT_TRUE(reference.isError());
    TCriticalMessages critical;

    try {
        createQmlComponentItem(url, &m_engine, nullptr, &m_controller);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), reference.errorString());
    }

    // An assertion, because front() below needs a non-empty list.
    ASSERT_EQ(critical.messages().size(), 1);
    EXPECT_TRUE(critical.messages().front().startsWith("Component creation error for \"" + url.url() + "\"\n("))
        << critical.messages().front().toStdString();
    EXPECT_TRUE(critical.messages().front().contains("Missing.qml"));
    EXPECT_TRUE(m_controller.children().isEmpty());
}

TEST_F(QmlComponentCreation, SyntaxErrorsAndUnknownTypesFailTheLoad)
{
    // The first text fails in parsing because its brace is never closed, the second in looking up
    // the type.
    for (const QByteArray& text :
        { QByteArray("import QtQuick 2.15\nItem {"), QByteArray("import QtQuick 2.15\nNoSuchType {}") }) {
        TCriticalMessages critical;
        EXPECT_THROW(
            createQmlComponentItem(document("Broken.qml", text), &m_engine, nullptr, &m_controller), std::runtime_error)
            << text.toStdString();
        EXPECT_EQ(critical.messages().size(), 1);
        // Both texts use the same file name, and the engine caches documents by URL. Without this,
        // the second round could be answered with the result of the first.
        m_engine.clearComponentCache();
    }
    EXPECT_TRUE(m_controller.children().isEmpty());
}

TEST_F(QmlComponentCreation, FailedCompletionDiscardsTheItemWithoutLogging)
{
    // The document loads without error; creation fails only at completion, because nobody supplies
    // the required value.
    const QUrl url = document("Required.qml", "import QtQuick 2.15\nItem { required property int value }");
    QQuickItem frame;
    TCriticalMessages critical;

    try {
        createQmlComponentItem(url, &m_engine, &frame, &m_controller);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).contains("value")) << error.what();
    }

    // Unlike a load error, this failure reaches the caller through the exception alone.
    EXPECT_TRUE(critical.messages().isEmpty());
    // The discarded item is deleted by a posted event, and no event loop runs here. Without this
    // call it could still be listed under its parents.
    flushDeferredDeletes();
    EXPECT_TRUE(m_controller.children().isEmpty());
    EXPECT_TRUE(frame.childItems().isEmpty());
}

// A document whose root is not an item cannot be shown; it used to be cast
// blindly and crashed, now it is discarded and reported like any other failure.
TEST_F(QmlComponentCreation, DocumentWhoseRootIsNoItemIsDiscarded)
{
    // A valid document that loads, so the rejection is due to the type of its root alone.
    const QUrl url = document("Plain.qml", "import QtQml 2.15\nQtObject { objectName: \"plain\" }");
    EXPECT_THROW(createQmlComponentItem(url, &m_engine, nullptr, &m_controller), std::runtime_error);
    flushDeferredDeletes();
    EXPECT_TRUE(m_controller.children().isEmpty());
}

TEST_F(QmlComponentCreation, PlaceholderIsSearchedThroughAllDescendants)
{
    // The first object has the right name but is no item, so the search must pass over it. The
    // match sits three levels below the root, and its depth property identifies it.
    const QUrl url = document("Nested.qml",
        "import QtQuick 2.15\nItem { QtObject { objectName: \"placeholder\" }\n"
        "  Item { Item { Item { objectName: \"placeholder\"; property int depth: 3 } } } }");
    QQuickItem* item = createQmlComponentItem(url, &m_engine, nullptr, &m_controller);

    QQuickItem* placeholder = findPlaceholderItem(item);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->property("depth").toInt(), 3);

    QObject plain;
    new QObject(&plain);
    // A tree without a match and a null root both give null.
    EXPECT_EQ(findPlaceholderItem(&plain), nullptr);
    EXPECT_EQ(findPlaceholderItem(nullptr), nullptr);
}

// Drives asynchronous creation on demand, as a window does between frames.
class TManualIncubationController : public QQmlIncubationController {
public:
    // The minute is an upper limit; the call returns as soon as nothing is left to incubate.
    void finishAll() { incubateFor(60000); }
};

class IncubatorWithCallback : public QmlComponentCreation {
protected:
    // Without a controller the engine would complete asynchronous creations immediately, and no
    // test could observe the loading state.
    void SetUp() override { m_engine.setIncubationController(&m_incubation); }

    // The component works on the incubator by reference only. The caller must keep the returned
    // pointer, since destroying an incubator cancels its creation.
    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> startCreation(QQmlComponent& component)
    {
        auto incubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
        component.create(*incubator);
        return incubator;
    }

    TManualIncubationController m_incubation;
};

TEST_F(IncubatorWithCallback, StartsEmptyAndAsynchronous)
{
    TQmlIncubatorWithCallbackOnReady incubator;
    EXPECT_TRUE(incubator.isNull());
    EXPECT_EQ(incubator.incubationMode(), QQmlIncubator::Asynchronous);
    // The callback is filled from the start, so it can be called without a check even if nobody
    // replaces it.
    ASSERT_TRUE(incubator.onReadyCallback);
}

TEST_F(IncubatorWithCallback, CallbackStoredWhileLoadingRunsOnceOnReady)
{
    QQmlComponent component(&m_engine, document("Marker.qml", "import QtQuick 2.15\nItem { width: 7 }"));
    auto incubator = startCreation(component);
    // Proves that the creation is still pending, so the callback below is stored in time.
    ASSERT_TRUE(incubator->isLoading());
    int calls = 0;
    QQuickItem* received = nullptr;
    incubator->onReadyCallback = [&] {
        ++calls;
        received = qobject_cast<QQuickItem*>(incubator->object());
    };

    m_incubation.finishAll();

    EXPECT_EQ(calls, 1);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->width(), 7);
    // Further incubation must not repeat the callback: the count stays at 1.
    m_incubation.finishAll();
    EXPECT_EQ(calls, 1);
    // A finished incubator leaves its object to the caller, so the test deletes it.
    delete received;
}

TEST_F(IncubatorWithCallback, InitialCallbackDoesNothingOnReady)
{
    QQmlComponent component(&m_engine, document("Marker.qml", "import QtQuick 2.15\nItem {}"));
    auto incubator = startCreation(component);
    m_incubation.finishAll();
    ASSERT_TRUE(incubator->isReady());
    delete incubator->object();
}

TEST_F(IncubatorWithCallback, FailedOrCancelledCreationNeverCalls)
{
    QQmlComponent failing(
        &m_engine, document("Required.qml", "import QtQuick 2.15\nItem { required property int value }"));
    auto failed = startCreation(failing);
    QQmlComponent cancelled(&m_engine, document("Marker.qml", "import QtQuick 2.15\nItem {}"));
    auto cleared = startCreation(cancelled);
    int calls = 0;
    failed->onReadyCallback = [&] { ++calls; };
    cleared->onReadyCallback = [&] { ++calls; };

    // Cancels while the creation is still loading, which returns the incubator to its null state.
    // The other one runs on and ends in an error, so both ways of not becoming ready share the one
    // counter.
    cleared->clear();
    m_incubation.finishAll();

    EXPECT_TRUE(failed->isError());
    EXPECT_TRUE(cleared->isNull());
    EXPECT_EQ(calls, 0);
}

} // namespace
