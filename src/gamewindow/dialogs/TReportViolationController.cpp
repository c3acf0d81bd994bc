/*
 * Runs a report from the game action that starts it to the call that sends it. handleGameAction
 * picks the report kind and calls open, which fills the fields, builds the QML item and shows it.
 * The item reads those fields, picks a reason by its position in reasonsOf and ends with
 * submitReport or cancelReport. The kind chosen in open steers the rest: it selects the column of
 * the reason table and the ids that are sent. The time of the last report outlives the dialog and
 * holds back the next one until it is confirmed or old enough.
 */
#include "gamewindow/dialogs/TReportViolationController.h"

#include "chat/EChatmessageMode.h"
#include "chat/MessageColors.h"
#include "game/IGameSession.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionGetTextForReport.h"
#include "input/TGameActionReportHireling.h"
#include "input/TGameActionReportStatement.h"
#include "input/TGameActionReportText.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "shared/IClockService.h"

#include <QDebug>
#include <QUrl>

#include <array>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {
const QUrl reportViolationDialogUrl(QStringLiteral("qrc:/qml/ReportViolationDialog.qml"));
constexpr qint64 reportPauseSeconds = 600;
// Marks both a reason that a report kind doesn't offer and a kind that has no column. Real reasons
// start at 0, so 0 can't serve as the marker.
constexpr int none = -1;

// One rule a report can name: its caption, its examples for names and for statements or texts, and its
// protocol reason in the lists of names (also hirelings), statements, texts and bots.
struct TReasonRow {
    // The three texts are translation ids, not display texts; reasonsOf translates them on each
    // call, so the static table doesn't depend on a translator being loaded at startup.
    const char* caption;
    // Null exactly in the rows whose first value is none. A row that gains a name reason needs an
    // example too, because reasonsOf passes this pointer to qtTrId.
    const char* nameExample;
    const char* statementExample;
    // Indexed by columnOf, not by the report kind: Bot is kind 2 but column 3, and Text is kind 4
    // but column 2.
    std::array<int, 4> values;
};

// The order of the rows is the order in which the reasons are offered. Several rows may share a
// protocol value, as the first six do with 0 for names and 5 for statements, so a value doesn't
// identify a row and only the caption tells them apart.
const TReasonRow reasonRows[] = {
    { QT_TRID_NOOP("insulting_reason_caption"), QT_TRID_NOOP("insulting_name_example"),
        QT_TRID_NOOP("insulting_statement_example"), { 0, 5, 5, none } },
    { QT_TRID_NOOP("racist_reason_caption"), QT_TRID_NOOP("racist_name_example"),
        QT_TRID_NOOP("racist_statement_example"), { 0, 5, 5, none } },
    { QT_TRID_NOOP("sexually_related_reason_caption"), QT_TRID_NOOP("sexually_related_name_example"),
        QT_TRID_NOOP("sexually_related_statement_example"), { 0, 5, 5, none } },
    { QT_TRID_NOOP("drug_related_reason_caption"), QT_TRID_NOOP("drug_related_name_example"),
        QT_TRID_NOOP("drug_related_statement_example"), { 0, 5, 5, none } },
    { QT_TRID_NOOP("harassing_reason_caption"), QT_TRID_NOOP("harassing_name_example"),
        QT_TRID_NOOP("harassing_statement_example"), { 0, 5, 5, none } },
    { QT_TRID_NOOP("generally_objectionable_reason_caption"), QT_TRID_NOOP("generally_objectionable_name_example"),
        QT_TRID_NOOP("generally_objectionable_statement_example"), { 0, 5, 5, none } },
    { QT_TRID_NOOP("duplicated_statement_reason_caption"), nullptr,
        QT_TRID_NOOP("duplicated_statement_statement_example"), { none, 6, none, none } },
    { QT_TRID_NOOP("badly_formatted_nonsensical_reason_caption"), nullptr,
        QT_TRID_NOOP("badly_formatted_nonsensical_statement_example"), { none, 6, none, none } },
    { QT_TRID_NOOP("advertising_brand_reason_caption"), QT_TRID_NOOP("advertising_brand_name_example"),
        QT_TRID_NOOP("advertising_brand_statement_example"), { 2, 7, 7, none } },
    { QT_TRID_NOOP("advertising_rl_reason_caption"), QT_TRID_NOOP("advertising_rl_name_example"),
        QT_TRID_NOOP("advertising_rl_statement_example"), { 2, 7, 7, none } },
    { QT_TRID_NOOP("advertising_money_reason_caption"), QT_TRID_NOOP("advertising_money_name_example"),
        QT_TRID_NOOP("advertising_money_statement_example"), { 2, 7, 7, none } },
    { QT_TRID_NOOP("religious_political_reason_caption"), QT_TRID_NOOP("religious_political_name_example"),
        QT_TRID_NOOP("religious_political_statement_example"), { 3, 8, 8, none } },
    { QT_TRID_NOOP("off_topic_reason_caption"), nullptr, QT_TRID_NOOP("off_topic_statement_example"),
        { none, 8, none, none } },
    { QT_TRID_NOOP("violating_language_restriction_reason_caption"), nullptr,
        QT_TRID_NOOP("violating_language_restriction_statement_example"), { none, 9, none, none } },
    { QT_TRID_NOOP("disclosing_personal_data_reason_caption"), nullptr,
        QT_TRID_NOOP("disclosing_personal_data_statement_example"), { none, 10, 10, none } },
    { QT_TRID_NOOP("supporting_rule_violation_reason_caption"), QT_TRID_NOOP("supporting_rule_violation_name_example"),
        QT_TRID_NOOP("supporting_rule_violation_statement_example"), { 4, 11, 11, none } },
    { QT_TRID_NOOP("bug_abuse_reason_caption"), nullptr, QT_TRID_NOOP("bug_abuse_statement_example"),
        { none, 12, 12, none } },
    { QT_TRID_NOOP("using_unofficial_software_to_play_reason_caption"), nullptr,
        QT_TRID_NOOP("using_unofficial_software_to_play_statement_example"), { none, 13, 13, 13 } },
    { QT_TRID_NOOP("pretending_to_be_brakkon_reason_caption"), nullptr,
        QT_TRID_NOOP("pretending_to_be_brakkon_statement_example"), { none, 14, 14, none } },
    { QT_TRID_NOOP("wrong_information_about_brakkon_reason_caption"), nullptr,
        QT_TRID_NOOP("wrong_information_about_brakkon_statement_example"), { none, 15, 15, none } },
    { QT_TRID_NOOP("boycott_brakkon_reason_caption"), nullptr, QT_TRID_NOOP("boycott_brakkon_statement_example"),
        { none, 15, 15, none } },
    { QT_TRID_NOOP("false_information_to_brakkon_reason_caption"), nullptr,
        QT_TRID_NOOP("false_information_to_brakkon_statement_example"), { none, 16, none, none } },
    { QT_TRID_NOOP("account_theft_reason_caption"), nullptr, QT_TRID_NOOP("account_theft_statement_example"),
        { none, 18, 18, none } },
    { QT_TRID_NOOP("attacking_brakkon_reason_caption"), nullptr, QT_TRID_NOOP("attacking_brakkon_statement_example"),
        { none, 19, 19, none } },
    { QT_TRID_NOOP("applicable_law_reason_caption"), nullptr, QT_TRID_NOOP("applicable_law_statement_example"),
        { none, 20, 20, none } },
    { QT_TRID_NOOP("quarn_service_agreement_reason_caption"), nullptr,
        QT_TRID_NOOP("quarn_service_agreement_statement_example"), { none, 20, 20, none } },
    { QT_TRID_NOOP("right_third_party_reason_caption"), nullptr, QT_TRID_NOOP("right_third_party_statement_example"),
        { none, 20, 20, none } },
};

// The column of the reason table a report kind reads.
int columnOf(int kind)
{
    // Names and hirelings share a column, so both offer the same reasons, values and examples.
    switch (kind) {
    case TReportViolationController::Name:
    case TReportViolationController::Hireling:
        return 0;
    case TReportViolationController::Statement:
        return 1;
    case TReportViolationController::Text:
        return 2;
    case TReportViolationController::Bot:
        return 3;
    default:
        return none;
    }
}
} // namespace

TReportViolationController::TReportViolationController(
    std::shared_ptr<::shared::IClockService> clock, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clock(std::move(clock))
{
}

TReportViolationController::~TReportViolationController() = default;

void TReportViolationController::createQmlItem()
{
    createQmlItemFromUrl(reportViolationDialogUrl);
}

// Builds the list anew from the table, keeping the rows that have a value in the kind's column.
// ruleViolationReasons and selectReportReason both rely on it, so a position in the captions shown
// is also a position in this list.
std::vector<TReportViolationController::TRuleViolationReason> TReportViolationController::reasonsOf(int kind)
{
    std::vector<TRuleViolationReason> reasons;
    const int column = columnOf(kind);
    // This return also protects the array access below, where none would be index -1.
    if (column == none)
        return reasons;
    for (const TReasonRow& row : reasonRows) {
        if (row.values[column] == none)
            continue;
        // Bots have one reason, value 13, and its statement example is replaced by a text of its
        // own. Column 0 covers names and hirelings; statements and texts share the remaining
        // example.
        const char* example = kind == Bot ? QT_TRID_NOOP("using_unofficial_software_to_play_bot_example")
            : column == 0                 ? row.nameExample
                                          : row.statementExample;
        reasons.push_back({ qtTrId(row.caption), qtTrId(example), row.values[column] });
    }
    return reasons;
}

// Gives the QML item a fixed word for the kind, so the item doesn't depend on the enum's numbers.
// These words are part of the contract with the QML code and must change together with it.
QString TReportViolationController::dialogType() const
{
    switch (m_kind) {
    case Name:
        return QStringLiteral("name");
    case Statement:
        return QStringLiteral("statement");
    case Bot:
        return QStringLiteral("bot");
    case Hireling:
        return QStringLiteral("hireling");
    case Text:
        return QStringLiteral("text");
    default:
        return QString();
    }
}

// Captions in the order of reasonsOf; the QML item hands a position in this list back to
// selectReportReason.
QStringList TReportViolationController::ruleViolationReasons() const
{
    QStringList captions;
    for (const TRuleViolationReason& reason : reasonsOf(m_kind))
        captions.append(reason.caption);
    return captions;
}

void TReportViolationController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // An open report holds ids taken under the old session, so it is dropped before the new
    // session takes over.
    close();
    // The old handler's connection goes before the session is replaced, so a late confirmation
    // from it can't clear the wait for a newer report.
    m_connections.disconnectAll();
    m_gameSession = std::move(session);
    // With no session, or a session without this handler, nothing is connected; submitReport then
    // closes the dialog without sending.
    const auto handler = m_gameSession ? m_gameSession->getRuleViolationProtocolMessageHandler() : nullptr;
    if (handler)
        m_connections.addConnection(
            connect(handler.get(), &reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed, this,
                &TReportViolationController::onRuleViolationReportConfirmedByServer));
}

void TReportViolationController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Name and bot reports arrive as the same action class, so the type number is needed to tell
    // them apart; the other actions are recognised by class alone.
    const int type = pGameAction->getType();
    if (const auto* statement = dynamic_cast<const input::TGameActionReportStatement*>(pGameAction.get())) {
        // Each branch passes 0 for the ids that its kind doesn't use, so none is left over from an
        // earlier report.
        open(Statement, statement->getName(), statement->getStatement(), statement->getStatementId(), 0, 0);
    } else if (const auto* text = dynamic_cast<const input::TGameActionReportText*>(pGameAction.get())) {
        open(Text, text->getName(), text->getText(), 0, 0, text->getTextId());
    } else if (const auto* hireling = dynamic_cast<const input::TGameActionReportHireling*>(pGameAction.get())) {
        open(Hireling, hireling->getName(), QString(), 0, hireling->getHirelingId(), 0);
    } else if (const auto* character = dynamic_cast<const input::TGameActionReportCharacter*>(pGameAction.get());
               character && (type == 149 || type == 150)) {
        // Type 149 reports the name and 150 a bot. A character action of another type fails the
        // condition above and falls through to the next test.
        open(type == 149 ? Name : Bot, character->getName(), QString(), 0, 0, 0);
    } else if (const auto* request = dynamic_cast<const input::TGameActionGetTextForReport*>(pGameAction.get())) {
        // This action opens no dialog: it only asks the session's handler for the text. Without a
        // handler the request is dropped.
        if (const auto handler = m_gameSession ? m_gameSession->getRuleViolationProtocolMessageHandler() : nullptr)
            handler->requestTextForReport(*request);
    }
}

// Starts a new report, or refuses it with a message while the last one is unconfirmed and recent.
void TReportViolationController::open(
    int kind, const QString& name, const QString& statement, uint32_t statementId, uint32_t hirelingId, uint32_t textId)
{
    const QDateTime now = m_clock->currentDateTime();
    // An invalid time means that no report is waiting. After a report sent at 12:00:00, an attempt
    // at 12:09:59 is 599 seconds later and refused, while one at 12:10:00 is 600 seconds later and
    // goes ahead.
    if (m_lastUnconfirmedReport.isValid() && m_lastUnconfirmedReport.secsTo(now) < reportPauseSeconds) {
        const QColor colour = chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS);
        // The same text is published twice, as two actions that differ only in their type.
        for (const int type : { 157, 158 })
            emit publishGameAction(
                std::make_shared<input::TGameActionAddTextMessage>(type, qtTrId("new_report_too_soon_error"), colour));
        // Returning before close leaves a dialog that is already open, and its fields, as they
        // were.
        return;
    }
    close();
    // The fields must be set before createQmlItem: the kind, name, statement and reason list are
    // CONSTANT properties without a change signal, so an item that read them earlier would keep
    // old values.
    m_kind = kind;
    m_characterName = name;
    m_statement = statement;
    m_statementId = statementId;
    m_hirelingId = hirelingId;
    m_textId = textId;
    // Puts the value back to -1, so a reason chosen in an earlier report, perhaps of another kind,
    // can't be sent with this one.
    m_reason = TRuleViolationReason();
    createQmlItem();
    show();
}

// The index counts the reasons offered for the current kind, not the rows of the table. For a name
// report, index 6 is advertising_brand with value 2, although that row has index 8 in the table,
// because the two rows before it offer no name reason.
void TReportViolationController::selectReportReason(int ModelIndex)
{
    const std::vector<TRuleViolationReason> reasons = reasonsOf(m_kind);
    // The sign is tested first, since a negative index cast to size_t would become a huge number.
    if (ModelIndex < 0 || static_cast<std::size_t>(ModelIndex) >= reasons.size())
        return;
    m_reason = reasons[static_cast<std::size_t>(ModelIndex)];
    // The description and name properties both notify through this one signal, so it follows the
    // assignment they read.
    emit selectedReportReasonChanged();
}

// Sends the report and starts the wait. The dialog closes after sending and also when there is no
// handler to send to; it stays open only when no reason is chosen.
void TReportViolationController::submitReport(QString Comment, QString Translation)
{
    const auto handler = m_gameSession ? m_gameSession->getRuleViolationProtocolMessageHandler() : nullptr;
    if (!handler) {
        // Nothing was sent, so the wait isn't started and a new report can be opened at once.
        close();
        return;
    }
    // A call from QML must not throw: a report without a reason is refused here and the dialog stays.
    if (m_reason.value < 0) {
        qWarning() << "Rule violation report: no reason chosen, nothing sent";
        return;
    }
    // Fields that don't belong to the kind go out empty or as 0: a bot report has no translation,
    // and at most one of the three ids is passed on. A name or bot report carries none of them.
    handler->reportRuleViolation(m_kind, m_reason.value, m_characterName, Comment,
        m_kind == Bot ? QString() : Translation, m_kind == Statement ? m_statementId : 0,
        m_kind == Hireling ? m_hirelingId : 0, m_kind == Text ? m_textId : 0);
    // The wait counts from sending, not from opening, so a cancelled report doesn't start it.
    m_lastUnconfirmedReport = m_clock->currentDateTime();
    close();
}

void TReportViolationController::cancelReport()
{
    close();
}

void TReportViolationController::onRuleViolationReportConfirmedByServer()
{
    // An invalid time ends the wait, so the next report opens without the 600 second check.
    m_lastUnconfirmedReport = QDateTime();
}

} // namespace quarn::gamewindow
