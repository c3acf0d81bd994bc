/*
 * Runs the skill-wheel dialog: a wheel arrives as a game action, is edited in m_gridState beside
 * the untouched points in m_serverDistribution, and is published again when saved. After a wheel
 * arrives or an edit succeeds, refreshAll() derives the QML records, summaries and detail panels
 * anew from m_gridState. Closing keeps the loaded wheel, while resetDialogData() drops it and
 * clears m_loaded, which the code tests before it shows anything from m_gridState. A save closes
 * the dialog at once, and m_savePending keeps the server's answer from opening it again.
 */
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"

#include "config/PlatformCapabilities.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/skillwheel/SkillWheelPerkInformation.h"
#include "gamewindow/skillwheel/TLargePerkInformation.h"
#include "gamewindow/skillwheel/TPerkInfoModel.h"
#include "gamewindow/skillwheel/TSkillWheelLargePerkQMLInfo.h"
#include "gamewindow/skillwheel/TSkillWheelTileQMLInfo.h"
#include "gamewindow/skillwheel/TTileInformation.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "input/TGameActionSaveSkillWheel.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "store/TGameActionOpenStore.h"

#include <QDebug>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

const QUrl skillWheelDialogUrl(QStringLiteral("qrc:/qml/SkillWheelDialog.qml"));

// The level from which a character has a skill wheel, named in the notice that there is none.
constexpr int skillWheelMinimumLevel = 51;
// How long a save counts as pending. A wheel that arrives later than this is treated as a new
// request and opens the dialog.
constexpr int skillWheelSaveWaitMilliseconds = 1000;

// handleGameAction() compares these numbers with getType(), so each has to equal the number that
// its action reports.
enum ESkillWheelActionType : int32_t {
    OpenOrUpdateSkillWheelAction = 305,
    NoSkillWheelAction = 306,
    NoSkillWheelPreviewAction = 307,
    RequestOwnSkillWheelAction = 309,
};

// Turns the vocation number of the game into the index used by the perk tables: 2, 3 and 4 become
// 1, 2 and 3. Any other number gives 0, including the 0 that a preview sends when there is no
// player data.
int skillWheelVocationIndex(uint8_t vocation)
{
    switch (vocation) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        break;
    }
    return 0;
}

// Keeps the QML engine from garbage-collecting an object that the controller deletes itself,
// directly or as its QObject parent.
template <class T> void setQmlOwnedByCpp(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

} // namespace

// m_gridState points to the shared grid configuration from the start, both directly and through
// its distribution, so its pointers are set before the first wheel arrives.
TSkillWheelDialogController::TSkillWheelDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_closingConfirmation(new TMessageDialogController(engine, parentItem, this))
    , m_previewOffer(new TMessageDialogController(engine, parentItem, this))
    , m_gridState { &::skillwheel::gridConfiguration, 0, { &::skillwheel::gridConfiguration, {} } }
    , m_selectedTileInformation(new TTileInformation(this))
    , m_hoveredTileInformation(new TTileInformation(this))
    , m_selectedLargePerkInformation(new TLargePerkInformation(this))
    , m_hoveredLargePerkInformation(new TLargePerkInformation(this))
    , m_playerName(qtTrId("skill_wheel_dialog_name_dummy"))
    , m_smallPerkSummary(new TPerkInfoModel(this))
    , m_largePerkSummary(new TPerkInfoModel(this))
    , m_mediumPerkSummary(new TPerkInfoModel(this))
{
    m_closingConfirmation->closeOnButtonClick = true;
    m_previewOffer->closeOnButtonClick = true;
    connect(m_closingConfirmation, &TMessageDialogController::acceptClicked, this,
        &TSkillWheelDialogController::onOkClicked);
    connect(m_closingConfirmation, &TMessageDialogController::discardClicked, this,
        &TSkillWheelDialogController::closeDialog);
    // Accepting the offer leads to a wheel action that the dialog displays like one from the
    // server.
    connect(m_previewOffer, &TMessageDialogController::acceptClicked, this,
        &TSkillWheelDialogController::requestSkillWheelPreview);
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(skillWheelSaveWaitMilliseconds);
    // Ends the wait when no answer to a save arrives, so that a later wheel can open the dialog.
    connect(&m_saveTimer, &QTimer::timeout, this, &TSkillWheelDialogController::stopPendingSave);
    // The casts give the list a single element type, which the loop needs to deduce it from two
    // unrelated information classes and a model.
    for (QObject* object : { static_cast<QObject*>(m_selectedTileInformation),
             static_cast<QObject*>(m_hoveredTileInformation), static_cast<QObject*>(m_selectedLargePerkInformation),
             static_cast<QObject*>(m_hoveredLargePerkInformation), static_cast<QObject*>(m_smallPerkSummary),
             static_cast<QObject*>(m_largePerkSummary), static_cast<QObject*>(m_mediumPerkSummary) })
        setQmlOwnedByCpp(object);
}

// The reset also deletes the tile and quarter records, which have no parent that would do it.
TSkillWheelDialogController::~TSkillWheelDialogController()
{
    m_closingConfirmation->close();
    m_previewOffer->close();
    resetDialogData();
}

void TSkillWheelDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The loaded wheel stays until the next one arrives.
    closeDialog();
    m_session = std::move(session);
}

void TSkillWheelDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // The old storage has to be disconnected before it is replaced, or its changes would still be
    // reported as long as someone else keeps it alive. A null storage is accepted and counts as no
    // premium.
    m_premiumConnections.disconnectAll();
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnections.addConnection(connect(m_premiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TSkillWheelDialogController::premiumStatusChanged));
    emit premiumStatusChanged();
}

int TSkillWheelDialogController::getSpentSkillPoints() const
{
    // After a reset m_gridState still holds the points of the previous wheel, so m_loaded decides
    // whether they count.
    return m_loaded ? m_gridState.getTotalPoints() : 0;
}

qmlcomponents::TQuarnEnumsQmlType::EVocation TSkillWheelDialogController::getVocation() const
{
    using EVocation = qmlcomponents::TQuarnEnumsQmlType::EVocation;
    if (!m_loaded)
        return EVocation::None;
    // The order follows skillWheelVocationIndex(): vocation 3 becomes index 2 and so Sorcerer.
    static constexpr EVocation vocations[] { EVocation::Knight, EVocation::Paladin, EVocation::Sorcerer,
        EVocation::Druid };
    return vocations[std::clamp(m_gridState.vocationIndex, 0, 3)];
}

QObject* TSkillWheelDialogController::getSelectedTileInformation() const
{
    return m_selectedTileInformation;
}

QObject* TSkillWheelDialogController::getHoveredTileInformation() const
{
    return m_hoveredTileInformation;
}

QObject* TSkillWheelDialogController::getSelectedLargePerkInformation() const
{
    return m_selectedLargePerkInformation;
}

QObject* TSkillWheelDialogController::getHoveredLargePerkInformation() const
{
    return m_hoveredLargePerkInformation;
}

bool TSkillWheelDialogController::isGridDirty() const
{
    // Compares the points themselves and not the edits made, so adding a point and taking it away
    // again leaves the wheel unchanged.
    return m_loaded && m_gridState.distribution.points != m_serverDistribution;
}

QObject* TSkillWheelDialogController::getSmallPerkSummeryModel() const
{
    return m_smallPerkSummary;
}

QObject* TSkillWheelDialogController::getLargePerkSummeryModel() const
{
    return m_largePerkSummary;
}

QObject* TSkillWheelDialogController::getMediumPerkSummeryModel() const
{
    return m_mediumPerkSummary;
}

bool TSkillWheelDialogController::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

bool TSkillWheelDialogController::rendererSupportsGraphicEffects() const
{
    return !config::isSoftwareRendererActive();
}

// Only the windows go away. The loaded wheel and the pending save stay, which lets the answer to a
// save be recognised after onOkClicked() has closed the dialog.
void TSkillWheelDialogController::close()
{
    m_closingConfirmation->close();
    m_previewOffer->close();
    destroyQmlItem();
    emit dialogClosed();
}

void TSkillWheelDialogController::closeDialog()
{
    close();
}

void TSkillWheelDialogController::createQmlItem()
{
    createQmlItemFromUrl(skillWheelDialogUrl);
}

// Shows whatever is loaded without requesting a wheel. An item that is already open is destroyed
// first, so dialogClosed is emitted even when the dialog is only reopened.
void TSkillWheelDialogController::showDialog()
{
    close();
    createQmlItem();
    show();
}

void TSkillWheelDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case OpenOrUpdateSkillWheelAction:
        // An action that carries this number but is of another class is ignored.
        if (const auto wheel = std::dynamic_pointer_cast<input::TGameActionOpenOrUpdateSkillWheelDialog>(pGameAction))
            receiveWheel(*wheel);
        break;
    case NoSkillWheelAction:
        showNoSkillWheelNotice();
        break;
    case NoSkillWheelPreviewAction:
        showPreviewOffer();
        break;
    case RequestOwnSkillWheelAction:
        // The player asks for the wheel, so the next one has to open the dialog even if a save is
        // still waiting for its answer.
        stopPendingSave();
        break;
    default:
        break;
    }
}

void TSkillWheelDialogController::receiveWheel(const input::TGameActionOpenOrUpdateSkillWheelDialog& wheel)
{
    // The answer to the own save updates the data but does not reopen the dialog that the save closed.
    const bool stayHidden = m_savePending && m_localPlayer;
    // Clears m_savePending and m_localPlayer, which is why stayHidden is worked out before it.
    // From here on m_localPlayer is false and stays so when the creature is not found; such a
    // wheel cannot be saved.
    resetDialogData();
    if (m_session) {
        const auto creatures = m_session->getCreatureStorage();
        const auto creature = creatures ? creatures->getCreature(wheel.getCreatureId()) : nullptr;
        if (creature) {
            m_localPlayer = creature->isPlayer();
            m_playerName = creature->getName();
        } else if (const auto characterInfo = m_session->getCharacterInfoStorage()) {
            const QString name = characterInfo->getCharacterBaseInfo().name;
            if (!name.isEmpty())
                m_playerName = name;
        }
    }
    for (size_t tile = 0; tile < m_serverDistribution.size(); ++tile)
        m_serverDistribution[tile] = static_cast<int32_t>(wheel.getTilePoints()[tile]);
    // The editable points start as a copy of the server's, so isGridDirty() is false until the
    // first edit.
    m_gridState = { &::skillwheel::gridConfiguration, skillWheelVocationIndex(wheel.getVocation()),
        { &::skillwheel::gridConfiguration, m_serverDistribution } };
    // Has to be set before refreshAll(), which builds empty lists for a wheel that is not loaded.
    m_loaded = true;
    m_totalSkillPoints = static_cast<int32_t>(wheel.getTotalPoints());
    m_openMode = wheel.getOpenMode();
    refreshAll();
    emit dataChanged();
    // An open dialog stays open and just gets the new data through dataChanged; a closed one is
    // built anew, unless this wheel answers a save.
    if (!isShown() && !stayHidden) {
        close();
        createQmlItem();
        show();
    }
    stopPendingSave();
}

void TSkillWheelDialogController::showNoSkillWheelNotice()
{
    // The notice shares the dialog whose accept signal runs onOkClicked(), and offers a CANCEL
    // button only.
    m_closingConfirmation->showMessage(qtTrId("info"),
        qtTrId("skill_wheel_warning_no_skill_wheel").arg(skillWheelMinimumLevel),
        { TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("ok"),
            TMessageDialogButton::returnKeys | TMessageDialogButton::escapeKey) });
}

void TSkillWheelDialogController::showPreviewOffer()
{
    m_previewOffer->showMessage(qtTrId("info"),
        qtTrId("skill_wheel_warning_no_skill_wheel").arg(skillWheelMinimumLevel)
            + qtTrId("skill_wheel_warning_no_skill_wheel_show_preview_part").arg(qtTrId("ok")),
        TMessageDialogButton::createOkCancelButtons());
}

// Used both when the wait runs out and when it is no longer wanted, so timer and flag change
// together.
void TSkillWheelDialogController::stopPendingSave()
{
    m_saveTimer.stop();
    m_savePending = false;
}

void TSkillWheelDialogController::requestSkillWheelPreview()
{
    if (!m_session)
        return;
    const auto playerCreature = m_session->getPlayerCreature().lock();
    const auto playerData = m_session->getPlayerData();
    // The preview is an ordinary wheel action: read-only, with no points in total and none in the
    // 36 tiles. A missing player or missing data becomes 0 instead of preventing the preview.
    emit publishGameAction(std::make_shared<input::TGameActionOpenOrUpdateSkillWheelDialog>(OpenModeReadOnly,
        playerData ? playerData->getVocation() : uint8_t { 0 }, playerCreature ? playerCreature->getId() : 0u, 0u,
        std::array<uint32_t, 36> {}));
}

int32_t TSkillWheelDialogController::unspentSkillPoints() const
{
    // Never negative: with a total of 100 and 120 points spent it gives 0, so fillSkill() cannot
    // ask for a negative change.
    return std::max(m_totalSkillPoints - m_gridState.getTotalPoints(), 0);
}

bool TSkillWheelDialogController::canBeSaved() const
{
    // Read-only wheels and those not marked as the local player's can be viewed but not saved, and
    // requestClose() does not ask about them.
    return m_localPlayer && (m_openMode == OpenModeEdit || m_openMode == OpenModeAddPoints);
}

// A number without an entry in skillWheelDialogValues is logged under the name of the calling
// operation; the callers then return without changing anything.
std::optional<int> TSkillWheelDialogController::tileFromQml(int number, const char* operation) const
{
    if (const auto tile = ::skillwheel::skillWheelDialogValues.toSecond(number))
        return tile;
    qWarning() << "Skill wheel:" << operation << "ignores the tile number" << number;
    return std::nullopt;
}

std::optional<TSkillWheelDialogController::TSelection> TSkillWheelDialogController::tileSelectionFromQml(
    int number, const char* operation) const
{
    // There are three outcomes: -1 is an empty selection that blanks the panel, a known tile is a
    // valid one, and an unknown number gives nullopt, on which the callers keep the current
    // selection.
    if (number == -1)
        return TSelection {};
    if (const auto tile = tileFromQml(number, operation))
        return TSelection { *tile, true };
    return std::nullopt;
}

std::optional<TSkillWheelDialogController::TSelection> TSkillWheelDialogController::quarterSelectionFromQml(
    int number, const char* operation) const
{
    if (number == -1)
        return TSelection {};
    // Unlike tiles, quarters need no translation table, as QML uses the same numbers from 0 up to
    // quarterCount - 1.
    if (number >= 0 && number < ::skillwheel::quarterCount)
        return TSelection { number, true };
    qWarning() << "Skill wheel:" << operation << "ignores the quarter number" << number;
    return std::nullopt;
}

void TSkillWheelDialogController::changeTile(int tile, int32_t delta)
{
    // When the grid state refuses the change, the records are not rebuilt and no signal goes out.
    if (!m_gridState.changePoints(tile, delta))
        return;
    refreshAll();
    emit dataChanged();
}

void TSkillWheelDialogController::fillSkill(int GridTileQML)
{
    const auto tile = tileFromQml(GridTileQML, "fillSkill");
    if (!tile || !m_loaded || !canBeIncreased() || !m_gridState.canFillTile(*tile))
        return;
    // Asks for no more than what is unspent and what the tile holds at most: with 30 points left
    // and a maximum of 50 the request is 30.
    changeTile(*tile, std::min(unspentSkillPoints(), m_gridState.configuration->getMaxPoints(*tile)));
}

void TSkillWheelDialogController::addOneToSkill(int GridTileQML)
{
    const auto tile = tileFromQml(GridTileQML, "addOneToSkill");
    // The server refuses a point beyond the total, so none is added once every point is spent.
    if (!tile || !m_loaded || !canBeIncreased() || unspentSkillPoints() <= 0 || !m_gridState.canFillTile(*tile))
        return;
    changeTile(*tile, 1);
}

void TSkillWheelDialogController::clearSkill(int GridTileQML)
{
    const auto tile = tileFromQml(GridTileQML, "clearSkill");
    if (!tile || !m_loaded || !canBeDecreased() || !m_gridState.canReduceTile(*tile))
        return;
    // The negated points empty the tile in one step: a tile with 75 gets a change of -75.
    changeTile(*tile, -m_gridState.distribution.points[static_cast<size_t>(*tile)]);
}

void TSkillWheelDialogController::removeOneFromSkill(int GridTileQML)
{
    const auto tile = tileFromQml(GridTileQML, "removeOneFromSkill");
    if (!tile || !m_loaded || !canBeDecreased() || !m_gridState.canReduceTile(*tile))
        return;
    changeTile(*tile, -1);
}

void TSkillWheelDialogController::onGridTileRightClicked(int GridTileQML)
{
    const auto tile = tileFromQml(GridTileQML, "onGridTileRightClicked");
    if (!tile || !m_loaded)
        return;
    const int32_t points = m_gridState.distribution.points[static_cast<size_t>(*tile)];
    const int32_t maxPoints = m_gridState.configuration->getMaxPoints(*tile);
    const int32_t unspent = m_totalSkillPoints - m_gridState.getTotalPoints();
    if (m_gridState.canFillTile(*tile) && points < maxPoints && unspent > 0) {
        fillSkill(*tile);
        return;
    }
    // Clearing needs a tile that is full, or a wheel with no points left to spend. A partly filled
    // tile is left alone while points remain.
    if (!m_gridState.canReduceTile(*tile) || (points != maxPoints && unspent > 0))
        return;
    clearSkill(*tile);
}

void TSkillWheelDialogController::onGridTileSelected(int GridTileQML)
{
    if (const auto selection = tileSelectionFromQml(GridTileQML, "onGridTileSelected")) {
        // The selection is stored as well as shown, because refreshSelections() fills the panel
        // again from it after each edit.
        m_selectedTile = *selection;
        refreshTileSelection(m_selectedTile, m_selectedTileInformation);
    }
}

void TSkillWheelDialogController::onGridTileHovered(int GridTileQML)
{
    if (const auto selection = tileSelectionFromQml(GridTileQML, "onGridTileHovered")) {
        m_hoveredTile = *selection;
        refreshTileSelection(m_hoveredTile, m_hoveredTileInformation);
    }
}

void TSkillWheelDialogController::onLargePerkSelected(int QuarterQML)
{
    if (const auto selection = quarterSelectionFromQml(QuarterQML, "onLargePerkSelected")) {
        m_selectedQuarter = *selection;
        refreshQuarterSelection(m_selectedQuarter, m_selectedLargePerkInformation);
    }
}

void TSkillWheelDialogController::onLargePerkHovered(int QuarterQML)
{
    if (const auto selection = quarterSelectionFromQml(QuarterQML, "onLargePerkHovered")) {
        m_hoveredQuarter = *selection;
        refreshQuarterSelection(m_hoveredQuarter, m_hoveredLargePerkInformation);
    }
}

void TSkillWheelDialogController::onOkClicked()
{
    // Another character's wheel and a preview can only be looked at: they close without saving.
    if (m_loaded && canBeSaved() && m_gridState.distribution.isValid()) {
        // The flag is set before the action goes out, so the answer is already recognised as
        // belonging to this save whenever it arrives.
        m_savePending = true;
        m_saveTimer.start();
        std::array<uint32_t, 36> points {};
        for (size_t tile = 0; tile < points.size(); ++tile)
            points[tile] = static_cast<uint32_t>(m_gridState.distribution.points[tile]);
        emit publishGameAction(std::make_shared<input::TGameActionSaveSkillWheel>(points));
    }
    closeDialog();
}

void TSkillWheelDialogController::onResetClicked()
{
    // Only the full edit mode may take all points back; adding points or viewing does not allow
    // it. An empty wheel is skipped because nothing would change.
    if (!m_loaded || m_openMode != OpenModeEdit || m_gridState.getTotalPoints() == 0)
        return;
    // m_serverDistribution is left as it is, so the emptied wheel counts as changed and still has
    // to be saved.
    m_gridState.distribution.points.fill(0);
    refreshAll();
    emit dataChanged();
}

void TSkillWheelDialogController::requestClose()
{
    // The question is asked only when there are changes that could be saved; otherwise the dialog
    // closes at once.
    if (!isGridDirty() || !canBeSaved()) {
        closeDialog();
        return;
    }
    m_closingConfirmation->showMessage(qtTrId("skill_wheel_warning_closing_without_saving_title"),
        qtTrId("skill_wheel_warning_closing_without_saving"),
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("yes"), TMessageDialogButton::returnKeys),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("no"), TMessageDialogButton::escapeKey) });
}

void TSkillWheelDialogController::getPremiumClicked()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
    // The store action is already published here, so answering the question about unsaved points
    // does not hold the store back.
    requestClose();
}

// Returns to the state without a wheel, except that m_gridState keeps its old content; m_loaded =
// false is what takes it out of use.
void TSkillWheelDialogController::resetDialogData()
{
    stopPendingSave();
    m_serverDistribution.fill(0);
    m_loaded = false;
    m_totalSkillPoints = 0;
    m_openMode = OpenModeReadOnly;
    clearQmlParameters();
    m_selectedTile = m_hoveredTile = m_selectedQuarter = m_hoveredQuarter = TSelection {};
    // With m_loaded false and the selections empty, this fills all four panels with default
    // values.
    refreshSelections();
    m_localPlayer = false;
    m_playerName = qtTrId("skill_wheel_dialog_name_dummy");
    for (TPerkInfoModel* model : { m_smallPerkSummary, m_largePerkSummary, m_mediumPerkSummary })
        model->setElements({});
    emit dataChanged();
}

// The records are built from the state at this moment and do not follow it, so each change to
// m_gridState has to be followed by this call.
void TSkillWheelDialogController::refreshAll()
{
    rebuildQmlParameters();
    m_smallPerkSummary->setElements(m_loaded ? buildSmallPerkSummary(m_gridState) : std::vector<TPerkInfo> {});
    m_largePerkSummary->setElements(m_loaded ? buildLargePerkSummary(m_gridState) : std::vector<TPerkInfo> {});
    m_mediumPerkSummary->setElements(m_loaded ? buildMediumPerkSummary(m_gridState) : std::vector<TPerkInfo> {});
    refreshSelections();
}

void TSkillWheelDialogController::clearQmlParameters()
{
    if (m_skillParameters.isEmpty() && m_largePerkParameters.isEmpty())
        return;
    // The order matters: the lists are emptied and dataChanged lets QML drop the records before
    // they are deleted. Deleting them first would leave bindings with destroyed objects.
    const QList<QObject*> old = m_skillParameters + m_largePerkParameters;
    m_skillParameters.clear();
    m_largePerkParameters.clear();
    emit dataChanged();
    qDeleteAll(old);
}

void TSkillWheelDialogController::rebuildQmlParameters()
{
    clearQmlParameters();
    if (m_loaded) {
        // The records have no parent, so the two lists own them until clearQmlParameters() deletes
        // them. Tiles are listed in the order of allTiles, quarters by number.
        for (int tile : ::skillwheel::allTiles) {
            QObject* record = makeTileRecord(m_gridState, tile);
            setQmlOwnedByCpp(record);
            m_skillParameters << record;
        }
        for (int quarter = 0; quarter < ::skillwheel::quarterCount; ++quarter) {
            QObject* record = makeQuarterRecord(m_gridState, quarter);
            setQmlOwnedByCpp(record);
            m_largePerkParameters << record;
        }
    }
    emit dataChanged();
}

void TSkillWheelDialogController::refreshSelections()
{
    refreshTileSelection(m_selectedTile, m_selectedTileInformation);
    refreshTileSelection(m_hoveredTile, m_hoveredTileInformation);
    refreshQuarterSelection(m_selectedQuarter, m_selectedLargePerkInformation);
    refreshQuarterSelection(m_hoveredQuarter, m_hoveredLargePerkInformation);
}

void TSkillWheelDialogController::refreshTileSelection(const TSelection& selection, TTileInformation* information)
{
    // Without a wheel or a valid selection the panel gets default values, so no text of an earlier
    // tile remains and makeTileInformation() is not called with an unset number.
    information->setValues(
        m_loaded && selection.valid ? makeTileInformation(m_gridState, selection.number) : TTileInformationValues {});
}

void TSkillWheelDialogController::refreshQuarterSelection(
    const TSelection& selection, TLargePerkInformation* information)
{
    information->setValues(m_loaded && selection.valid ? makeLargePerkInformation(m_gridState, selection.number)
                                                       : TLargePerkInformationValues {});
}

} // namespace quarn::gamewindow
