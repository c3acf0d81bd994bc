/*
 * Copies the podium offer from the session's outfit dialog storage into members that QML reads and
 * edits, then packs them into one game action on OK. setGameSession has to come first, because it
 * connects the protocol handler and fetches the storage that an opening reads. The chosen race
 * links the parts: the skin lookup, the preview after a pick and the id that is sent all go by it,
 * while the selected index only records a row.
 */
#include "gamewindow/cyclopedia/TConfigureBossPodiumDialogController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TConfigureBossPodiumData.h"
#include "game/TOutfitDialogStorage.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "input/TGameActionSetBossConfiguration.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

TConfigureBossPodiumDialogController::TConfigureBossPodiumDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
    , m_outfitPreset(new qmlcomponents::TOutfitPresetQmlType(this))
{
}

TConfigureBossPodiumDialogController::~TConfigureBossPodiumDialogController() = default;

void TConfigureBossPodiumDialogController::createQmlItem()
{
    if (!createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/ConfigureBossPodiumDialog.qml"))))
        return;
    // True only for a mode of exactly 1; a missing options object counts as off. The option is
    // read only when this runs, so a later change doesn't reach an item that already exists.
    getQmlItem()->setProperty("clientSettingSmoothFiltering",
        m_clientOptions && m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1);
}

void TConfigureBossPodiumDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Cutting the old connections first keeps a former session's handler from opening this dialog.
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    // With a null session the storage stays empty, and onShowConfigureBossPodiumDialog then
    // returns early.
    m_outfitDialogStorage.reset();
    if (!m_session)
        return;
    if (const auto handler = m_session->getPlayerProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(handler.get(), &game::TPlayerProtocolMessageHandler::showConfigureBossPodiumDialog, this,
                &TConfigureBossPodiumDialogController::onShowConfigureBossPodiumDialog));
    m_outfitDialogStorage = m_session->getOutfitDialogStorage();
}

void TConfigureBossPodiumDialogController::setShowOutfit(bool show)
{
    // Emitting only on a real change keeps a QML binding that writes the value back from looping.
    // showChanged is shared by outfit, floor, socket and direction, so one emit makes QML read all
    // four again.
    if (show == m_showOutfit)
        return;
    m_showOutfit = show;
    emit showChanged();
}

void TConfigureBossPodiumDialogController::setShowFloor(bool show)
{
    if (show == m_showFloor)
        return;
    m_showFloor = show;
    emit showChanged();
}

void TConfigureBossPodiumDialogController::setShowSocket(bool show)
{
    if (show == m_showSocket)
        return;
    m_showSocket = show;
    emit showChanged();
}

void TConfigureBossPodiumDialogController::setDirection(ELookDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    emit showChanged();
}

void TConfigureBossPodiumDialogController::setSelectedIndex(int index)
{
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

int TConfigureBossPodiumDialogController::chosenOutfit() const
{
    const game::TConfigureBossPodiumBoss* skin = firstSkinOfChosenRace();
    return skin ? skin->outfit.lookType : 0;
}

void TConfigureBossPodiumDialogController::setChosenRace(int race)
{
    if (race == m_chosenRace)
        return;
    m_chosenRace = race;
    emit chosenRaceChanged();
}

const game::TConfigureBossPodiumBoss* TConfigureBossPodiumDialogController::firstSkinOfChosenRace() const
{
    // Several skins may share a race id; the first in the source list's order wins.
    for (const game::TConfigureBossPodiumBoss& skin : m_skins.skins()->getElements()) {
        if (skin.raceId == m_chosenRace)
            return &skin;
    }
    return nullptr;
}

void TConfigureBossPodiumDialogController::replacePreview(const game::TOutfitDescription* outfit)
{
    // A null outfit leaves the new preset as constructed, which is the empty look.
    auto* preview = new qmlcomponents::TOutfitPresetQmlType(this);
    if (outfit) {
        preview->setOutfitID(outfit->lookType);
        qmlcomponents::TOutfitColorQmlType* colors = preview->getOutfitColor();
        colors->setHeadColorIndex(outfit->head);
        colors->setTorsoColorIndex(outfit->torso);
        colors->setLegsColorIndex(outfit->legs);
        colors->setDetailColorIndex(outfit->detail);
        preview->setOutfitFirstAddOn(outfit->firstAddOn);
        preview->setOutfitSecondAddOn(outfit->secondAddOn);
        preview->setIsObjectOutfit(outfit->isObject);
    }
    // After the swap the local pointer holds the old preset. It must outlive the signal, during
    // which QML moves its bindings to the new one, so it is deleted last and only once control is
    // back in the event loop.
    std::swap(preview, m_outfitPreset);
    emit selectedBossOutfitChanged();
    preview->deleteLater();
}

void TConfigureBossPodiumDialogController::onShowConfigureBossPodiumDialog()
{
    if (!m_outfitDialogStorage || !m_outfitDialogStorage->configureBossPodiumData)
        return;
    // Sharing ownership keeps this offer alive while the dialog is open, even if the storage gets
    // a newer one; onOkClicked still needs its podium position.
    m_data = m_outfitDialogStorage->configureBossPodiumData;
    const game::TOutfitDescription& current = m_data->playerOutfit;
    // A podium with look type 0 starts with the outfit switched on, even if the server sent
    // showOutfit as false.
    m_showOutfit = current.lookType == 0 || m_data->showOutfit;
    m_showSocket = m_data->showSocket;
    m_direction = static_cast<ELookDirection>(m_data->lookDirection);
    replacePreview(&current);

    const std::vector<game::TConfigureBossPodiumBoss>& skins = m_data->bosses;
    // Race and outfit must both match, as the race alone may fit several skins. With races 5, 7,
    // 7, a selected race of 7 and an outfit equal to the third skin's, the index is 2; without a
    // match it is -1.
    const auto preselected
        = std::find_if(skins.begin(), skins.end(), [this](const game::TConfigureBossPodiumBoss& skin) {
              return skin.raceId == m_data->selectedBossRaceId && skin.outfit == m_data->playerOutfit;
          });
    m_selectedIndex = preselected == skins.end() ? -1 : static_cast<int>(preselected - skins.begin());
    emit selectedIndexChanged();
    setChosenRace(m_data->selectedBossRaceId);

    // The model outlives the QML item, so a filter left from an earlier opening has to be cleared
    // here.
    m_skins.skins()->setElements(skins);
    m_skins.resetFilter();
    m_skins.invalidate();

    // Members and model are filled by now, so the new item's bindings start with this podium's
    // values.
    createQmlItem();
    show();
}

void TConfigureBossPodiumDialogController::onIndexChanged(int SelectedIndex, int ChosenRace)
{
    // The race must be set before the lookup, which goes by m_chosenRace. A race that no skin has
    // falls back to 0 with an empty preview, and OK then sends only if the socket shows.
    setSelectedIndex(SelectedIndex);
    setChosenRace(ChosenRace);
    const game::TConfigureBossPodiumBoss* skin = firstSkinOfChosenRace();
    if (!skin)
        setChosenRace(0);
    replacePreview(skin ? &skin->outfit : nullptr);
}

void TConfigureBossPodiumDialogController::onOkClicked()
{
    // Race 0 with the socket shown is sent; race 12 with outfit and socket both hidden is not.
    if (!m_data || !(m_showSocket || (m_chosenRace != 0 && m_showOutfit)))
        return;
    // Position, stack position and type id go back as the server offered them, to name the podium.
    // The floor switch is not sent.
    emit publishGameAction(std::make_shared<input::TGameActionSetBossConfiguration>(static_cast<uint32_t>(m_chosenRace),
        m_data->podiumPosition, m_data->podiumStackPosition, m_data->podiumTypeId, static_cast<uint8_t>(m_direction),
        m_showSocket, m_showOutfit));
    close();
}

void TConfigureBossPodiumDialogController::onCancelClicked()
{
    close();
}

void TConfigureBossPodiumDialogController::onControllerFinished()
{
    destroyQmlItem();
}

} // namespace quarn::gamewindow
