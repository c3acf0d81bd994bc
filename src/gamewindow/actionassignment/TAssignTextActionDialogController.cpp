/*
 * Holds the text and the send flag that the dialog edits, and reports the result through a signal
 * rather than writing it to any options. Showing fills both fields before the QML item is made;
 * applying stores the edited values and emits the request, and OK is the same step followed by
 * closing.
 */
#include "gamewindow/actionassignment/TAssignTextActionDialogController.h"

#include <QUrl>

namespace quarn::gamewindow {

TAssignTextActionDialogController::TAssignTextActionDialogController(
    int actionBarId, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TAssignActionDialogControllerBase(actionBarId, engine, parentItem, parent)
{
}

void TAssignTextActionDialogController::openForButton(int ButtonId)
{
    showDialog(ButtonId, QString(), true);
}

void TAssignTextActionDialogController::showDialog(int ButtonId, const QString& Text, bool SendAutomatically)
{
    // Closing comes first, so that a dialog still open for another button is gone before its id
    // and text are replaced.
    close();
    setButtonId(ButtonId);
    m_text = Text;
    m_sendAutomatically = SendAutomatically;
    createQmlItem();
    show();
}

QString TAssignTextActionDialogController::text() const
{
    return m_text;
}

bool TAssignTextActionDialogController::sendAutomatically() const
{
    return m_sendAutomatically;
}

void TAssignTextActionDialogController::onOkClicked(QString Text, bool SendAutomatically)
{
    onApplyClicked(Text, SendAutomatically);
    close();
}

void TAssignTextActionDialogController::onApplyClicked(QString Text, bool SendAutomatically)
{
    m_text = Text;
    m_sendAutomatically = SendAutomatically;
    emit changed();
    emit requestAssignText(buttonId(), m_text, m_sendAutomatically);
}

void TAssignTextActionDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignTextActionDialog.qml")));
}

} // namespace quarn::gamewindow
