/*
 * Runs the outfit dialog from request to answer. A request signal makes the controller take the
 * dialog data from the session's storage, fill the outfit, mount and summon lists, note which ids
 * are owned and build the QML item. The request's mode then decides which stored preset list is
 * edited and which game action a confirmation publishes. Preset edits go straight into the
 * storage, whose change signals lead back here to rebuild the presets model.
 */
#include "gamewindow/outfits/TSelectOutfitDialogController.h"

#include "appearances/ColorTables.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TSelectOutfitDialogData.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "input/TGameActionSetHirelingOutfit.h"
#include "input/TGameActionSetPlayerOutfit.h"
#include "input/TGameActionSetShowOffSocketConfiguration.h"
#include "qmlcomponents/TOutfitColorQmlType.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "store/TGameActionOpenStore.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

using qmlcomponents::TOutfitColorQmlType;
using qmlcomponents::TOutfitPresetQmlType;
using TLookDirection = qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;

const QUrl outfitDialogUrl(QStringLiteral("qrc:/qml/OutfitDialog.qml"));
// TOutfitPresetsModel reads the flag under this same spelling, so the two must change together.
const QString everythingOwnedKey = QStringLiteral("everythingOwned");
const QString nameKey = QStringLiteral("name");

// Add-on flags as the game actions take them: bit 0 the first, bit 1 the second.
uint8_t addOnBits(const TOutfitPresetQmlType& preset)
{
    return static_cast<uint8_t>((preset.getOutfitFirstAddOn() ? 1 : 0) | (preset.getOutfitSecondAddOn() ? 2 : 0));
}

// Head, torso, legs and detail from the lowest byte up.
uint32_t colourWord(const TOutfitColorQmlType& colour)
{
    // Indices 1, 2, 3 and 4 for head, torso, legs and detail give 0x04030201. Widening before the
    // shift matters: a detail index of 128 or more shifted by 24 would overflow a signed int.
    return static_cast<uint32_t>(colour.getHeadColorIndex()) | static_cast<uint32_t>(colour.getTorsoColorIndex()) << 8
        | static_cast<uint32_t>(colour.getLegsColorIndex()) << 16
        | static_cast<uint32_t>(colour.getDetailColorIndex()) << 24;
}

// Leaves the object to the QML engine's garbage collector, so C++ must neither delete it nor keep
// the pointer. The callers create their objects without a parent, because a parented object is not
// collected.
template <class T> T* ownedByJavaScript(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}

// Fills what outfits, mounts and summons have in common. The other fields keep their defaults: no
// add-ons, not colourable, gender 2 (unknown) and no twin. An availability outside the enum is
// kept as it is and sorts last in the proxy.
TCustomiseCharacterOutfitData entryRow(uint16_t id, const QString& name, int32_t offerId, int32_t availability)
{
    TCustomiseCharacterOutfitData row;
    row.outfitID = id;
    row.outfitName = name;
    row.offerID = offerId;
    row.outfitType = static_cast<EOutfitType>(availability);
    return row;
}

} // namespace

TSelectOutfitDialogController::TSelectOutfitDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory, QQmlEngine* engine,
    QQuickItem* parentItem, QObject* parent, std::shared_ptr<config::TClientOptions> options)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_instanceFactory(std::move(instanceFactory))
    , m_options(std::move(options))
    , m_renameDialog(engine, parentItem)
{
    m_renameDialog.caption = qtTrId("outfit_preset_rename_dialog_caption");
    // An empty name is a valid answer, so a preset can lose its name through the rename dialog.
    m_renameDialog.allowEmptyText = true;
    m_renameDialog.maxInputLength = 60;
    connect(&m_renameDialog, &TGenericEnterTextDialogController::textEntered, this,
        &TSelectOutfitDialogController::onPresetNameEntered);
}

TSelectOutfitDialogController::~TSelectOutfitDialogController() = default;

void TSelectOutfitDialogController::createQmlItem()
{
    // Without an item there is nothing to set the property on.
    if (!createQmlItemFromUrl(outfitDialogUrl))
        return;
    // Without client options the property is set to false.
    getQmlItem()->setProperty("clientSettingSmoothFiltering",
        m_options && m_options->getIntOption(config::EClientOption::AntialiasingMode) == 1);
}

TSelectOutfitDialogController::EDialogMode TSelectOutfitDialogController::dialogMode() const
{
    // With no data, or with a mode such as 0 or 7, the dialog acts as the player's own outfit
    // selection. The range check also keeps unknown numbers out of the cast below.
    if (!m_data || m_data->mode < 1 || m_data->mode > 6)
        return EDialogMode::SelectOutfit;
    return static_cast<EDialogMode>(m_data->mode);
}

// The flag setters share this one signal, so a change to one flag makes QML read again whatever is
// bound to showChanged. Equal values return early, which keeps two-way bindings from triggering
// each other without end.
void TSelectOutfitDialogController::writeFlag(bool& member, bool value)
{
    if (member == value)
        return;
    member = value;
    emit showChanged();
}

void TSelectOutfitDialogController::setShowMovement(bool show)
{
    writeFlag(m_showMovement, show);
}

bool TSelectOutfitDialogController::showOutfit() const
{
    if (!m_data)
        return false;
    // When a socket is configured the request dictates the value; in the other modes the
    // controller's own flag counts.
    return dialogMode() == EDialogMode::ConfigureShowOffSocket ? m_data->showOutfit : m_showOutfit;
}

void TSelectOutfitDialogController::setShowSummon(bool show)
{
    writeFlag(m_showSummon, show);
}

void TSelectOutfitDialogController::setShowFloor(bool show)
{
    writeFlag(m_showFloor, show);
}

void TSelectOutfitDialogController::setShowOnlyOwnOutfits(bool onlyOwn)
{
    writeFlag(m_showOnlyOwnOutfits, onlyOwn);
}

void TSelectOutfitDialogController::setShowOnlyOwnMounts(bool onlyOwn)
{
    writeFlag(m_showOnlyOwnMounts, onlyOwn);
}

bool TSelectOutfitDialogController::showSocket() const
{
    // The socket mode is reported only when m_data is set, so the comparison also guards the
    // access after it.
    return dialogMode() == EDialogMode::ConfigureShowOffSocket && m_data->showSocket;
}

void TSelectOutfitDialogController::setRandomMount(bool random)
{
    writeFlag(m_randomMount, random);
}

TLookDirection TSelectOutfitDialogController::direction() const
{
    // A direction the preview cannot show faces south.
    if (!m_data || m_data->lookDirection >= static_cast<uint8_t>(TLookDirection::_ECreatureLookDirection_AfterLast))
        return TLookDirection::SOUTH;
    return static_cast<TLookDirection>(m_data->lookDirection);
}

TOutfitPresetQmlType* TSelectOutfitDialogController::selectedOutfitPreset() const
{
    // Each call builds a new preset from the request, so edits made in QML do not reach m_data;
    // they come back through setCharacterConfiguration. Without data the caller gets a default
    // preset, not null.
    auto* preset = ownedByJavaScript(new TOutfitPresetQmlType());
    if (!m_data)
        return preset;
    preset->setOutfitID(m_data->outfitId);
    preset->getOutfitColor()->setHeadColorIndex(m_data->outfitHead);
    preset->getOutfitColor()->setTorsoColorIndex(m_data->outfitTorso);
    preset->getOutfitColor()->setLegsColorIndex(m_data->outfitLegs);
    preset->getOutfitColor()->setDetailColorIndex(m_data->outfitDetail);
    preset->setOutfitFirstAddOn((m_data->outfitAddons & 1) != 0);
    preset->setOutfitSecondAddOn((m_data->outfitAddons & 2) != 0);
    preset->setMountID(m_data->mountId);
    preset->getMountColor()->setHeadColorIndex(m_data->mountHead);
    preset->getMountColor()->setTorsoColorIndex(m_data->mountTorso);
    preset->getMountColor()->setLegsColorIndex(m_data->mountLegs);
    preset->getMountColor()->setDetailColorIndex(m_data->mountDetail);
    preset->setSummonID(m_data->summonId);
    return preset;
}

QVariantList TSelectOutfitDialogController::hsvColors() const
{
    // Built on the first call and shared by later ones; the table does not depend on the session
    // or the request.
    static const QVariantList colours = [] {
        QVariantList table;
        for (int32_t index = 0; index < TOutfitColorQmlType::highestColorIndex; ++index)
            table.append(appearances::getOutfitColor(index));
        return table;
    }();
    return colours;
}

bool TSelectOutfitDialogController::isMounted() const
{
    return m_data && m_data->flag8;
}

bool TSelectOutfitDialogController::canBeColorized(uint16_t outfitId) const
{
    // Ids unknown to the factory are ruled out before the lookup below.
    if (!m_instanceFactory || !m_instanceFactory->hasAppearanceType(appearances::EAppearanceKind::OUTFIT, outfitId))
        return false;
    try {
        // Colouring needs a layer beyond the base one in the idle sprites: 1 layer gives false, 2
        // give true.
        return m_instanceFactory->getAppearanceType(appearances::EAppearanceKind::OUTFIT, outfitId)
                   .getFrameGroupSpriteInfo(appearances::EFrameGroup::OUTFIT_IDLE)
                   .layers
            > 1;
    } catch (const std::invalid_argument&) {
        // An appearance whose lookup throws this is listed as not colourable, so one odd outfit
        // does not stop the whole dialog from opening.
        return false;
    }
}

void TSelectOutfitDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Cuts the old handler and storage off first, so that their signals cannot reach the
    // controller once it works with another session.
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    // Must happen before the return for a null session: editedPresets takes a null storage to mean
    // that there are no presets to edit.
    m_storage.reset();
    if (!m_session)
        return;
    if (const auto handler = m_session->getPlayerProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(handler.get(), &game::TPlayerProtocolMessageHandler::showSelectOutfitDialog, this,
                &TSelectOutfitDialogController::onShowSelectOutfitDialog));
    m_storage = m_session->getOutfitDialogStorage();
    if (m_storage) {
        m_sessionConnections.addConnection(
            connect(m_storage.get(), &game::TOutfitDialogStorage::customizeCharacterPresetsChanged, this,
                &TSelectOutfitDialogController::onCharacterPresetsChanged));
        m_sessionConnections.addConnection(
            connect(m_storage.get(), &game::TOutfitDialogStorage::configureShowOffSocketPresetsChanged, this,
                &TSelectOutfitDialogController::onCharacterPresetsChanged));
    }
    // Fills the presets model at once; the connections above report only later changes.
    onCharacterPresetsChanged();
}

void TSelectOutfitDialogController::onShowSelectOutfitDialog()
{
    // The signal carries no data, so the storage must already hold the request when it arrives.
    if (!m_storage || !m_storage->selectOutfitDialogData)
        return;
    // A new request replaces an open dialog, which is never answered.
    if (getQmlItem())
        close();
    m_data = m_storage->selectOutfitDialogData;
    // Ids owned in the previous request must not count for this one; the loops below fill the set
    // again.
    m_owned.clear();

    const auto& pairs = m_data->outfitsForBothGenders;
    std::vector<TCustomiseCharacterOutfitData> outfits;
    for (const game::TSelectOutfitDialogOutfit& outfit : m_data->outfits) {
        TCustomiseCharacterOutfitData row = entryRow(outfit.id, outfit.name, outfit.storeOfferId, outfit.availability);
        row.addOns = outfit.addons;
        row.canBeColorized = canBeColorized(outfit.id);
        const auto pair = std::find_if(pairs.begin(), pairs.end(),
            [id = outfit.id](const auto& genders) { return genders.first == id || genders.second == id; });
        // With the pair (128, 136), outfit 136 gets the twin 128 and outfit 128 the twin 136. An
        // outfit in no pair is its own twin, which keeps 0 for pairs that lack a counterpart.
        row.otherGenderOutfitID
            = pair == pairs.end() ? outfit.id : (pair->first == outfit.id ? pair->second : pair->first);
        const auto isMember = [&pairs, id = outfit.id](bool first) {
            return std::any_of(pairs.begin(), pairs.end(),
                [&](const auto& genders) { return (first ? genders.first : genders.second) == id; });
        };
        // The first id of a pair is the male outfit, the second the female one. A twin of 0 leaves
        // the gender unknown even though the outfit is in a pair, and an id on both sides counts
        // as male.
        if (row.otherGenderOutfitID == 0 || pairs.empty())
            row.outfitGender = static_cast<int32_t>(EOutfitGender::OutfitGenderUnknown);
        else if (isMember(true))
            row.outfitGender = static_cast<int32_t>(EOutfitGender::OutfitGenderMale);
        else if (isMember(false))
            row.outfitGender = static_cast<int32_t>(EOutfitGender::OutfitGenderFemale);
        else
            row.outfitGender = static_cast<int32_t>(EOutfitGender::OutfitGenderUnknown);
        // Owning one outfit of a pair counts for both, so a preset saved with the other gender's
        // version still shows as owned.
        if (row.outfitType == EOutfitType::OutfitTypeOwned) {
            m_owned.insert(row.outfitID);
            if (row.otherGenderOutfitID != 0)
                m_owned.insert(row.otherGenderOutfitID);
        }
        outfits.push_back(row);
    }
    // Besides converting the entries this records the owned ids, so it has to run for mounts and
    // summons before the presets are judged at the end.
    const auto entryRows = [this](const std::vector<game::TSelectOutfitDialogEntry>& entries) {
        std::vector<TCustomiseCharacterOutfitData> rows;
        for (const game::TSelectOutfitDialogEntry& entry : entries) {
            rows.push_back(entryRow(entry.id, entry.name, entry.storeOfferId, entry.availability));
            if (rows.back().outfitType == EOutfitType::OutfitTypeOwned)
                m_owned.insert(entry.id);
        }
        return rows;
    };
    m_outfits.rows().setElements(std::move(outfits));
    m_mounts.rows().setElements(entryRows(m_data->mounts));
    m_summons.rows().setElements(entryRows(m_data->summons));
    // A new request starts with unfiltered lists; refresh then sorts the rows that were just
    // replaced.
    for (TCustomizeCharacterSortProxyModel* list : { &m_outfits, &m_mounts, &m_summons }) {
        list->resetFilter();
        list->refresh();
    }
    // Written without showChanged, which is enough because the item that reads it is created only
    // afterwards.
    m_randomMount = m_data->flag12;

    createQmlItem();
    show();
    // Comes after the lists because it depends on the new mode and on the complete set of owned
    // ids.
    onCharacterPresetsChanged();
}

// Points into the storage, so callers change the stored presets in place. Null means no storage or
// a mode without presets, such as the hireling's. The pointer is meant for immediate use, as the
// storage owns the list.
std::vector<QJsonObject>* TSelectOutfitDialogController::editedPresets() const
{
    if (!m_storage)
        return nullptr;
    switch (dialogMode()) {
    case EDialogMode::SelectOutfit:
        return &m_storage->customiseCharacterPresets;
    case EDialogMode::ConfigureShowOffSocket:
        return &m_storage->configureShowOffSocketPresets;
    default:
        return nullptr;
    }
}

void TSelectOutfitDialogController::announcePresetsChanged()
{
    // Callers come here only after editedPresets gave them a list, which guarantees that m_storage
    // is set. The signal returns to onCharacterPresetsChanged, so the edit also shows up in the
    // model.
    if (dialogMode() == EDialogMode::ConfigureShowOffSocket)
        emit m_storage->configureShowOffSocketPresetsChanged();
    else
        emit m_storage->customizeCharacterPresetsChanged();
    // The character's configuration is written only when a section reports a change; without this the presets would
    // be lost with the session.
    emit m_storage->configurationChangedFromUserInput();
}

bool TSelectOutfitDialogController::isOwnedOrNone(int id) const
{
    // Id 0 stands for an empty slot, such as a preset without a mount, and needs no ownership.
    return id == 0 || m_owned.count(static_cast<uint16_t>(id)) > 0;
}

void TSelectOutfitDialogController::onCharacterPresetsChanged()
{
    const std::vector<QJsonObject>* stored = editedPresets();
    // Works on a copy, so the computed flag goes to the model and not into the stored presets.
    std::vector<QJsonObject> presets = stored ? *stored : std::vector<QJsonObject> {};
    TOutfitPresetQmlType scratch;
    for (QJsonObject& preset : presets) {
        // Presets that cannot be read stay in the list without a new flag. Dropping them would
        // shift the rows against the storage, and the save, delete and rename indices would hit
        // the wrong preset.
        if (!scratch.canBeFilledFromJsonObject(preset))
            continue;
        scratch.fromJsonObject(preset);
        // Outfit, mount and summon must each be owned or absent; a single unowned part makes the
        // flag false.
        preset.insert(everythingOwnedKey,
            isOwnedOrNone(scratch.getOutfitID()) && isOwnedOrNone(scratch.getMountID())
                && isOwnedOrNone(scratch.getSummonID()));
    }
    m_presets.setElements(std::move(presets));
}

void TSelectOutfitDialogController::outfitPresetsSaveIndex(const QJsonObject& preset, int index)
{
    std::vector<QJsonObject>* presets = editedPresets();
    if (!presets)
        return;
    // Index -1 appends. With three presets, 2 overwrites the last one while 3 matches nothing;
    // other negative numbers become huge in the cast and match nothing either.
    if (index == -1)
        presets->push_back(preset);
    else if (static_cast<size_t>(index) < presets->size())
        (*presets)[static_cast<size_t>(index)] = preset;
    announcePresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsDeleteIndex(int index)
{
    std::vector<QJsonObject>* presets = editedPresets();
    // The cast turns a negative index into a huge number, so this one comparison rejects both
    // ends. Here -1 has no special meaning, unlike in outfitPresetsSaveIndex.
    if (!presets || static_cast<size_t>(index) >= presets->size())
        return;
    presets->erase(presets->begin() + index);
    announcePresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsRenameIndex(int index)
{
    const std::vector<QJsonObject>* presets = editedPresets();
    if (!presets || static_cast<size_t>(index) >= presets->size())
        return;
    // The new name arrives later through textEntered, which does not say which preset it belongs
    // to.
    m_renameIndex = index;
    TOutfitPresetQmlType scratch;
    scratch.fromJsonObject((*presets)[static_cast<size_t>(index)]);
    m_renameDialog.showWithText(scratch.getName());
}

void TSelectOutfitDialogController::onPresetNameEntered(QString name)
{
    std::vector<QJsonObject>* presets = editedPresets();
    // Checked again because the list may have become shorter, or the mode may have changed, while
    // the rename dialog was open.
    if (!presets || static_cast<size_t>(m_renameIndex) >= presets->size())
        return;
    (*presets)[static_cast<size_t>(m_renameIndex)].insert(nameKey, name);
    announcePresetsChanged();
}

// Publishes the player's choice in the form the current mode needs, then closes. A null preset or
// missing data skips the publishing but still closes the dialog.
void TSelectOutfitDialogController::setCharacterConfiguration(
    TOutfitPresetQmlType* preset, int lookDirectionRaw, bool showSocket)
{
    if (preset && m_data) {
        const TOutfitColorQmlType& outfit = *preset->getOutfitColor();
        const TOutfitColorQmlType& mount = *preset->getMountColor();
        const auto outfitId = static_cast<uint16_t>(preset->getOutfitID());
        const auto index = [](int colourIndex) { return static_cast<uint8_t>(colourIndex); };
        switch (dialogMode()) {
        case EDialogMode::SelectOutfit:
            // The player action takes the colours of outfit and mount as single bytes and carries
            // the random mount choice along.
            emit publishGameAction(std::make_shared<input::TGameActionSetPlayerOutfit>(outfitId,
                index(outfit.getHeadColorIndex()), index(outfit.getTorsoColorIndex()),
                index(outfit.getLegsColorIndex()), index(outfit.getDetailColorIndex()), addOnBits(*preset),
                static_cast<uint16_t>(preset->getMountID()), index(mount.getHeadColorIndex()),
                index(mount.getTorsoColorIndex()), index(mount.getLegsColorIndex()), index(mount.getDetailColorIndex()),
                static_cast<uint16_t>(preset->getSummonID()), m_randomMount));
            break;
        case EDialogMode::HirelingSelectOutfit:
            // Hirelings get no mount or summon, and their add-ons go out as two booleans where the
            // other actions take bits.
            emit publishGameAction(std::make_shared<input::TGameActionSetHirelingOutfit>(outfitId,
                index(outfit.getHeadColorIndex()), index(outfit.getTorsoColorIndex()),
                index(outfit.getLegsColorIndex()), index(outfit.getDetailColorIndex()), preset->getOutfitFirstAddOn(),
                preset->getOutfitSecondAddOn(), m_data->value9));
            break;
        case EDialogMode::ConfigureShowOffSocket:
            // The socket's position and type are passed back from the request to tell which socket
            // is meant. Each set of four colours travels as one packed word.
            emit publishGameAction(std::make_shared<input::TGameActionSetShowOffSocketConfiguration>(
                m_data->socketPosition, m_data->socketStackPosition, m_data->socketTypeId, outfitId, colourWord(outfit),
                addOnBits(*preset), static_cast<uint16_t>(preset->getMountID()), colourWord(mount),
                static_cast<uint8_t>(lookDirectionRaw), showSocket));
            break;
        // The remaining modes have nothing to send and only close.
        default:
            break;
        }
    }
    close();
}

void TSelectOutfitDialogController::copyToClipboard(QObject* data)
{
    // The cast tells the two kinds apart at run time; null or an object of another type leaves the
    // clipboard as it was.
    if (const auto* colour = qobject_cast<TOutfitColorQmlType*>(data))
        m_clipboard.setJsonObjectAsBase64String(colour->toJsonObject());
    else if (const auto* preset = qobject_cast<TOutfitPresetQmlType*>(data))
        m_clipboard.setJsonObjectAsBase64String(preset->toJsonObject());
}

QObject* TSelectOutfitDialogController::createFromClipboard()
{
    // The shape of the pasted JSON decides what is created, with a colour set tried before a whole
    // preset. The probes live on the stack, so an object for QML is allocated only once its data
    // is known to fit.
    const QJsonObject pasted = m_clipboard.getBase64StringAsJsonObject();
    TOutfitColorQmlType colourProbe;
    if (colourProbe.canBeFilledFromJsonObject(pasted)) {
        auto* colour = ownedByJavaScript(new TOutfitColorQmlType());
        colour->fromJsonObject(pasted);
        return colour;
    }
    TOutfitPresetQmlType presetProbe;
    if (presetProbe.canBeFilledFromJsonObject(pasted)) {
        auto* preset = ownedByJavaScript(new TOutfitPresetQmlType());
        preset->fromJsonObject(pasted);
        return preset;
    }
    // The clipboard holds neither kind, so QML has to expect null.
    return nullptr;
}

void TSelectOutfitDialogController::onClickedOpenStoreOffer(int offerID)
{
    // Leaves the dialog without publishing an outfit; choices not yet confirmed are dropped when
    // the store opens.
    close();
    emit publishGameAction(input::makeOpenStoreGameAction(store::TStoreOpenParameters::forOfferID(0, offerID)));
}

void TSelectOutfitDialogController::onCancelClicked()
{
    // Nothing is published, but preset edits made in the meantime remain, as they went into the
    // storage at once.
    close();
}

void TSelectOutfitDialogController::onControllerFinished()
{
    // Removes the item when the dialog has ended; the next request builds a new one that reads the
    // new data from the start.
    destroyQmlItem();
}

} // namespace quarn::gamewindow
