/*
 * Drives the highscores dialog between user input, the session's storage and the protocol handler.
 * A request only switches to loading and returns; the answer arrives later through the storage's
 * signals, which end the loading state. List, paging and filter getters read the storage on each
 * call, so QML sees new values once dataChanged is emitted. The selected indices are positions in
 * the storage's lists, and requestList turns them back into names and ids just before sending.
 */
#include "gamewindow/highscores/THighscoresDialogController.h"

#include "game/IGameSession.h"
#include "highscores/THighscoresData.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "shared/IClockService.h"
#include "shared/TextFormatters.h"

#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

const QUrl highscorePageUrl(QStringLiteral("qrc:/qml/HighscorePage.qml"));
constexpr int32_t openHighscoresActionType = 285;
// The two request kinds passed to the handler: a page chosen by number, and the page holding the
// own character.
constexpr int32_t regularHighscoresRequest = 0;
constexpr int32_t ownCharacterHighscoresRequest = 1;
// The one error code that marks the data as unavailable; on other codes the shown list stays.
constexpr int32_t connectionOrDatabaseHighscoresError = 1;

struct THighscoresWorldTypeRow {
    int32_t worldType;
    const char* id;
};

// QT_TRID_NOOP only marks the ids for the translation tools; the text is looked up in
// rebuildWorldTypeModel. The table order is the row order, and toggleSelectedWorldType accepts
// exactly the range 0 to 4 listed here, so the two have to change together.
const THighscoresWorldTypeRow highscoresWorldTypeRows[] = { { 0, QT_TRID_NOOP("highscores_world_pvp_open") },
    { 1, QT_TRID_NOOP("highscores_world_pvp_optional") }, { 2, QT_TRID_NOOP("highscores_world_pvp_hardcore") },
    { 3, QT_TRID_NOOP("highscores_world_pvp_retro_open") },
    { 4, QT_TRID_NOOP("highscores_world_pvp_retro_hardcore") } };

// Keeps the order of the choices, because requestList uses the index picked in QML as a position
// in the same vector.
QStringList highscoresChoiceNames(const std::vector<highscores::THighscoresStorage::TFilterChoice>& choices)
{
    QStringList names;
    for (const auto& choice : choices)
        names << choice.second;
    return names;
}

// The position of the choice with `id`, 0 when none has it.
int highscoresChoiceIndex(const std::vector<highscores::THighscoresStorage::TFilterChoice>& choices, int32_t id)
{
    // With ids 4, 7 and 9, looking for 9 gives 2, while looking for 5 gives 0 and so selects the
    // first choice.
    const auto found = std::find_if(
        choices.begin(), choices.end(), [id](const auto& choice) { return choice.first == id; });
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

} // namespace

THighscoresDialogController::THighscoresDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<::shared::IClockService> clock)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_clock(std::move(clock))
{
}

// Defaulted here rather than in the header because the unique_ptr member needs the complete
// THighscoresData type to delete it, and the header only forward-declares that type.
THighscoresDialogController::~THighscoresDialogController() = default;

void THighscoresDialogController::close()
{
    m_selectedWorldTypes.clear();
    // Written directly, so no change signal goes out. As -1 differs from any index an answer can
    // set, the next answer is sure to announce all three selections, even when they land on 0.
    m_indexOfSelectedWorld = -1;
    m_indexOfSelectedVocation = -1;
    m_indexOfSelectedCategory = -1;
    setShowLoadingComponent(true);
    setDataAvailable(true);
    TDialogControllerBase::close();
}

void THighscoresDialogController::createQmlItem()
{
    createQmlItemFromUrl(highscorePageUrl);
}

// Closing and disconnecting come first, so no update from the previous storage arrives while the
// session is exchanged. Null is allowed and leaves the dialog detached.
void THighscoresDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    close();
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const std::shared_ptr<highscores::THighscoresStorage> storage = m_session->getHighscoresStorage()) {
        using S = highscores::THighscoresStorage;
        m_connections.addConnection(
            connect(storage.get(), &S::highScoresError, this, &THighscoresDialogController::onHighscoresError));
        m_connections.addConnection(
            connect(storage.get(), &S::highScoresUpdated, this, &THighscoresDialogController::onHighscoresUpdated));
    }
    // Takes the checked world types from the new session's storage, and shows them unchecked when
    // it has none.
    rebuildWorldTypeModel();
}

QStringList THighscoresDialogController::availableWorlds() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    if (!storage)
        return {};
    // This extra entry shifts the names by one: the first world has index 1. requestList and
    // onHighscoresUpdated both account for the shift.
    QStringList worlds { qtTrId("highscores_worlds_all") };
    for (const QString& world : storage->worlds)
        worlds << world;
    return worlds;
}

QStringList THighscoresDialogController::availableVocations() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    return storage ? highscoresChoiceNames(storage->vocations) : QStringList();
}

QStringList THighscoresDialogController::availableCategories() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    return storage ? highscoresChoiceNames(storage->categories) : QStringList();
}

// Signals are ordinary member functions, so the one to emit can be passed as a pointer. An equal
// value emits nothing, which ends the round trip between a QML selector and its property.
void THighscoresDialogController::setIndex(int& index, int value, void (THighscoresDialogController::*changed)())
{
    if (index == value)
        return;
    index = value;
    emit(this->*changed)();
}

void THighscoresDialogController::setIndexOfSelectedWorld(int index)
{
    setIndex(m_indexOfSelectedWorld, index, &THighscoresDialogController::indexOfSelectedWorldChanged);
}

void THighscoresDialogController::setIndexOfSelectedVocation(int index)
{
    setIndex(m_indexOfSelectedVocation, index, &THighscoresDialogController::indexOfSelectedVocationChanged);
}

void THighscoresDialogController::setIndexOfSelectedCategory(int index)
{
    setIndex(m_indexOfSelectedCategory, index, &THighscoresDialogController::indexOfSelectedCategoryChanged);
}

int THighscoresDialogController::selectedPage() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    return storage ? static_cast<int>(storage->page) : 0;
}

int THighscoresDialogController::totalPages() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    return storage ? static_cast<int>(storage->totalPages) : 0;
}

int THighscoresDialogController::selectedIndex() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    return storage ? storage->selectedIndex : 0;
}

// The controller keeps ownership, and the next update destroys the object, so the pointer must be
// fetched again on each dataChanged.
QObject* THighscoresDialogController::highscoreData() const
{
    return m_data.get();
}

bool THighscoresDialogController::showLoyaltyTitle() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    return storage && storage->showLoyaltyTitle;
}

THighscoresDialogController::EValueType THighscoresDialogController::valueType() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    if (!storage)
        return Points;
    // The value 1 and unknown values share the default branch, so an unexpected type is shown as
    // points.
    switch (storage->valueType) {
    case 0:
        return Skill;
    case 2:
        return Score;
    default:
        return Points;
    }
}

QString THighscoresDialogController::dataActualisationText() const
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    if (!storage)
        return {};
    // In 64 bits: a list weeks old overflows 32-bit milliseconds, and a stamp ahead of the clock is no age.
    const int64_t ageMilliseconds = m_clock->currentDateTime().toMSecsSinceEpoch() - int64_t { 1000 } * storage->lastUpdate;
    // A list stamped at second 1000 and read at 1090000 ms has an age of 90000 ms. The text is
    // computed when read, so it does not advance until dataChanged makes QML ask again.
    return qtTrId("highscores_refreshtext").arg(::shared::formatSecondsText(std::max<int64_t>(ageMilliseconds, 0)));
}

void THighscoresDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != openHighscoresActionType)
        return;
    // Has to come before the request, since it clears the selection and switches to loading. The
    // request then goes straight to the handler: with the indices back at -1, requestList would
    // send an empty world instead of "OWN".
    showDialog();
    if (const auto handler = m_session ? m_session->getHighscoresProtocolMessageHandler() : nullptr)
        handler->requestHighscores(regularHighscoresRequest, 1, 0, QStringLiteral("OWN"), -1, {});
}

void THighscoresDialogController::showDialog()
{
    close();
    setShowLoadingComponent(true);
    setDataAvailable(true);
    // An item that still exists is kept rather than created a second time.
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
}

void THighscoresDialogController::closeDialog()
{
    close();
}

void THighscoresDialogController::requestClose()
{
    close();
}

// Loading is switched on before the checks, so without a storage or handler the dialog stays in
// the loading state and nothing is sent.
void THighscoresDialogController::requestList(int32_t type, uint32_t page, const std::vector<int32_t>& worldTypes)
{
    setShowLoadingComponent(true);
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    const auto handler = m_session ? m_session->getHighscoresProtocolMessageHandler() : nullptr;
    if (!storage || !handler)
        return;
    QString world;
    // Index 0 is the entry for all worlds and -1 means no selection; both send an empty name. With
    // three worlds, index 3 picks worlds[2], and index 4 falls back to empty. The upper bound
    // matters because the storage's list can have changed since the index was set.
    if (m_indexOfSelectedWorld >= 1 && static_cast<size_t>(m_indexOfSelectedWorld) <= storage->worlds.size())
        world = storage->worlds[static_cast<size_t>(m_indexOfSelectedWorld - 1)];
    // Stays -1 when no valid vocation is selected. Otherwise the id stored with the choice is
    // sent, not its position; the category below works the same way, with 0 as its fallback.
    int32_t vocation = -1;
    if (m_indexOfSelectedVocation >= 0 && static_cast<size_t>(m_indexOfSelectedVocation) < storage->vocations.size())
        vocation = storage->vocations[static_cast<size_t>(m_indexOfSelectedVocation)].first;
    int32_t category = 0;
    if (m_indexOfSelectedCategory >= 0 && static_cast<size_t>(m_indexOfSelectedCategory) < storage->categories.size())
        category = storage->categories[static_cast<size_t>(m_indexOfSelectedCategory)].first;
    handler->requestHighscores(type, page, category, world, vocation, worldTypes);
}

void THighscoresDialogController::onClickedFirstPage()
{
    requestList(regularHighscoresRequest, 1, m_selectedWorldTypes);
}

void THighscoresDialogController::onClickedPreviousPage()
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    // The guard also protects the unsigned page parameter: going back from page 0 would wrap to
    // 4294967295.
    if (storage && storage->page > 1)
        requestList(regularHighscoresRequest, storage->page - 1, m_selectedWorldTypes);
}

void THighscoresDialogController::onClickedNextPage()
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    // On page 5 of 5 nothing is sent and the dialog does not switch to loading.
    if (storage && storage->page < storage->totalPages)
        requestList(regularHighscoresRequest, storage->page + 1, m_selectedWorldTypes);
}

void THighscoresDialogController::onClickedLastPage()
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    // The 0 for a missing storage is never sent, because requestList returns on the same
    // condition.
    requestList(regularHighscoresRequest, storage ? storage->totalPages : 0, m_selectedWorldTypes);
}

void THighscoresDialogController::onClickedShowMyPlaceButton()
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    // Passes no world types, while the selected world, vocation and category still apply.
    requestList(ownCharacterHighscoresRequest, storage ? storage->page : 0, {});
}

void THighscoresDialogController::applyFilters()
{
    // Starts at page 1 because the current page number belongs to the list under the old filters.
    requestList(regularHighscoresRequest, 1, m_selectedWorldTypes);
}

void THighscoresDialogController::toggleSelectedWorldType(int RawWorldType)
{
    // Any other value would make the next request throw inside a QML call.
    if (RawWorldType < 0 || RawWorldType > 4)
        return;
    // Adds the type if absent and removes it if present: from {0, 2}, toggling 2 leaves {0}, and
    // toggling 1 then gives {0, 1}. The change is sent with the next request that passes the
    // selection.
    const auto found = std::find(m_selectedWorldTypes.begin(), m_selectedWorldTypes.end(), RawWorldType);
    if (found != m_selectedWorldTypes.end())
        m_selectedWorldTypes.erase(found);
    else
        m_selectedWorldTypes.push_back(RawWorldType);
}

void THighscoresDialogController::onHighscoresUpdated()
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    if (!storage)
        return;
    // Replaces the previous list object, which is destroyed here; dataChanged at the end tells QML
    // to fetch the new one.
    m_data = std::make_unique<highscores::THighscoresData>(storage->entries);
    setDataAvailable(true);
    setShowLoadingComponent(false);
    int worldIndex = 0;
    if (!storage->selectedWorld.isEmpty()) {
        const auto found = std::find(storage->worlds.begin(), storage->worlds.end(), storage->selectedWorld);
        // The 1 makes room for the entry for all worlds: with worlds A and B, a selected B gives
        // index 2. An empty or unknown name gives 0.
        worldIndex = found == storage->worlds.end() ? 0 : 1 + static_cast<int>(found - storage->worlds.begin());
    }
    setIndexOfSelectedWorld(worldIndex);
    setIndexOfSelectedVocation(highscoresChoiceIndex(storage->vocations, storage->selectedVocation));
    setIndexOfSelectedCategory(highscoresChoiceIndex(storage->categories, storage->selectedCategory));
    // Resets the world type selection to what the storage reports, which discards toggles not yet
    // requested.
    rebuildWorldTypeModel();
    // Comes last, so the list object, the indices and the world type rows are already up to date
    // when QML re-reads the properties.
    emit dataChanged();
}

void THighscoresDialogController::onHighscoresError()
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    if (!storage)
        return;
    // The own character missing from the asked list leaves the shown list as it was, usable again.
    if (storage->error == connectionOrDatabaseHighscoresError)
        setDataAvailable(false);
    // Every error ends the loading state, or the dialog would wait for an answer that has already
    // come. A later update or a close makes the data available again.
    setShowLoadingComponent(false);
}

void THighscoresDialogController::setShowLoadingComponent(bool show)
{
    if (show == m_showLoadingComponent)
        return;
    m_showLoadingComponent = show;
    emit showLoadingComponentChanged();
}

void THighscoresDialogController::setDataAvailable(bool available)
{
    if (available == m_dataAvailable)
        return;
    m_dataAvailable = available;
    emit dataAvailableChanged();
}

void THighscoresDialogController::rebuildWorldTypeModel()
{
    const auto storage = m_session ? m_session->getHighscoresStorage() : nullptr;
    // The selection is rebuilt in table order together with the rows, so both agree afterwards.
    // Stored types {2, 0} give the selection {0, 2} with those two rows checked; a stored type
    // that is not in the table is dropped.
    m_selectedWorldTypes.clear();
    std::vector<std::pair<highscores::TWorldTypeInfo, bool>> rows;
    for (const THighscoresWorldTypeRow& row : highscoresWorldTypeRows) {
        const bool checked = storage
            && std::find(storage->worldTypes.begin(), storage->worldTypes.end(), row.worldType)
                != storage->worldTypes.end();
        if (checked)
            m_selectedWorldTypes.push_back(row.worldType);
        // Translated on each rebuild, so the names follow the language installed at that moment.
        rows.push_back({ { row.worldType, qtTrId(row.id) }, checked });
    }
    m_worldTypeModel.setElements(std::move(rows));
}

} // namespace quarn::gamewindow
