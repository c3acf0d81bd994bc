/*
 * Runs the bug report dialog from the game action that opens it to the message that sends it. Each
 * show method first closes, which resets the stored report, then stores its own details and
 * reopens the dialog. Sending picks the protocol call by classification, adds the stored details
 * and closes again. The permission flag, set by the server's message and cleared on a session
 * change, guards only the opening by game action.
 */
#include "gamewindow/dialogs/TBugReportDialogController.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "input/TGameActionReportMapBug.h"
#include "input/TGameActionReportTypo.h"
#include "input/TGameActionSetStatusLine.h"
#include "reporting/TBugReportProtocolMessageHandler.h"

#include <QColor>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace quarn::gamewindow {

namespace {
const QUrl bugReportDialogUrl(QStringLiteral("qrc:/qml/BugReportDialog.qml"));
enum EClassification { Map = 0, Typo = 1, Technical = 2, Other = 3 };
// The position in this list is the index exchanged with the dialog. The names, the preselection
// and the sent index all go through it, so they stay matched if the order changes.
const std::vector<int> classificationList { Map, Typo, Technical, Other };
} // namespace

TBugReportDialogController::TBugReportDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TBugReportDialogController::~TBugReportDialogController() = default;

void TBugReportDialogController::createQmlItem()
{
    createQmlItemFromUrl(bugReportDialogUrl);
}

void TBugReportDialogController::close()
{
    // The report is reset even if no dialog was open, which the show methods rely on to start from
    // an empty one.
    TDialogControllerBase::close();
    m_classification = Other;
    m_coordinate = worldmap::TWorldMapCoordinate();
    m_speakerName.clear();
    m_typoText.clear();
}

void TBugReportDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closed while the old session is still set, so a report begun in one session cannot be sent
    // in the next.
    close();
    m_connections.disconnectAll();
    m_gameSession = std::move(session);
    // Withdrawn until the new session's handler signals otherwise; without a session or handler
    // nothing is connected and it stays false.
    m_canReportBugs = false;
    const auto handler = m_gameSession ? m_gameSession->getGameProtocolMessageHandler() : nullptr;
    if (handler)
        m_connections.addConnection(
            connect(handler.get(), &game::TGameProtocolMessageHandler::canReportBugsSettingReceived, this,
                &TBugReportDialogController::onCanReportBugsSettingReceived));
}

int TBugReportDialogController::preselectedClassificationIndex() const
{
    const auto found = std::find(classificationList.begin(), classificationList.end(), m_classification);
    // The distance from the start is the index: Technical gives 2, and a value not in the list
    // gives -1.
    return found == classificationList.end() ? -1 : static_cast<int>(found - classificationList.begin());
}

QStringList TBugReportDialogController::classifications() const
{
    QStringList names;
    for (const int classification : classificationList) {
        switch (classification) {
        case Map:
            names.append(qtTrId("bugreport_type_map"));
            break;
        case Typo:
            names.append(qtTrId("bugreport_type_typo"));
            break;
        case Technical:
            names.append(qtTrId("bugreport_type_technical"));
            break;
        case Other:
            names.append(qtTrId("bugreport_type_other"));
            break;
        default:
            names.append(qtTrId("dummy_unknown"));
            break;
        }
    }
    return names;
}

void TBugReportDialogController::reopen()
{
    createQmlItem();
    show();
}

void TBugReportDialogController::showReportOtherDialog()
{
    close();
    reopen();
}

void TBugReportDialogController::showReportMapBugDialog(worldmap::TWorldMapCoordinate ReportedCoordinate)
{
    close();
    // Must follow the close, which would set the classification back to Other and clear the
    // coordinate.
    m_classification = Map;
    m_coordinate = ReportedCoordinate;
    reopen();
}

void TBugReportDialogController::showReportTypoDialog(QString SpeakerName, QString Text)
{
    close();
    m_classification = Typo;
    m_speakerName = SpeakerName;
    m_typoText = Text;
    reopen();
}

void TBugReportDialogController::closeDialog()
{
    close();
}
void TBugReportDialogController::requestClose()
{
    close();
}
void TBugReportDialogController::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    m_canReportBugs = CanReportBugs;
}

void TBugReportDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // A null action gets type 0, which falls outside 170 to 172 and is ignored like any foreign
    // action.
    const int type = pGameAction ? pGameAction->getType() : 0;
    if (type < 170 || type > 172)
        return;
    if (!m_canReportBugs) {
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId("bugreport_not_authorised"), QColor(240, 240, 240, 255)));
        return;
    }
    // Only 170 is told by its number. For the other two the class of the action decides, as it
    // carries the field or the texts to report; an action of neither class opens nothing.
    if (type == 170) {
        showReportOtherDialog();
    } else if (const auto* map = dynamic_cast<const input::TGameActionReportMapBug*>(pGameAction.get())) {
        showReportMapBugDialog(map->getCoordinate());
    } else if (const auto* typo = dynamic_cast<const input::TGameActionReportTypo*>(pGameAction.get())) {
        showReportTypoDialog(typo->getSpeakerName(), typo->getText());
    }
}

worldmap::TWorldMapCoordinate TBugReportDialogController::reportCoordinate() const
{
    // All zeros stands for no stored field. This happens when the dialog was opened for another
    // kind of report and the player then chose the map classification, so the player's own
    // position is reported instead.
    if (m_coordinate.x != 0 || m_coordinate.y != 0 || m_coordinate.z != 0)
        return m_coordinate;
    const auto creatures = m_gameSession ? m_gameSession->getCreatureStorage() : nullptr;
    const auto player = creatures ? creatures->getPlayerCreature() : nullptr;
    return player ? player->getPosition() : worldmap::TWorldMapCoordinate();
}

void TBugReportDialogController::requestSendBugReport(int ClassificationIndex, QString Comment)
{
    const auto handler = m_gameSession ? m_gameSession->getBugReportProtocolMessageHandler() : nullptr;
    if (handler) {
        const bool inList
            = ClassificationIndex >= 0 && static_cast<std::size_t>(ClassificationIndex) < classificationList.size();
        // The index comes from the dialog and is checked before it is used on the list: 1 gives
        // Typo, while -1 or 4 falls back to Other.
        switch (inList ? classificationList[static_cast<std::size_t>(ClassificationIndex)] : Other) {
        case Map:
            handler->reportMapBug(Comment, reportCoordinate());
            break;
        case Typo:
            handler->reportTypo(Comment, m_speakerName, m_typoText);
            break;
        case Technical:
            handler->reportTechnicalBug(Comment);
            break;
        case Other:
            handler->reportOtherBug(Comment);
            break;
        default:
            break;
        }
    }
    // Comes after the handler calls because it clears the speaker, text and coordinate they use.
    // It also runs without a handler, so the dialog closes even when nothing could be sent.
    close();
}

} // namespace quarn::gamewindow
