/*
 * Fills the imbuing dialog from the session's TImbuingStorage and sends the player's confirmed
 * choices to the protocol handler. The handler's show request and the storage's change signal lead
 * to refresh(), which first updates the item and the slot buttons and then takes one of three
 * ways: no slots, an empty slot or a filled one. Both slot ways set m_currentImbuement before the
 * combo boxes and QML records are derived from it. The player's selections change local state
 * alone and reuse the same code, while imbuing and clearing wait for a message box. close() takes
 * everything down and also runs before a session is replaced.
 */
#include "gamewindow/imbuing/TImbuingDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "imbuing/TQmlAstralSource.h"
#include "imbuing/TQmlExistingImbuement.h"
#include "imbuing/TQmlImbuementData.h"
#include "imbuing/TQmlImbuementSlots.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

namespace quarn::gamewindow {

namespace {

// Stands for a value the dialog cannot show, and fills its otherwise empty lists.
const QString imbuingPlaceholderText = QStringLiteral("-");

const QUrl imbuingDialogUrl(QStringLiteral("qrc:/qml/ImbuingDialog.qml"));
const QString emptySlotImage = QStringLiteral("/images/imbuing/imbuing-slot-empty.png");
const QString lockedSlotImage = QStringLiteral("/images/imbuing/imbuing-slot-locked.png");
// Buttons drawn for every item, however many slots it has; those beyond the item's own slots show
// the locked image.
constexpr unsigned int slotButtonCount = 3;
constexpr int smoothFilteringMode = 1;

// Stands for a category without any imbuement.
imbuing::TImbuementData placeholderImbuement()
{
    // Name and category both carry the placeholder text, because rebuildImbuementQmlData()
    // recognises the placeholder by that pair.
    imbuing::TImbuementData placeholder;
    placeholder.name = imbuingPlaceholderText;
    placeholder.category = imbuingPlaceholderText;
    placeholder.description = qtTrId("imbuing_nothing_available");
    return placeholder;
}

// Returns the pointer it was given, with its concrete type, so that a new expression can be
// wrapped right where the object is stored or passed on.
template <class TObject> TObject* keptByCpp(TObject* object)
{
    // Parentless records that QML reads but never owns.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

TImbuingDialogController::TImbuingDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory,
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_instanceFactory(std::move(instanceFactory))
    , m_options(std::move(options))
    , m_resultBox(engine, parentItem, nullptr)
    , m_imbueConfirmation(engine, parentItem, nullptr)
    , m_clearingConfirmation(engine, parentItem, nullptr)
{
    // With this flag the boxes close on a click, so the confirmed handlers only have to act on the
    // answer. The result box asks nothing and therefore has no acceptClicked connection.
    for (TMessageDialogController* box : { &m_resultBox, &m_imbueConfirmation, &m_clearingConfirmation })
        box->closeOnButtonClick = true;
    connect(&m_imbueConfirmation, &TMessageDialogController::acceptClicked, this,
        &TImbuingDialogController::onImbueSlotConfirmed);
    connect(&m_clearingConfirmation, &TMessageDialogController::acceptClicked, this,
        &TImbuingDialogController::onClearSlotConfirmed);
}

TImbuingDialogController::~TImbuingDialogController()
{
    // Frees what an earlier close() has not already taken; delete on a null pointer does nothing.
    // Unlike close(), this body emits no signal and sends nothing to the server.
    for (imbuing::TQmlImbuementSlots* slot : m_imbuementSlots)
        delete slot;
    delete m_currentImbuementData;
    delete m_existingImbuement;
}

void TImbuingDialogController::createQmlItem()
{
    createQmlItemFromUrl(imbuingDialogUrl);
}

void TImbuingDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Must come before m_session is replaced: close() tells the handler of whichever session it
    // finds there, and that has to be the one the dialog was opened for.
    close();
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    const auto handler = m_session->getImbuingProtocolMessageHandler();
    const auto storage = m_session->getImbuingStorage();
    // Handler and storage are tested apart, so a session with just one of them still gets that
    // one's connections.
    if (handler) {
        m_sessionConnections.addConnection(
            connect(handler.get(), &imbuing::TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog, this,
                &TImbuingDialogController::showDialog));
        m_sessionConnections.addConnection(
            connect(handler.get(), &imbuing::TImbuingProtocolMessageHandler::requestCloseImbuingDialog, this,
                &TImbuingDialogController::close));
        m_sessionConnections.addConnection(
            connect(handler.get(), &imbuing::TImbuingProtocolMessageHandler::requestShowResultDialog, this,
                &TImbuingDialogController::onDisplayResultMessage));
    }
    if (storage)
        m_sessionConnections.addConnection(connect(storage.get(), &imbuing::TImbuingStorage::imbuingDataChanged, this,
            &TImbuingDialogController::onImbuingStorageDataChanged));
}

void TImbuingDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // A connection manager of its own lets the session change without cutting the premium
    // connection, and the other way round.
    m_premiumConnections.disconnectAll();
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnections.addConnection(connect(m_premiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TImbuingDialogController::premiumStatusChanged));
    // Sent for a null storage too, since isPremium() is false from then on and QML has to read it
    // again.
    emit premiumStatusChanged();
}

unsigned int TImbuingDialogController::imbuedItemObjectID() const
{
    // 0 stands for no item, as before the first refresh and after close().
    return m_imbuedItem ? m_imbuedItem->getAppearanceType().id : 0;
}

unsigned int TImbuingDialogController::imbuedItemObjectCount() const
{
    // This getter and the three after it pass m_imbuedItem as it is, so TInfo gets an empty
    // pointer while there is no item.
    return TInfo::getQmlCumulativeCount(m_imbuedItem);
}

unsigned int TImbuingDialogController::imbuedItemObjectUpgradeTier() const
{
    return TInfo::getQmlUpgradeTier(m_imbuedItem);
}

TImbuingDialogController::TInfo::ELiquidType TImbuingDialogController::imbuedItemLiquidType() const
{
    return TInfo::getQmlLiquidType(m_imbuedItem);
}

TImbuingDialogController::TInfo::EHookDirection TImbuingDialogController::imbuedItemHookDirection() const
{
    return TInfo::getQmlHookDirection(m_imbuedItem);
}

QList<QObject*> TImbuingDialogController::imbuementSlots() const
{
    // The range constructor turns each record pointer into a QObject*, which needs the complete
    // type included above; the header only declares it. The list refers to the same records and
    // does not copy them.
    return { m_imbuementSlots.begin(), m_imbuementSlots.end() };
}

QStringList TImbuingDialogController::imbuementNamesForCategory() const
{
    // Keeps the order and length of m_categoryImbuements, so an index into these names is also
    // valid for requestSelectImbuement(). The premium mark goes into the shown text alone; the
    // stored names stay as they are.
    QStringList names;
    for (const imbuing::TImbuementData& imbuement : m_categoryImbuements)
        names.append(imbuement.premiumOnly ? imbuement.name + qtTrId("imbuing_premium_mark") : imbuement.name);
    return names;
}

QObject* TImbuingDialogController::currentImbuementData() const
{
    return m_currentImbuementData;
}

QObject* TImbuingDialogController::existingImbuement() const
{
    return m_existingImbuement;
}

bool TImbuingDialogController::isPremium() const
{
    // Without a storage the player counts as not premium.
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

bool TImbuingDialogController::clientSettingSmoothFiltering() const
{
    return m_options && m_options->getAntialiasingMode() == smoothFilteringMode;
}

void TImbuingDialogController::showDialog()
{
    // A request while the dialog is open only refreshes it. The item is created before refresh(),
    // since updateComboBoxes() can call into QML only when the item exists.
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
    refresh();
}

void TImbuingDialogController::onImbuingStorageDataChanged()
{
    refresh();
}

void TImbuingDialogController::refresh()
{
    if (!m_session || !m_session->getImbuingStorage())
        return;
    // Has to run first: it brings m_selectedSlot back into range, and the index into stationSlots
    // below relies on that.
    updateSlotsAndItem();
    const auto& stationSlots = m_session->getImbuingStorage()->getImbuementSlots();
    if (stationSlots.empty()) {
        // An item without slots has nothing to choose or clear: no slot state, no imbuement, buttons disabled.
        m_currentImbuement.reset();
        m_selectedSlotState.reset();
        m_categoryImbuements.clear();
        m_imbuementCategories.clear();
        dropImbuementQmlData();
        emit imbuingCategoriesChanged();
    } else if (stationSlots[m_selectedSlot].isEmpty) {
        showImbuementChoice();
    } else {
        showExistingImbuement();
    }
    // Comes last, so that QML reads the finished state. The records replaced above are still alive
    // at this moment, because they go through deleteLater().
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::updateSlotsAndItem()
{
    const auto storage = m_session->getImbuingStorage();
    const auto& stationSlots = storage->getImbuementSlots();
    // A new item may have fewer slots than the last one: with slot 2 selected and a single slot
    // left, 2 >= 1 falls back to slot 0. An item without slots gives 0 as well.
    if (m_selectedSlot >= stationSlots.size())
        m_selectedSlot = 0;
    // Built anew on every refresh. An item with an upgrade tier needs the other factory call,
    // which takes the tier along.
    m_imbuedItem = storage->hasImbuedItemUpgradeTier()
        ? m_instanceFactory->createUpgradeableObjectInstance(
            storage->getImbuedItemObjectId(), storage->getImbuedItemUpgradeTier(), { 0 })
        : m_instanceFactory->createObjectInstance(
            storage->getImbuedItemObjectId(), worldmap::TWorldMapCoordinate { 0, 0, 0 }, { 0 });
    // Created once and then updated in place until close() deletes them, so the pointers QML holds
    // stay the same over a refresh.
    while (m_imbuementSlots.size() < slotButtonCount)
        m_imbuementSlots.push_back(keptByCpp(new imbuing::TQmlImbuementSlots));
    // For an item with two slots, buttons 0 and 1 are available and button 2 gets the locked
    // image. The size is compared before stationSlots is indexed, which keeps button 2 from
    // reading past the end.
    for (unsigned int i = 0; i < slotButtonCount; ++i) {
        imbuing::TQmlImbuementSlots* button = m_imbuementSlots[i];
        button->setSlotId(i);
        button->setIsActiveInUi(i == m_selectedSlot);
        button->setIsAvailableForImbuement(i < stationSlots.size());
        if (i >= stationSlots.size())
            button->setImageSource(lockedSlotImage);
        else if (stationSlots[i].imbuement.id != 0)
            button->setImageSource(shared::getImbuementIconUrl(stationSlots[i].imbuement.iconId));
        else
            button->setImageSource(emptySlotImage);
    }
}

void TImbuingDialogController::showImbuementChoice()
{
    const auto storage = m_session->getImbuingStorage();
    m_imbuementCategories.clear();
    for (const QString& category : storage->getImbuementCategories())
        m_imbuementCategories.append(category);
    // Keeps the list from being empty, which front() further down relies on.
    if (m_imbuementCategories.isEmpty())
        m_imbuementCategories.append(imbuingPlaceholderText);
    // No slot state means nothing to clear: requestClearImbuement() then returns at once and no
    // TQmlExistingImbuement is built.
    m_selectedSlotState.reset();

    bool keptCurrent = false;
    // Keeps the current choice over a refresh if it is still offered, matched by id and replaced
    // with the storage's present copy, whose category then decides the list. After a slot is
    // cleared, the imbuement that was in it stays selected this way, provided the storage offers
    // it.
    if (m_currentImbuement) {
        const auto& offered = storage->getAvailableImbuements();
        const auto found = std::find_if(offered.begin(), offered.end(),
            [this](const imbuing::TImbuementData& imbuement) { return imbuement.id == m_currentImbuement->id; });
        if (found != offered.end()) {
            m_currentImbuement = *found;
            m_categoryImbuements = storage->getImbuementsOfCategory(found->category);
            keptCurrent = true;
        } else {
            m_currentImbuement.reset();
        }
    }
    // Falls back to the first imbuement of the first category, or to the placeholder if that
    // category has none. Either way m_currentImbuement is set from here on, and the calls below
    // dereference it.
    if (!keptCurrent) {
        m_categoryImbuements = storage->getImbuementsOfCategory(m_imbuementCategories.front());
        if (m_categoryImbuements.empty())
            m_categoryImbuements.push_back(placeholderImbuement());
        m_currentImbuement = m_categoryImbuements.front();
    }
    updateComboBoxes();
    // Dropping has to come before rebuilding, which overwrites m_currentImbuementData and touches
    // m_existingImbuement only for a filled slot. Otherwise the first would leak and the second
    // would still describe the slot shown before.
    dropImbuementQmlData();
    rebuildImbuementQmlData();
    emit imbuingCategoriesChanged();
}

void TImbuingDialogController::showExistingImbuement()
{
    const imbuing::TImbuementSlot& slot = m_session->getImbuingStorage()->getImbuementSlots()[m_selectedSlot];
    // For a filled slot both lists shrink to the one entry it holds, so the combo boxes get index
    // 0 and offer no other choice.
    m_currentImbuement = slot.imbuement;
    m_selectedSlotState = slot;
    m_imbuementCategories = QStringList { slot.imbuement.category };
    m_categoryImbuements = { slot.imbuement };
    updateComboBoxes();
    dropImbuementQmlData();
    rebuildImbuementQmlData();
    emit imbuingCategoriesChanged();
}

void TImbuingDialogController::updateComboBoxes()
{
    // The distance from the start of the list is the index: if the current imbuement is third in
    // its category, imbuementIndex becomes 2. Categories are matched by text, imbuements by id.
    const int categoryIndex = static_cast<int>(
        std::find(m_imbuementCategories.begin(), m_imbuementCategories.end(), m_currentImbuement->category)
        - m_imbuementCategories.begin());
    const int imbuementIndex = static_cast<int>(
        std::find_if(m_categoryImbuements.begin(), m_categoryImbuements.end(),
            [this](const imbuing::TImbuementData& imbuement) { return imbuement.id == m_currentImbuement->id; })
        - m_categoryImbuements.begin());
    // Without an item there is nobody to tell. The indices travel as QVariant, because a QML
    // function with untyped parameters takes them in that type.
    if (QQuickItem* item = getQmlItem())
        QMetaObject::invokeMethod(item, "updateImbuementComboBoxes", Q_ARG(QVariant, QVariant(categoryIndex)),
            Q_ARG(QVariant, QVariant(imbuementIndex)));
}

void TImbuingDialogController::dropImbuementQmlData()
{
    // Deleted only after everyone heard of the change that replaces them.
    if (m_currentImbuementData)
        m_currentImbuementData->deleteLater();
    if (m_existingImbuement)
        m_existingImbuement->deleteLater();
    // Cleared at once, so the getters cannot hand out a record that is only waiting for its
    // deletion.
    m_currentImbuementData = nullptr;
    m_existingImbuement = nullptr;
}

void TImbuingDialogController::rebuildImbuementQmlData()
{
    // Needs m_currentImbuement to be set, which both callers do first.
    bool enough = false;
    const std::vector<imbuing::TAstralSource> owned
        = m_session->getImbuingStorage()->getAvailableAstralSources(m_currentImbuement->id, enough);
    std::array<imbuing::TQmlAstralSource*, 3> sources {};
    const auto& required = m_currentImbuement->astralSources;
    // Always hands over three records. An imbuement that needs two sources fills entries 0 and 1
    // and leaves a default-constructed record as the third.
    for (size_t i = 0; i < sources.size(); ++i) {
        if (i >= required.size()) {
            sources[i] = keptByCpp(new imbuing::TQmlAstralSource);
            continue;
        }
        // Joins the required source with the player's stock by object type. With 25 needed and 10
        // owned the record gets 25 and 10; a source missing from the stock counts as 0.
        const auto ownedEntry = std::find_if(owned.begin(), owned.end(),
            [&](const imbuing::TAstralSource& entry) { return entry.objectTypeId == required[i].objectTypeId; });
        sources[i] = keptByCpp(new imbuing::TQmlAstralSource(required[i].name,
            m_instanceFactory->createObjectInstance(
                required[i].objectTypeId, worldmap::TWorldMapCoordinate { 0, 0, 0 }, { 0 }),
            required[i].count, ownedEntry == owned.end() ? 0 : ownedEntry->count));
    }
    // Both texts must match, so an imbuement sharing only one of them with the placeholder is
    // still treated as real.
    const bool isPlaceholder
        = m_currentImbuement->name == imbuingPlaceholderText && m_currentImbuement->category == imbuingPlaceholderText;
    m_currentImbuementData
        = keptByCpp(new imbuing::TQmlImbuementData(*m_currentImbuement, sources, enough, isPlaceholder));
    if (m_selectedSlotState)
        m_existingImbuement = keptByCpp(new imbuing::TQmlExistingImbuement(m_selectedSlotState->clearingGoldCost,
            m_selectedSlotState->remainingDuration, m_selectedSlotState->imbuement.duration));
}

void TImbuingDialogController::requestSelectImbuementSlot(unsigned int Slot)
{
    // The limit is the number of buttons, not of item slots: on an item with two slots, slot 2
    // passes here and refresh() then sets the selection to 0. It also makes the narrowing to
    // uint8_t below lossless.
    if (Slot == m_selectedSlot || Slot >= m_imbuementSlots.size())
        return;
    m_selectedSlot = static_cast<uint8_t>(Slot);
    // Forgets the choice made for the other slot, so an empty slot starts with the first imbuement
    // again.
    m_currentImbuement.reset();
    refresh();
    if (QQuickItem* item = getQmlItem())
        QMetaObject::invokeMethod(item, "imbuementSlotSelectionChanged");
}

void TImbuingDialogController::requestSelectImbuementCategory(int CategoryIndex)
{
    if (!m_session || !m_session->getImbuingStorage())
        return;
    const auto storage = m_session->getImbuingStorage();
    QString category;
    // The index refers to the list QML shows; a value outside it falls back to the storage's first
    // category.
    if (CategoryIndex >= 0 && CategoryIndex < m_imbuementCategories.size()) {
        category = m_imbuementCategories[CategoryIndex];
    } else {
        const std::vector<QString> categories = storage->getImbuementCategories();
        if (categories.empty())
            return;
        category = categories.front();
    }
    m_categoryImbuements = storage->getImbuementsOfCategory(category);
    if (m_imbuementCategories.isEmpty() || m_categoryImbuements.empty())
        return;
    // showImbuementChoice() looks the current imbuement up by id and takes the category from it,
    // so setting the first entry here is what switches the category.
    m_currentImbuement = m_categoryImbuements.front();
    showImbuementChoice();
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::requestSelectImbuement(int ImbuementIndex)
{
    if (!m_session || !m_session->getImbuingStorage())
        return;
    if (ImbuementIndex < 0 || ImbuementIndex >= static_cast<int>(m_categoryImbuements.size()))
        return;
    const imbuing::TImbuementData& chosen = m_categoryImbuements[static_cast<size_t>(ImbuementIndex)];
    // Picking the imbuement already shown does nothing, so an index sent back by the combo boxes
    // would not start another rebuild.
    if (m_currentImbuement && m_currentImbuement->id == chosen.id)
        return;
    // Copied before showImbuementChoice() assigns m_categoryImbuements, because chosen refers into
    // that vector and may be invalid afterwards.
    m_currentImbuement = chosen;
    showImbuementChoice();
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::requestImbue(bool UseProtectionCharm)
{
    if (!m_currentImbuement)
        return;
    // Kept in a member because the answer comes later, and onImbueSlotConfirmed() takes no
    // arguments.
    m_useProtectionCharm = UseProtectionCharm;
    // The charm is shown as certain success and adds its own price. A successRate of 0.5 reads as
    // 50; with the charm, costs of 15000 and 10000 give 100 and 25000. The sum is made in 64 bits,
    // so it does not wrap at 32.
    const int chance = UseProtectionCharm ? 100 : static_cast<int>(m_currentImbuement->successRate * 100);
    const uint64_t price
        = uint64_t { m_currentImbuement->goldCost } + (UseProtectionCharm ? m_currentImbuement->protectionGoldCost : 0);
    m_imbueConfirmation.showMessage(qtTrId("imbuing_confirm_imbuing_title"),
        qtTrId("imbuing_confirm_imbuing_text")
            .arg(m_currentImbuement->name)
            .arg(chance)
            .arg(::shared::formatUInt64WithEnglishLocale(price)),
        TMessageDialogButton::createYesNoButtons());
}

void TImbuingDialogController::onImbueSlotConfirmed()
{
    // Tested at the moment of the answer, since the session, the choice or the number of slots may
    // have changed while the box was open.
    if (!m_session || !m_currentImbuement || !m_session->getImbuingStorage()
        || m_selectedSlot >= m_session->getImbuingStorage()->getImbuementSlots().size())
        return;
    // Sends the request and changes nothing locally; the dialog follows when the storage reports
    // new data.
    if (const auto handler = m_session->getImbuingProtocolMessageHandler())
        handler->applyImbuement(m_selectedSlot, m_currentImbuement->id, m_useProtectionCharm);
}

void TImbuingDialogController::requestClearImbuement()
{
    // Set only by showExistingImbuement(), so an empty slot never gets as far as the question.
    if (!m_selectedSlotState)
        return;
    m_clearingConfirmation.showMessage(qtTrId("imbuing_confirm_clearing_title"),
        qtTrId("imbuing_confirm_clearing_text")
            .arg(::shared::formatUIntWithEnglishLocale(m_selectedSlotState->clearingGoldCost))
            .arg(m_selectedSlotState->imbuement.name),
        TMessageDialogButton::createYesNoButtons());
}

void TImbuingDialogController::onClearSlotConfirmed()
{
    // The same tests as for imbuing, with the slot state in place of the chosen imbuement.
    if (!m_session || !m_selectedSlotState || !m_session->getImbuingStorage()
        || m_selectedSlot >= m_session->getImbuingStorage()->getImbuementSlots().size())
        return;
    if (const auto handler = m_session->getImbuingProtocolMessageHandler())
        handler->applyClearingCharm(m_selectedSlot);
}

void TImbuingDialogController::onDisplayResultMessage(QString ResultMessage)
{
    // The message box shows plain text, so the server's text cannot bring markup of its own.
    m_resultBox.showMessage(qtTrId("info"), ResultMessage, TMessageDialogButton::createOkButtons());
}

void TImbuingDialogController::requestOpenStoreWithPremiumCategory()
{
    // Publishes an action instead of opening the store itself, and leaves the imbuing dialog open.
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

void TImbuingDialogController::requestClose()
{
    close();
}

void TImbuingDialogController::closeDialog()
{
    close();
}

void TImbuingDialogController::close()
{
    // The boxes go first, so that no question stays on screen for a dialog that is gone.
    m_resultBox.close();
    m_imbueConfirmation.close();
    m_clearingConfirmation.close();
    QQuickItem* item = getQmlItem();
    // Noted before destroyQmlItem(), because the decision to tell the server comes after it.
    const bool wasOpen = item != nullptr;
    if (item)
        QMetaObject::invokeMethod(item, "aboutToBeClosed");
    std::vector<imbuing::TQmlImbuementSlots*> stationSlots;
    // The members are emptied before the signal, so QML reading them again gets an empty list and
    // null pointers instead of records about to be deleted.
    stationSlots.swap(m_imbuementSlots);
    imbuing::TQmlImbuementData* currentData = std::exchange(m_currentImbuementData, nullptr);
    imbuing::TQmlExistingImbuement* existing = std::exchange(m_existingImbuement, nullptr);
    emit imbuingQmlDataChanged();
    for (imbuing::TQmlImbuementSlots* slot : stationSlots)
        delete slot;
    destroyQmlItem();
    emit dialogClosed();
    // The server hears of every close of an open dialog, also of one it asked for itself; a session change
    // with the dialog closed tells it nothing.
    if (wasOpen && m_session)
        if (const auto handler = m_session->getImbuingProtocolMessageHandler())
            handler->closeImbuingDialog();
    // The next opening starts at slot 0 and without a choice. A confirmation arriving late finds
    // neither imbuement nor slot state and returns.
    m_selectedSlot = 0;
    m_imbuedItem.reset();
    m_currentImbuement.reset();
    m_selectedSlotState.reset();
    m_categoryImbuements.clear();
    // Held in locals since the exchange above and freed only after destroyQmlItem() was called.
    delete currentData;
    delete existing;
}

} // namespace quarn::gamewindow
