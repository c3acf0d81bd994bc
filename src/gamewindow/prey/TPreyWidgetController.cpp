/*
 * Shows the session's prey slots and hunting tasks as two lists of row objects for QML, and turns
 * clicks into actions that open the prey dialog. A session change drops the old rows, fetches the
 * new session's storages and builds one row object per slot. The two flags are not cached: their
 * getters ask the prey storage, whose signals are passed on as this controller's own. Height and
 * maximized state travel between the widget and the sidebar options, in both directions.
 */
#include "gamewindow/prey/TPreyWidgetController.h"

#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"

#include <QQuickItem>

#include <utility>

namespace quarn::gamewindow {

namespace {
// The prey dialog's tabs as the open action names them.
constexpr int32_t preyCreaturesPage = 0;
constexpr int32_t huntingTasksPage = 1;
} // namespace

const QUrl TPreyWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/preywidget.qml"));

TPreyWidgetController::TPreyWidgetController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
{
    // The item may be missing, so it is checked first. The pointer is wrapped as a plain QObject*,
    // the type under which the destructor later sets null.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TPreyWidgetController::~TPreyWidgetController()
{
    // The item's rows read the lists.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    clearLists();
}

void TPreyWidgetController::clearLists()
{
    // Each empty list is announced before its old rows go, so QML never reads a deleted row.
    const QList<QObject*> oldPrey = std::exchange(m_preyList, {});
    // The exchange has already emptied the member, so a binding that rereads preyList during this
    // signal gets the empty list while the old rows still exist.
    emit preyListChanged();
    qDeleteAll(oldPrey);
    const QList<QObject*> oldTasks = std::exchange(m_preyHuntingTaskList, {});
    emit preyHuntingTaskListChanged();
    qDeleteAll(oldTasks);
}

void TPreyWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Runs for a null session too: the lists are then left empty and announced as such, and with
    // both storages reset the two flags read false.
    clearLists();
    m_preyStorage.reset();
    m_huntingTaskStorage.reset();
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    m_preyStorage = gameSession()->getPreyStorage();
    m_huntingTaskStorage = gameSession()->getPreyHuntingTaskStorage();
    const auto clock = gameSession()->getClockService();
    if (m_preyStorage)
        for (const std::shared_ptr<prey::TPreyData>& data : m_preyStorage->getPreyData())
            m_preyList.append(new TPreyRenderInfo(data, clock));
    // Announced once after the whole list is filled, not per row, and also when the storage is
    // missing.
    emit preyListChanged();
    if (m_huntingTaskStorage)
        for (const std::shared_ptr<prey::TPreyHuntingTaskData>& data : m_huntingTaskStorage->getSlots())
            m_preyHuntingTaskList.append(new TSinglePreyHuntingTaskController(data, clock));
    emit preyHuntingTaskListChanged();
    if (m_preyStorage) {
        // Signals connected to signals: the storage's change goes straight out as this
        // controller's own, and QML then rereads the getter. The storage's "choose prey" is called
        // "lock prey" here.
        sessionConnections().addConnection(connect(m_preyStorage.get(), &prey::TPreyStorage::bonusRerollPossibleChanged,
            this, &TPreyWidgetController::bonusRerollPossibleChanged));
        sessionConnections().addConnection(connect(m_preyStorage.get(), &prey::TPreyStorage::choosePreyPossibleChanged,
            this, &TPreyWidgetController::lockPreyPossibleChanged));
    }
    // The connections above report later changes only, so the new session's starting values have
    // to be announced by hand.
    emit bonusRerollPossibleChanged();
    emit lockPreyPossibleChanged();
    if (sidebarOptions()) {
        sessionConnections().addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::preyWidgetOptionsChanged, this, &TPreyWidgetController::onWidgetOptionsChanged));
        // Applies the stored height and state at once, since the connection covers only changes
        // made from now on.
        onWidgetOptionsChanged();
    }
}

bool TPreyWidgetController::bonusRerollpossible() const
{
    return m_preyStorage && m_preyStorage->isBonusRerollPossible();
}

bool TPreyWidgetController::lockPreyPossible() const
{
    return m_preyStorage && m_preyStorage->isChoosePreyPossible();
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(preyCreaturesPage));
}

void TPreyWidgetController::requestOpenPreyHuntingTasksDialog()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(huntingTasksPage));
}

void TPreyWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // Works on a copy of the stored record: height and maximized state are replaced and the whole
    // record is written back.
    config::TSidebarWidgetBase record = sidebarOptions()->preyWidgetOptions();
    record.contentHeight = maximizedContentHeight();
    record.contentMaximized = isMaximized();
    sidebarOptions()->setPreyWidgetOptions(record);
}

void TPreyWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase stored = sidebarOptions()->preyWidgetOptions();
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
