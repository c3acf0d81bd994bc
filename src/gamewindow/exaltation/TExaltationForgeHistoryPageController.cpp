/*
 * Shows one page of the forge history at a time and asks for others by publishing simple game
 * actions. A request changes nothing here by itself: the table, page number and page count are
 * refreshed when the storage emits historyChanged, which leads to onHistoryChanged. That method
 * sorts a copy of the entries for the model and then tells QML to read the page properties again.
 */
#include "gamewindow/exaltation/TExaltationForgeHistoryPageController.h"

#include "chat/text/ChatTextFragments.h"
#include "game/IGameSession.h"
#include "input/TGameActionSimple.h"
#include "shared/TextFormatters.h"

#include <QColor>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// The role numbers tie roleNames and dataForElement together: a new column needs a constant here
// and an entry in both.
constexpr int dateRole = Qt::UserRole + 1;
constexpr int actionRole = Qt::UserRole + 2;
constexpr int detailsRole = Qt::UserRole + 3;
constexpr int firstPageActionType = 295;
constexpr int nextPageActionType = 296;
constexpr int previousPageActionType = 297;
const QColor highlightColor(0x3f, 0xbb, 0xca);

} // namespace

QHash<int, QByteArray> TExaltationForgeHistoryPageController::THistoryModel::roleNames() const
{
    return { { dateRole, "dateString" }, { actionRole, "actionString" }, { detailsRole, "detailsString" } };
}

QVariant TExaltationForgeHistoryPageController::THistoryModel::dataForElement(
    const exaltation::TExaltationStorage::THistoryEntry& entry, int role) const
{
    switch (role) {
    case dateRole:
        return ::shared::formatDateTime(entry.timestamp, true);
    case actionRole:
        // QColor::name() turns 0x3f, 0xbb, 0xca into "#3fbbca", which fills the placeholder in the
        // opening fragment.
        return entry.highlighted
            ? chat::coloredTextStart.arg(highlightColor.name()) + entry.actionText + chat::coloredTextEnd
            : entry.actionText;
    case detailsRole:
        // The server writes the description; the cell shows rich text.
        return entry.detailsText.toHtmlEscaped();
    default:
        // An invalid QVariant tells the view that there is no data for this role.
        return {};
    }
}

TExaltationForgeHistoryPageController::TExaltationForgeHistoryPageController() = default;

TExaltationForgeHistoryPageController::~TExaltationForgeHistoryPageController() = default;

void TExaltationForgeHistoryPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Cut the old storage off first, so a late signal from it cannot reach the page after the
    // switch.
    m_connections.disconnectAll();
    m_session = std::move(session);
    m_storage.reset();
    if (m_session) {
        m_storage = m_session->getExaltationStorage();
        if (m_storage)
            m_connections.addConnection(connect(m_storage.get(), &exaltation::TExaltationStorage::historyChanged, this,
                &TExaltationForgeHistoryPageController::onHistoryChanged));
    }
    onHistoryChanged();
}

QVariant TExaltationForgeHistoryPageController::exaltationHistoryModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<THistoryModel*>(&m_model));
}

quint16 TExaltationForgeHistoryPageController::currentPageId() const
{
    // Read straight from the storage, so page number and entries belong to the same state; 0
    // without a storage.
    return m_storage ? m_storage->historyPage() : 0;
}

quint16 TExaltationForgeHistoryPageController::numberOfPages() const
{
    return m_storage ? m_storage->historyPageCount() : 0;
}

void TExaltationForgeHistoryPageController::requestPreviousPage()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(previousPageActionType));
}

void TExaltationForgeHistoryPageController::requestNextPage()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(nextPageActionType));
}

void TExaltationForgeHistoryPageController::onHistoryChanged()
{
    if (m_storage) {
        // A copy is sorted, which leaves the storage in its own order. Timestamps 10, 30, 30
        // become 30, 30, 10.
        auto entries = m_storage->historyEntries();
        // Stable: entries of the same second keep the server's order, so the table does not reshuffle.
        std::stable_sort(entries.begin(), entries.end(),
            [](const auto& left, const auto& right) { return left.timestamp > right.timestamp; });
        m_model.setElements(std::move(entries));
    }
    emit historyChanged();
}

void TExaltationForgeHistoryPageController::showDialogTab()
{
    // Opening the tab starts again at the first page. Until the answer arrives, the call below
    // shows the entries the storage already has.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(firstPageActionType));
    onHistoryChanged();
}

void TExaltationForgeHistoryPageController::hideDialogTab()
{
    // Empties just the table; the storage keeps its entries, so showDialogTab can show them at
    // once.
    m_model.setElements({});
}

} // namespace quarn::gamewindow
