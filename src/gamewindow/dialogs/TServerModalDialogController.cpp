/*
 * Shows a dialog described by the server and sends back the ids behind the user's choice.
 * showDialog stores the data, from which the QML properties read; answerButtonClicked turns the
 * positions it gets from QML into ids and closes the dialog. Texts and ids come from the same
 * lists, so positions match on both sides.
 */
#include "gamewindow/dialogs/TServerModalDialogController.h"

#include "game/IGameSession.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl serverModalDialogUrl(QStringLiteral("qrc:/qml/ServerModalDialog.qml"));
constexpr uint32_t noAnswer = 255;

// Keeps the order and length of the entries, which lets idAt look a position up again.
QStringList textsOf(const std::vector<std::pair<uint32_t, QString>>& entries)
{
    QStringList texts;
    for (const auto& entry : entries)
        texts.append(entry.second);
    return texts;
}

// With buttons (7, "Yes") and (9, "No"), index 1 gives 9, while -1 or 2 gives 255. An empty list
// gives 255 for every index.
uint32_t idAt(const std::vector<std::pair<uint32_t, QString>>& entries, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < entries.size()
        ? entries[static_cast<std::size_t>(index)].first
        : noAnswer;
}
} // namespace

TServerModalDialogController::TServerModalDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TServerModalDialogController::~TServerModalDialogController() = default;

void TServerModalDialogController::createQmlItem()
{
    createQmlItemFromUrl(serverModalDialogUrl);
}

QStringList TServerModalDialogController::selectionList() const
{
    return textsOf(m_data.choices);
}

QStringList TServerModalDialogController::answerButtons() const
{
    return textsOf(m_data.buttons);
}

int TServerModalDialogController::defaultEnterButtonIndex() const
{
    return m_data.defaultEnterButton;
}

int TServerModalDialogController::defaultEscapeButtonIndex() const
{
    return m_data.defaultEscapeButton;
}

void TServerModalDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Tests the data of the dialog shown so far, so it must come before anything replaces that
    // data.
    if (session || !m_data.keepOpenWithoutSession)
        close();
    m_connections.disconnectAll();
    m_gameSession = std::move(session);
    const auto handler = m_gameSession ? m_gameSession->getServerModalDialogProtocolMessageHandler() : nullptr;
    if (handler)
        m_connections.addConnection(
            connect(handler.get(), &game::TServerModalDialogProtocolMessageHandler::openModalDialog, this,
                &TServerModalDialogController::showDialog));
}

void TServerModalDialogController::showDialog(game::TServerModalDialogData ModalDialogData)
{
    close();
    // Set before createQmlItem because the properties are CONSTANT, so the item isn't told of
    // later changes.
    m_data = std::move(ModalDialogData);
    createQmlItem();
    // The server waits for an answer and the dialog takes every click: the dimmed game behind it says so.
    setMouseShieldVisible(true);
    show();
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    const auto handler = m_gameSession ? m_gameSession->getServerModalDialogProtocolMessageHandler() : nullptr;
    // A dialog that outlived its session has no handler left: a click then just closes it.
    if (handler)
        handler->answerModalDialog(
            m_data.dialogId, idAt(m_data.buttons, ButtonIndex), idAt(m_data.choices, SelectionIndex));
    close();
}

} // namespace quarn::gamewindow
