#include "TDialogWindowTest.h"

#include "ShownToolTip.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "support/EventLoopWait.h"

#include "../gamewindow/DialogTestSupport.h"

#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "QuarnBuildPaths.h"

#include <memory>

namespace quarn::gamewindowuitest {

TDialogWindowTest::TDialogWindowTest(const QSize& windowSize)
    : m_windowSize(windowSize)
{
}

void TDialogWindowTest::SetUp()
{
    client::registerQmlComponentTypes();
    window.resize(m_windowSize);
    window.setColor(QColor("#041020"));
    window.show();
    // A loaded machine's X server can take far longer than Qt's default five seconds to map a window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    // Keys reach the window only while it is the active one.
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
    gamewindow::TDialogStackController::instance() = std::make_shared<gamewindow::TDialogStackController>(nullptr);
}

void TDialogWindowTest::TearDown()
{
    gamewindow::TDialogStackController::instance().reset();
    QCoreApplication::removeTranslator(&english);
    // The engine outlives the collected list.
    QObject::disconnect(&engine, &QQmlEngine::warnings, nullptr, nullptr);
}

QQuickItem* TDialogWindowTest::find(QQuickItem* root, const QString& name)
{
    return root ? dialogtest::findItems(root, name).value(0) : nullptr;
}

QRect TDialogWindowTest::sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

void TDialogWindowTest::click(const QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

QImage TDialogWindowTest::grab(const QString& fileName)
{
    QTest::qWait(200);
    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(fileName));
    return picture;
}

void TDialogWindowTest::collectQmlWarnings()
{
    QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            qmlWarnings << error.toString();
    });
}

bool TDialogWindowTest::waitUntilPlaced(const QQuickItem* item)
{
    QRect placed;
    return item && testsupport::waitUntil([&] {
        // Looked at once per layout of the window: a column or a view places the items made in it when the window
        // polishes them, at its next frame, and until then a new item lies at its parent's corner. Looked at twice
        // between two frames, such an item would seem to rest there.
        waitForLayout();
        const QRect now = sceneRect(item);
        const bool still = now == placed;
        placed = now;
        return still && item->isVisible() && QRect(QPoint(0, 0), window.size()).contains(now);
    });
}

void TDialogWindowTest::waitForLayout()
{
    // A frame drawn after the call may have been laid out before it; its synchronisation cannot.
    QSignalSpy frame(&window, &QQuickWindow::beforeSynchronizing);
    window.update();
    ASSERT_TRUE(testsupport::waitUntil([&] { return frame.count() > 0; }));
}

void TDialogWindowTest::installEnglishTexts()
{
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
}

bool TDialogWindowTest::closeBy(QQuickItem* dialog, const QString& buttonName)
{
    QQuickItem* button = find(dialog, buttonName);
    if (!waitUntilPlaced(button) || !testsupport::waitUntil([&] { return button->isEnabled(); }))
        return false;
    click(button);
    return testsupport::waitUntil([] { return gamewindow::TDialogStackController::instance()->isEmpty(); });
}

QQuickItem* TDialogWindowTest::laidOutTab(QQuickItem* tabBar, int index)
{
    QQuickItem* tab = nullptr;
    if (!tabBar || !QMetaObject::invokeMethod(tabBar, "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, index))
        || !tab)
        return nullptr;
    return waitUntilPlaced(tab) ? tab : nullptr;
}

QString TDialogWindowTest::shownTooltip() const
{
    const QString shared = shownToolTipText(window);
    if (!shared.isEmpty())
        return shared;
    for (QQuickItem* child : window.contentItem()->childItems())
        if (child->z() >= 9999 && child->isVisible())
            return child->property("text").toString();
    return QString();
}

QString TDialogWindowTest::hoverForToolTip(const QQuickItem* item)
{
    QCursor::setPos(window.mapToGlobal(QPoint(window.width() - 10, window.height() - 10)));
    QTest::qWait(100);
    const QPoint centre = sceneRect(item).center();
    QCursor::setPos(window.mapToGlobal(centre + QPoint(1, 1)));
    QTest::qWait(50);
    QCursor::setPos(window.mapToGlobal(centre));
    QString text;
    return QTest::qWaitFor([&] { return !(text = shownTooltip()).isEmpty(); }, 3000) ? text : QString();
}

} // namespace quarn::gamewindowuitest
