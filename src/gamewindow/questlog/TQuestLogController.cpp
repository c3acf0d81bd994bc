/*
 * Runs the quest log dialog between the session's quest log storage, the server and QML. Opening
 * it clears the stored lines and requests the log; the storage's signals then bring the answer,
 * which is sorted and wrapped in objects for QML. Picking a line requests its parts in the same
 * way. Tracking is changed only by publishing an action, while the tracking getters read the
 * storage, so the display follows what the storage holds and not the click. Without a session or
 * storage the getters answer false and the slots return early.
 */
#include "gamewindow/questlog/TQuestLogController.h"

#include "config/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"
#include "input/TGameActionChangeTrackedQuestflags.h"
#include "input/TGameActionToggleWidget.h"
#include "questlog/TQmlQuestLine.h"
#include "questlog/TQmlQuestLinePart.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

namespace {

const QUrl questLogDialogUrl(QStringLiteral("qrc:/qml/QuestlogDialog.qml"));
constexpr int32_t openQuestLogActionType = 147;
constexpr int32_t addTrackingMode = 0;
constexpr int32_t removeTrackingMode = 1;

// Takes a vector of any type with a name member. Entries with equal names come out in no fixed
// order, since std::sort is not stable.
template <typename T> void sortByName(std::vector<T>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const T& left, const T& right) { return left.name < right.name; });
}

} // namespace

TQuestLogController::TQuestLogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TQuestLogController::~TQuestLogController()
{
    clearObjects(m_questLines);
    clearObjects(m_selectedQuestLineParts);
}

// Empties the list before deleting its objects, so the member never holds a deleted pointer. It
// announces nothing; a caller that goes on living has to emit the list's change signal itself.
void TQuestLogController::clearObjects(QList<QObject*>& objects)
{
    const QList<QObject*> old = std::exchange(objects, {});
    qDeleteAll(old);
}

void TQuestLogController::createQmlItem()
{
    createQmlItemFromUrl(questLogDialogUrl);
}

void TQuestLogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    close();
    // The old session's signals are cut before the session is replaced, so none of them can reach
    // slots that already read the new one. A null session leaves the dialog closed and
    // unconnected.
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto storage = m_session->getQuestLogStorage()) {
        m_connections.addConnection(connect(storage.get(), &questlog::TQuestLogStorage::questLinesChanged, this,
            &TQuestLogController::onQuestLinesChanged));
        m_connections.addConnection(connect(storage.get(), &questlog::TQuestLogStorage::questLinePartsChanged, this,
            &TQuestLogController::onQuestLinePartsChanged));
        // Tracked flags feed both canTrackAdditionalQuestflags and isTracked, so the storage's
        // signal is passed on directly and QML rereads the two.
        m_connections.addConnection(connect(storage.get(), &questlog::TQuestLogStorage::trackedQuestFlagsChanged, this,
            &TQuestLogController::trackingChanged));
    }
    if (const auto manager = m_session->getCharacterConfigurationManager())
        m_connections.addConnection(
            connect(manager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TQuestLogController::onCharacterConfigurationLoaded));
}

bool TQuestLogController::canTrackAdditionalQuestflags() const
{
    const auto storage = m_session ? m_session->getQuestLogStorage() : nullptr;
    return storage && storage->canTrackAdditionalQuestFlags();
}

bool TQuestLogController::isTracked() const
{
    const auto storage = m_session ? m_session->getQuestLogStorage() : nullptr;
    if (!storage)
        return false;
    // The selection is kept as an int, while flag ids have 16 bits, so it is narrowed before the
    // comparison.
    const auto selected = static_cast<uint16_t>(m_selectedQuestFlagId);
    const auto tracked = storage->getTrackedQuestFlags();
    return std::any_of(tracked.begin(), tracked.end(),
        [selected](const questlog::TTrackedQuestFlag& flag) { return flag.questFlagId == selected; });
}

void TQuestLogController::showDialog()
{
    createQmlItem();
    show();
    if (!m_session)
        return;
    // Clearing comes before the request: the lines dropped are those of the last opening, never
    // the ones this request brings.
    if (const auto storage = m_session->getQuestLogStorage())
        storage->clearQuestLines();
    if (const auto handler = m_session->getQuestLogProtocolMessageHandler())
        handler->requestQuestLog();
}

void TQuestLogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == openQuestLogActionType)
        showDialog();
}

void TQuestLogController::onQuestLinesChanged()
{
    const auto storage = m_session ? m_session->getQuestLogStorage() : nullptr;
    if (!storage)
        return;
    clearObjects(m_questLines);
    // A copy, so sorting by name leaves the storage's own order alone.
    std::vector<questlog::TQuestLine> lines = storage->getQuestLines();
    sortByName(lines);
    for (const questlog::TQuestLine& line : lines)
        m_questLines.append(new questlog::TQmlQuestLine(line.questLineId, line.name, line.completed));
    emit questLinesChanged();
}

void TQuestLogController::onQuestLinePartsChanged(questlog::TQuestLine UpdatedQuestLine)
{
    if (static_cast<int>(UpdatedQuestLine.questLineId) != m_requestedQuestLineId)
        return;
    clearObjects(m_selectedQuestLineParts);
    // The quest line came by value, so its parts can be sorted in place without touching the
    // sender's data.
    sortByName(UpdatedQuestLine.parts);
    for (const questlog::TQuestLinePart& part : UpdatedQuestLine.parts)
        m_selectedQuestLineParts.append(new questlog::TQmlQuestLinePart(part.questFlagId, part.name, part.description));
    emit selectedQuestLinePartsChanged();
}

void TQuestLogController::onTrackedQuestFlagsChanged()
{
    emit trackingChanged();
}

// Sends the locally stored tracked flags to the server once the character's configuration is
// loaded: stored flags 12 and 40 go out as one action with both ids in adding mode.
void TQuestLogController::onCharacterConfigurationLoaded()
{
    const auto storage = m_session ? m_session->getQuestLogStorage() : nullptr;
    if (!storage)
        return;
    std::vector<uint16_t> ids;
    for (const questlog::TTrackedQuestFlag& flag : storage->getTrackedQuestFlags())
        ids.push_back(flag.questFlagId);
    // Nothing stored here (a first login on this computer, or nothing tracked) says nothing about the server's list:
    // an empty set would make the server forget what it tracks for the character.
    if (ids.empty())
        return;
    emit publishGameAction(std::make_shared<input::TGameActionChangeTrackedQuestflags>(ids, addTrackingMode));
}

void TQuestLogController::closeButtonPressed()
{
    close();
}

void TQuestLogController::questLineDetailsRequest(int QuestLineID)
{
    // The parts of the previous line go at once, so they are not shown under the new line while
    // its answer is on the way.
    if (!m_selectedQuestLineParts.isEmpty()) {
        clearObjects(m_selectedQuestLineParts);
        emit selectedQuestLinePartsChanged();
    }
    const auto handler = m_session ? m_session->getQuestLogProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    protobuf::protocol::GameclientMessageGetQuestLine request;
    request.set_quest_line_id(static_cast<uint32_t>(QuestLineID));
    // Noted before the request is sent, so that an answer passes the id check in
    // onQuestLinePartsChanged however soon it arrives.
    m_requestedQuestLineId = QuestLineID;
    emit handler->sendGetQuestLine(request);
}

// Publishes the selected flag's id with mode 0 to track it or 1 to stop. isTracked does not change
// here; it follows when the storage's tracked flags do.
void TQuestLogController::setTrackingOfQuestflag(bool IsTracked)
{
    emit publishGameAction(std::make_shared<input::TGameActionChangeTrackedQuestflags>(
        std::vector<uint16_t> { static_cast<uint16_t>(m_selectedQuestFlagId) }, IsTracked ? addTrackingMode : removeTrackingMode));
}

void TQuestLogController::selectedQuestflag(int QuestflagID)
{
    if (QuestflagID == m_selectedQuestFlagId)
        return;
    m_selectedQuestFlagId = QuestflagID;
    // isTracked depends on the selected flag as well as on the storage, so a new selection has to
    // announce it too.
    emit trackingChanged();
}

void TQuestLogController::questTrackerButtonPressed()
{
    emit publishGameAction(input::makeToggleWidgetGameAction(config::EWidgetType::QUEST_TRACKER));
}

} // namespace quarn::gamewindow
