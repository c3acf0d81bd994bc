/*
 * Feeds one popup from two sides: the interface's help spots call the callbacks stored in the
 * shared registry, and world-map objects arrive as game actions looked up in a translated table.
 * Both ends meet in m_controller, which holds the text and the rectangle being explained. Whether
 * the mode is on is kept in the registry rather than here, so enabling and disabling test that
 * flag first and a repeated call does nothing. The popup item and the application-wide event
 * filter are set up on enabling and given up on disabling.
 */
#include "gamewindow/dialogframework/TLenshelpManager.h"

#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "input/TGameActionShowLenshelp.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/TLenshelpRegistry.h"
#include "qmlcomponents/TNotMouseMoveEventFilter.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QtDebug>

#include <map>

namespace quarn::gamewindow {

using qmlcomponents::createQmlComponentItem;
using qmlcomponents::lenshelpRegistry;
using qmlcomponents::TLenshelpRegistry;
using qmlcomponents::TNotMouseMoveEventFilter;

namespace {

constexpr int32_t lenshelpEnableAction = 194;
constexpr int32_t lenshelpShowAction = 195;
constexpr int32_t lenshelpHideAction = 196;

// The ids are plain literals so that the table can be constexpr; QT_TRID_NOOP only marks them for
// translation, and the lookup happens later through qtTrId.
struct TWorldMapLenshelpRow {
    int id;
    const char* titleId;
    const char* textId;
};

// Creatures, players and containers, then the lens-help ids that object types carry.
constexpr TWorldMapLenshelpRow worldMapLenshelpRows[] = {
    { 1000, QT_TRID_NOOP("lenshelp_creatures_title"), QT_TRID_NOOP("lenshelp_creatures_text") },
    { 1001, QT_TRID_NOOP("lenshelp_player_title"), QT_TRID_NOOP("lenshelp_player_text") },
    { 1002, QT_TRID_NOOP("lenshelp_container_title"), QT_TRID_NOOP("lenshelp_container_text") },
    { 1100, QT_TRID_NOOP("lenshelp_ladder_title"), QT_TRID_NOOP("lenshelp_ladder_text") },
    { 1101, QT_TRID_NOOP("lenshelp_sewergrate_title"), QT_TRID_NOOP("lenshelp_sewergrate_text") },
    { 1102, QT_TRID_NOOP("lenshelp_dungeonfloor_title"), QT_TRID_NOOP("lenshelp_dungeonfloor_text") },
    { 1103, QT_TRID_NOOP("lenshelp_lever_title"), QT_TRID_NOOP("lenshelp_lever_text") },
    { 1104, QT_TRID_NOOP("lenshelp_door_title"), QT_TRID_NOOP("lenshelp_door_text") },
    { 1105, QT_TRID_NOOP("lenshelp_nameddoor_title"), QT_TRID_NOOP("lenshelp_nameddoor_text") },
    { 1106, QT_TRID_NOOP("lenshelp_stairs_title"), QT_TRID_NOOP("lenshelp_stairs_text") },
    { 1107, QT_TRID_NOOP("lenshelp_mailbox_title"), QT_TRID_NOOP("lenshelp_mailbox_text") },
    { 1108, QT_TRID_NOOP("lenshelp_depotbox_title"), QT_TRID_NOOP("lenshelp_depotbox_text") },
    { 1109, QT_TRID_NOOP("lenshelp_dustbin_title"), QT_TRID_NOOP("lenshelp_dustbin_text") },
    { 1110, QT_TRID_NOOP("lenshelp_stonepile_title"), QT_TRID_NOOP("lenshelp_stonepile_text") },
    { 1111, QT_TRID_NOOP("lenshelp_sign_title"), QT_TRID_NOOP("lenshelp_sign_text") },
    { 1112, QT_TRID_NOOP("lenshelp_book_title"), QT_TRID_NOOP("lenshelp_book_text") },
};

struct TWorldMapLenshelpEntry {
    QString title;
    QString text;
};

// Translated once, on first use.
const std::map<int, TWorldMapLenshelpEntry>& worldMapLenshelpTable()
{
    // The static is filled by the first call and kept for the whole run, so the translator has to
    // be installed before then; a later change of language does not reach these texts.
    static const std::map<int, TWorldMapLenshelpEntry> table = [] {
        std::map<int, TWorldMapLenshelpEntry> entries;
        for (const TWorldMapLenshelpRow& row : worldMapLenshelpRows)
            entries.emplace(row.id, TWorldMapLenshelpEntry { qtTrId(row.titleId), qtTrId(row.textId) });
        return entries;
    }();
    return table;
}

void setCursorLenshelpState(bool active)
{
    // The shared pointer is empty while no cursor controller exists, and then there is no cursor
    // to change. setLensHelpActive only stores the flag, hence the explicit update.
    if (const auto& cursor = TMouseCursorController::instance()) {
        cursor->setLensHelpActive(active);
        cursor->updateCursor();
    }
}

} // namespace

const QUrl TLenshelpManager::panelUrl(QStringLiteral("qrc:/qmlcomponents/LenshelpTemplate.qml"));

TLenshelpManager::TLenshelpManager(QQmlEngine* engine, QQuickItem* panelParent)
    : m_pEventFilter(new TNotMouseMoveEventFilter(this))
    , m_controller(engine, panelParent)
{
    // The callbacks capture this, so they must not stay in the registry longer than the manager
    // lives; the destructor replaces them with empty ones.
    lenshelpRegistry().setHelpPanel(
        [this](const QString& caption, const QString& content, const QRectF& sceneRect) {
            m_controller.show(caption, content, sceneRect);
        },
        [this] { m_controller.hide(); });
}

TLenshelpManager::~TLenshelpManager()
{
    // The callbacks go first, so that the registry can no longer reach m_controller while it is
    // being taken down. disableLenshelp then takes the filter off the application if the mode is
    // still on.
    lenshelpRegistry().setHelpPanel({}, {});
    disableLenshelp();
}

const TLenshelpController& TLenshelpManager::getController() const
{
    return m_controller;
}

void TLenshelpManager::enableLenshelp()
{
    TLenshelpRegistry& registry = lenshelpRegistry();
    // Without this return a second call would connect the filter's signal twice.
    if (registry.isLenshelpEnabled())
        return;
    setCursorLenshelpState(true);
    // The popup exists only while the mode is on: it is built here and dropped in disableLenshelp.
    if (!m_controller.getPopupItem()) {
        QQuickItem* panel
            = createQmlComponentItem(panelUrl, m_controller.getEngine(), m_controller.getParentItem(), &m_controller);
        m_controller.setPopupItem(panel);
        panel->setProperty("controller", QVariant::fromValue<QObject*>(&m_controller));
    }
    // Set only once the panel exists: if creating it throws, the registry still reads as off and a
    // later call can try again.
    registry.setLenshelpEnabled(true);
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
    connect(m_pEventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
        &TLenshelpManager::disableLenshelp);
}

void TLenshelpManager::disableLenshelp()
{
    TLenshelpRegistry& registry = lenshelpRegistry();
    if (!registry.isLenshelpEnabled())
        return;
    setCursorLenshelpState(false);
    m_controller.hide();
    if (QQuickItem* panel = m_controller.getPopupItem()) {
        // Deletion waits for the event loop, because this slot can run while the event filter is
        // still handling the event that ended the mode.
        panel->deleteLater();
        m_controller.setPopupItem(nullptr);
    }
    registry.setLenshelpEnabled(false);
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    // Undoes the connection made on enabling; otherwise each round of on and off would add one
    // more.
    disconnect(m_pEventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
        &TLenshelpManager::disableLenshelp);
}

void TLenshelpManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case lenshelpEnableAction:
        enableLenshelp();
        break;
    case lenshelpShowAction:
        showWorldMapEntry(pGameAction);
        break;
    case lenshelpHideAction:
        m_controller.hide();
        break;
    default:
        break;
    }
}

void TLenshelpManager::showWorldMapEntry(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    // The cast gives null when the action is of another class, whatever its type number says. Id 0
    // leaves quietly, before the lookup that would log a warning.
    const auto action = std::dynamic_pointer_cast<input::TGameActionShowLenshelp>(pGameAction);
    if (!action || action->getLenshelpId() == 0)
        return;
    const auto& table = worldMapLenshelpTable();
    const auto entry = table.find(action->getLenshelpId());
    // An object type may carry an id this client has no text for: nothing to explain.
    if (entry == table.end()) {
        qWarning() << "No lens help for id" << action->getLenshelpId();
        return;
    }
    // A repeated request with the same title, text and rectangle ends here. A second door with the
    // same id 1104 but another rectangle differs in the third test and goes on to show.
    if (m_controller.getCaption() == entry->second.title && m_controller.getContent() == entry->second.text
        && m_controller.getTriggerRect() == action->getRectangle())
        return;
    m_controller.show(entry->second.title, entry->second.text, action->getRectangle());
}

} // namespace quarn::gamewindow
