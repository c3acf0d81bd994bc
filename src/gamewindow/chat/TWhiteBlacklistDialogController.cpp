/*
 * Lets the player edit copies of the two name lists and their switches, and writes them back only
 * on OK. showDialog copies the stored state into the switches and row objects, QML edits those,
 * and onOkClicked hands the result to the shared TWhiteBlacklist. The controller owns the rows
 * through raw pointers while QML displays them, so QML must get a new list before a displayed row
 * is deleted. Each change to a list therefore has to be followed by publishRows.
 */
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"

#include "chat/session/TWhiteBlacklist.h"
#include "gamewindow/chat/TWhiteBlacklistQmlEntry.h"
#include "input/IGameAction.h"

#include <QQuickItem>
#include <QUrl>

#include <utility>

namespace quarn::gamewindow {

namespace {

// Serves both as the name of an added row and as the mark by which entriesOf skips it, so the two
// uses must stay the same text.
const QString newEntryName = QStringLiteral("new entry");
constexpr int32_t openIgnoreListAction = 154;

std::vector<chat::TWhiteBlacklistEntry> entriesOf(const QList<QObject*>& rows)
{
    std::vector<chat::TWhiteBlacklistEntry> entries;
    for (QObject* object : rows) {
        // The cast is unchecked and holds because the row lists are filled only with
        // TWhiteBlacklistQmlEntry objects.
        const auto* row = static_cast<TWhiteBlacklistQmlEntry*>(object);
        // A row still named as it was added, or emptied, names no one.
        if (row->getName().isEmpty() || row->getName() == newEntryName)
            continue;
        // Rows named "new entry", "" and "abc" give a single entry, "abc".
        entries.push_back({ row->getName(), row->isPermanently() });
    }
    return entries;
}

} // namespace

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<chat::TWhiteBlacklist> whiteBlacklist)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_whiteBlacklist(std::move(whiteBlacklist))
{
}

TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController()
{
    clearRows(m_blacklistRows);
    clearRows(m_whitelistRows);
}

// Signals only a real change, so a QML binding that writes back the same value does not set off
// another round of updates.
void TWhiteBlacklistDialogController::setSwitch(bool& value, bool newValue)
{
    if (value == newValue)
        return;
    value = newValue;
    emit displayDataChanged();
}

void TWhiteBlacklistDialogController::clearRows(QList<QObject*>& rows)
{
    qDeleteAll(rows);
    // qDeleteAll leaves the pointers in the list; without this a second call would delete the same
    // rows again.
    rows.clear();
}

// The properties receive copies of the lists, so QML does not notice an append or a removal until
// this runs. Without a QML item it does nothing.
void TWhiteBlacklistDialogController::publishRows()
{
    if (QQuickItem* item = getQmlItem()) {
        item->setProperty("blacklistSource", QVariant::fromValue(m_blacklistRows));
        item->setProperty("whitelistSource", QVariant::fromValue(m_whitelistRows));
    }
}

// OK and Cancel both end here, and the rows are gone afterwards, so anything still needed from
// them must be read before the call.
void TWhiteBlacklistDialogController::close()
{
    // QML lets go of the rows before they go.
    if (QQuickItem* item = getQmlItem()) {
        item->setProperty("blacklistSource", QVariant::fromValue(QList<QObject*>()));
        item->setProperty("whitelistSource", QVariant::fromValue(QList<QObject*>()));
    }
    clearRows(m_blacklistRows);
    clearRows(m_whitelistRows);
    TDialogControllerBase::close();
}

void TWhiteBlacklistDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml")));
}

void TWhiteBlacklistDialogController::showDialog()
{
    if (!m_whiteBlacklist)
        return;
    // The switches are assigned directly rather than through setSwitch, so that one
    // displayDataChanged at the end covers all five.
    m_blacklistActive = m_whiteBlacklist->isBlacklistActive();
    m_whitelistActive = m_whiteBlacklist->isWhitelistActive();
    m_ignoreYelling = m_whiteBlacklist->isIgnoreYelling();
    m_ignorePrivateMessages = m_whiteBlacklist->isIgnorePrivateMessages();
    m_allowVips = m_whiteBlacklist->isAllowVips();
    // Must come before publishRows, which skips its work while there is no item.
    createQmlItem();
    // The rows an open dialog still shows go only after QML has the new ones.
    QList<QObject*> oldBlacklistRows = std::exchange(m_blacklistRows, {});
    // The exchange leaves the member list empty for refilling. Calling showDialog on an open
    // dialog thus rebuilds it from the stored lists and drops edits not yet confirmed.
    QList<QObject*> oldWhitelistRows = std::exchange(m_whitelistRows, {});
    for (const chat::TWhiteBlacklistEntry& entry : m_whiteBlacklist->getBlacklist())
        m_blacklistRows.append(new TWhiteBlacklistQmlEntry(entry.name, entry.permanently, false));
    for (const chat::TWhiteBlacklistEntry& entry : m_whiteBlacklist->getWhitelist())
        m_whitelistRows.append(new TWhiteBlacklistQmlEntry(entry.name, entry.permanently, false));
    publishRows();
    clearRows(oldBlacklistRows);
    clearRows(oldWhitelistRows);
    emit displayDataChanged();
    show();
}

void TWhiteBlacklistDialogController::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == openIgnoreListAction)
        showDialog();
}

void TWhiteBlacklistDialogController::onCancelClicked()
{
    // Nothing has been written to the stored lists, so closing is all it takes to discard the
    // edits.
    close();
    emit abort();
}

void TWhiteBlacklistDialogController::onOkClicked()
{
    if (m_whiteBlacklist) {
        m_whiteBlacklist->setBlacklistActive(m_blacklistActive);
        m_whiteBlacklist->setWhitelistActive(m_whitelistActive);
        m_whiteBlacklist->setIgnoreYelling(m_ignoreYelling);
        m_whiteBlacklist->setIgnorePrivateMessages(m_ignorePrivateMessages);
        m_whiteBlacklist->setAllowVips(m_allowVips);
        // The whitelist goes first here, unlike elsewhere in this class. Both arguments have the
        // same type, so the compiler would not notice a swap. The rows are read before close()
        // deletes them.
        m_whiteBlacklist->setEntries(entriesOf(m_whitelistRows), entriesOf(m_blacklistRows));
    }
    close();
}

void TWhiteBlacklistDialogController::onControllerFinished()
{
    destroyQmlItem();
}

void TWhiteBlacklistDialogController::addNewEntry(QList<QObject*>& rows)
{
    // Ends editing in this list only, so that the new row is the one being edited there; rows of
    // the other list keep their state.
    for (QObject* row : rows)
        static_cast<TWhiteBlacklistQmlEntry*>(row)->setEditmodeEnabled(false);
    auto* row = new TWhiteBlacklistQmlEntry(newEntryName, false, false);
    rows.append(row);
    row->setEditmodeEnabled(true);
    publishRows();
}

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    addNewEntry(m_blacklistRows);
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    addNewEntry(m_whitelistRows);
}

void TWhiteBlacklistDialogController::removeEntryAt(QList<QObject*>& rows, int index)
{
    // With three rows, 0 to 2 remove one; -1 or 3 removes nothing and only publishes the lists
    // again.
    if (index >= 0 && index < rows.size()) {
        QObject* row = rows.takeAt(index);
        // QML gets the list without the row first; deleting earlier would leave it showing a
        // destroyed object.
        publishRows();
        delete row;
    } else {
        publishRows();
    }
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    removeEntryAt(m_blacklistRows, RowIndex);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    removeEntryAt(m_whitelistRows, RowIndex);
}

} // namespace quarn::gamewindow
