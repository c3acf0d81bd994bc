/*
 * Runs the forge dialog with its four tab pages, a result dialog and a message dialog. Incoming
 * game actions are told apart by type number in handleGameAction and open, close or feed these
 * dialogs, while actions from the pages leave through this controller's own publishGameAction.
 * m_dialogTab holds the active tab and changes only in switchToTab, which close() uses to leave
 * the current page. A new session closes everything before it is handed on.
 */
#include "gamewindow/exaltation/TExaltationForgeDialogController.h"

#include "config/TClientOptions.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "gamewindow/exaltation/TExaltationForgeConversionPageController.h"
#include "gamewindow/exaltation/TExaltationForgeFusionPageController.h"
#include "gamewindow/exaltation/TExaltationForgeHistoryPageController.h"
#include "gamewindow/exaltation/TExaltationForgeTransferPageController.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionShowMessageDialog.h"
#include "protobuf/protocol_enums.pb.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {

const QUrl forgeDialogUrl(QStringLiteral("qrc:/qml/ExaltationForgeDialog.qml"));
// Type numbers handleGameAction reacts to, except closedByPlayerActionType, which is only sent out
// by requestClose().
constexpr int32_t openReadOnlyActionType = 289;
constexpr int32_t closeActionType = 290;
constexpr int32_t openForUseActionType = 291;
constexpr int32_t closedByPlayerActionType = 292;
constexpr int32_t showResultActionType = 298;
constexpr int32_t showMessageActionType = 299;

// The balances a read-only look at the forge shows, in the order they are asked for.
constexpr protobuf::protocol::EResource readOnlyBalances[] = { protobuf::protocol::RESOURCE_BANK_GOLD_BALANCE,
    protobuf::protocol::RESOURCE_INVENTORY_GOLD_BALANCE, protobuf::protocol::RESOURCE_EXALTED_DUST,
    protobuf::protocol::RESOURCE_EXALTED_SLIVERS, protobuf::protocol::RESOURCE_EXALTED_CORES };

} // namespace

TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_options(options)
    , m_fusionPage(std::make_unique<TExaltationForgeFusionPageController>(options))
    , m_transferPage(std::make_unique<TExaltationForgeTransferPageController>(options))
    , m_conversionPage(std::make_unique<TExaltationForgeConversionPageController>())
    , m_historyPage(std::make_unique<TExaltationForgeHistoryPageController>())
    , m_resultDialog(options, engine, parentItem)
    , m_messageDialog(engine, parentItem, nullptr)
{
    m_messageDialog.closeOnButtonClick = true;
    // The pages' signals are chained to this object's signal, so a listener connects once, here,
    // and needs no knowledge of the pages.
    connect(m_fusionPage.get(), &TExaltationForgeFusionPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
    connect(m_transferPage.get(), &TExaltationForgeTransferPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
    connect(m_conversionPage.get(), &TExaltationForgeConversionPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
    connect(m_historyPage.get(), &TExaltationForgeHistoryPageController::publishGameAction, this,
        &TExaltationForgeDialogController::publishGameAction);
}

TExaltationForgeDialogController::~TExaltationForgeDialogController() = default;

void TExaltationForgeDialogController::close()
{
    // The active page is left before the base class closes the dialog. NoTabInitialState has no
    // page, so whatever switchPages answers, m_dialogTab ends at that value.
    m_messageDialog.close();
    switchToTab(NoTabInitialState);
    m_resultDialog.requestClose();
    TDialogControllerBase::close();
}

void TExaltationForgeDialogController::closeDialog()
{
    close();
}

void TExaltationForgeDialogController::createQmlItem()
{
    createQmlItemFromUrl(forgeDialogUrl);
}

void TExaltationForgeDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closing comes first so that the active page is left while it still has its old session.
    close();
    m_session = session;
    m_fusionPage->setGameSession(session);
    m_transferPage->setGameSession(session);
    m_conversionPage->setGameSession(session);
    m_historyPage->setGameSession(session);
    m_resultDialog.setGameSession(session);
}

QObject* TExaltationForgeDialogController::fusionController() const
{
    return m_fusionPage.get();
}

QObject* TExaltationForgeDialogController::transferController() const
{
    return m_transferPage.get();
}

QObject* TExaltationForgeDialogController::conversionController() const
{
    return m_conversionPage.get();
}

QObject* TExaltationForgeDialogController::historyController() const
{
    return m_historyPage.get();
}

bool TExaltationForgeDialogController::smoothTextureFiltering() const
{
    // Without options the answer is false.
    return m_options && m_options->getAntialiasingMode() == 1;
}

void TExaltationForgeDialogController::requestClose()
{
    close();
    // Only a close asked for through requestClose() is announced. closeActionType, a session
    // change and the restart in showDialog() call close() directly and publish nothing.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(closedByPlayerActionType));
}

void TExaltationForgeDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Choosing the tab already shown does nothing, so its page is not switched again and no change
    // is signalled.
    if (NewTab != m_dialogTab)
        switchToTab(NewTab);
}

void TExaltationForgeDialogController::showDialog(bool ReadOnly)
{
    // Starting from a closed state means the final switchToTab() begins with no active page, even
    // when the dialog was already showing.
    close();
    // The mode is set before the item is created, so a new item cannot pick up the previous mode.
    m_readOnlyMode = ReadOnly;
    // Each balance is asked for in its own action, before the dialog appears. Opening for use
    // sends none of these requests from here.
    if (ReadOnly)
        for (const protobuf::protocol::EResource balance : readOnlyBalances)
            emit publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(balance));
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
    // The tab is chosen last, once the item exists: History for a read-only look, Fusion
    // otherwise.
    switchToTab(ReadOnly ? History : Fusion);
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case openReadOnlyActionType:
        // Unlike opening for use, this restarts a dialog that is already open and puts it into
        // read-only mode.
        showDialog(true);
        break;
    case closeActionType:
        close();
        break;
    case openForUseActionType:
        // An open dialog, read-only or not, follows the storage by itself.
        if (!getQmlItem())
            showDialog(false);
        break;
    case showResultActionType:
        // An action that bears this number but is of another class is ignored, as the cast gives
        // null.
        if (const auto result = std::dynamic_pointer_cast<input::TGameActionShowExaltationResultDialog>(pGameAction))
            m_resultDialog.showDialog(result->getResultInfo());
        break;
    case showMessageActionType:
        // The message box is shown whether or not the forge dialog itself is open.
        if (const auto message = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(pGameAction))
            m_messageDialog.showMessage(qtTrId("exaltation_forge_info_dialog_caption"), message->getMessage(),
                TMessageDialogButton::createOkButtons());
        break;
    default:
        break;
    }
}

// Maps a tab to its page, which the controller goes on owning. NoTabInitialState reaches the
// default and gives null, so callers must accept a null page.
IDialogTabPage* TExaltationForgeDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case Fusion:
        return m_fusionPage.get();
    case Transfer:
        return m_transferPage.get();
    case Conversion:
        return m_conversionPage.get();
    case History:
        return m_historyPage.get();
    default:
        return nullptr;
    }
}

void TExaltationForgeDialogController::switchToTab(EDialogTab tab)
{
    // The new tab is recorded only if switchPages answers true. Going from Fusion to Transfer
    // passes those two pages; a false answer leaves m_dialogTab at NoTabInitialState, not at
    // Fusion.
    m_dialogTab = IDialogTabPage::switchPages(pageOf(m_dialogTab), pageOf(tab)) ? tab : NoTabInitialState;
    // Emitted after either outcome, so that listeners also learn of a fallback to no tab.
    emit dialogTabChanged();
}

} // namespace quarn::gamewindow
