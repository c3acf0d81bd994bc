#include "gamewindow/trade/TCharacterTradeDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "chat/text/THtmlFormattingHelper.h"
#include "game/IGameSession.h"
#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TCharacterTradeNotificationsAbstractListModel.h"
#include "gamewindow/trade/TItemHighlightsSortProxyModel.h"
#include "gamewindow/records/TQMLCharacterData.h"
#include "gamewindow/trade/TTextualHighlightsSortProxyModel.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"
#include "trade/TCharacterAuctionRequest.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"

#include <QDateTime>
#include <QUrl>

namespace quarn::gamewindow {

namespace {

constexpr int32_t openCharacterTradeType = 286;
constexpr int32_t storeItemsCategory = 4;
using EStatus = qmlcomponents::TQuarnEnumsQmlType::EYesNoWarning;

// A translated text with colour codings, turned into rich text.
QString colouredText(QString text)
{
    chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(text);
    return text;
}

// Server text inserted into a coded text: escaped for rich text, and unable to start a coding of its own.
QString insertedServerText(const QString& text)
{
    return chat::THtmlFormattingHelper::escapeCodingCharacters(text.toHtmlEscaped());
}

} // namespace

TCharacterTradeDialogController::TCharacterTradeDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_characterData(new TQMLCharacterData(this))
    , m_configuration(new TCharacterAuctionConfiguration(this))
    , m_conditions(new TCharacterTradeNotificationsAbstractListModel(this))
    , m_confirmations(new TCharacterTradeNotificationsAbstractListModel(this))
    , m_highlights(new TTextualHighlightsSortProxyModel(m_configuration->selectedHighlights(), false, this))
    , m_overviewHighlights(new TTextualHighlightsSortProxyModel(m_configuration->selectedHighlights(), true, this))
    , m_items(new TItemHighlightsSortProxyModel(m_configuration->selectedItems(), false, this))
    , m_overviewItems(new TItemHighlightsSortProxyModel(m_configuration->selectedItems(), true, this))
{
    // A picked entry leaves the picker and shows in the character overview.
    connect(m_configuration, &TCharacterAuctionConfiguration::selectedHighlightsChanged, this, [this] {
        m_highlights->refilter();
        m_overviewHighlights->refilter();
    });
    connect(m_configuration, &TCharacterAuctionConfiguration::selectedItemsChanged, this, [this] {
        m_items->refilter();
        m_overviewItems->refilter();
    });
}

TCharacterTradeDialogController::~TCharacterTradeDialogController() = default;

void TCharacterTradeDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_session = std::move(session);
    close();
    m_storageConnections.disconnectAll();
    m_storage = m_session ? m_session->getCharacterTradeStorage() : nullptr;
    if (m_storage)
        m_storageConnections.addConnection(connect(m_storage.get(), &trade::TCharacterTradeStorage::infoUpdated, this,
            &TCharacterTradeDialogController::onInfoUpdated));
}

void TCharacterTradeDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/CharacterTradeDialog.qml")));
}

void TCharacterTradeDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == openCharacterTradeType)
        showDialog();
}

void TCharacterTradeDialogController::showDialog()
{
    close();
    createQmlItem();
    show();
    const auto handler = m_session ? m_session->getCharacterTradeProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    handler->requestBaseData();
    handler->requestHighlights();
    m_hasUnfulfilledConditions = true;
    m_hasConfirmationError = true;
    m_configuration->reset();
    emit hasUnfulfilledConditionsChanged();
    emit hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::closeDialog()
{
    close();
}

void TCharacterTradeDialogController::closeButtonClicked()
{
    close();
}

void TCharacterTradeDialogController::requestClose()
{
    close();
}

void TCharacterTradeDialogController::addHighlight(int HighlightID)
{
    m_configuration->addHighlight(HighlightID);
}

void TCharacterTradeDialogController::removeHighlight(int HighlightID)
{
    m_configuration->removeHighlight(HighlightID);
}

void TCharacterTradeDialogController::addItem(int ItemID, int UpgradeTier)
{
    m_configuration->addItem({ static_cast<uint16_t>(ItemID), static_cast<uint8_t>(UpgradeTier) });
}

void TCharacterTradeDialogController::removeItem(int ItemID, int UpgradeTier)
{
    m_configuration->removeItem({ static_cast<uint16_t>(ItemID), static_cast<uint8_t>(UpgradeTier) });
}

trade::TCharacterAuctionRequest TCharacterTradeDialogController::auctionRequest() const
{
    trade::TCharacterAuctionRequest request;
    request.minimumBid = m_configuration->minimumBid();
    request.auctionEndTimestamp = m_configuration->auctionEndTimestamp();
    for (const auto& [typeId, tier] : *m_configuration->selectedItems())
        request.selectedItems.push_back({ typeId, tier });
    for (const int32_t id : *m_configuration->selectedHighlights()) {
        if (id > storeItemHighlightBase)
            request.selectedStoreItems.push_back({ static_cast<uint16_t>(id - storeItemHighlightBase), 0 });
        else if (id >= 0)
            request.selectedHighlightIds.push_back(static_cast<uint16_t>(id));
    }
    return request;
}

void TCharacterTradeDialogController::requestConditions()
{
    const auto handler = m_session ? m_session->getCharacterTradeProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    handler->requestBaseData();
    m_hasUnfulfilledConditions = true;
    emit hasUnfulfilledConditionsChanged();
}

void TCharacterTradeDialogController::requestCheckConfiguration()
{
    const auto handler = m_session ? m_session->getCharacterTradeProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    handler->checkConfiguration(auctionRequest());
    m_hasConfirmationError = true;
    emit hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::requestConfirmConfiguration()
{
    if (const auto handler = m_session ? m_session->getCharacterTradeProtocolMessageHandler() : nullptr)
        handler->confirmConfiguration(auctionRequest());
}

QObject* TCharacterTradeDialogController::characterData() const
{
    return m_characterData;
}
QObject* TCharacterTradeDialogController::auctionConfiguration() const
{
    return m_configuration;
}
QObject* TCharacterTradeDialogController::conditionsModel() const
{
    return m_conditions;
}
QObject* TCharacterTradeDialogController::highlightsModel() const
{
    return m_highlights;
}
QObject* TCharacterTradeDialogController::itemsModel() const
{
    return m_items;
}
QObject* TCharacterTradeDialogController::characterOverviewHighlightsModel() const
{
    return m_overviewHighlights;
}
QObject* TCharacterTradeDialogController::characterOverviewItemsModel() const
{
    return m_overviewItems;
}
QObject* TCharacterTradeDialogController::confirmationsModel() const
{
    return m_confirmations;
}

void TCharacterTradeDialogController::onInfoUpdated(trade::ECharacterTradeDataType DataType)
{
    if (!m_storage)
        return;
    switch (DataType) {
    case trade::ECharacterTradeDataType::BaseData:
        onBaseData();
        break;
    case trade::ECharacterTradeDataType::HighlightsItemsData:
        onHighlightItems();
        break;
    case trade::ECharacterTradeDataType::HighlightsStoreItemsData:
    case trade::ECharacterTradeDataType::HighlightsTextualData:
        onTextualHighlights();
        break;
    case trade::ECharacterTradeDataType::Summary:
        onSummary();
        break;
    }
}

void TCharacterTradeDialogController::onBaseData()
{
    const trade::TCharacterTradeBaseData& data = m_storage->getBaseData();
    m_characterData->setCharacterData(data);
    std::vector<TCharacterTradeNotification> conditions;
    bool unfulfilled = false;
    for (const auto& condition : data.sellConditions) {
        conditions.push_back({ condition.text.toHtmlEscaped(), condition.fulfilled ? EStatus::Yes : EStatus::No });
        unfulfilled = unfulfilled || !condition.fulfilled;
    }
    m_conditions->setElements(std::move(conditions));
    m_hasUnfulfilledConditions = unfulfilled;
    emit hasUnfulfilledConditionsChanged();
    m_configuration->applyLimits(data.minimumAuctionEnd, data.maximumAuctionEnd, data.minimumMinimumBid);
}

void TCharacterTradeDialogController::onHighlightItems()
{
    const auto appearances = m_session ? m_session->getAppearancesManager() : nullptr;
    std::vector<TItemHighlight> items;
    for (const trade::TCharacterTradeItem& item : m_storage->getHighlightItems()) {
        TItemHighlight entry { item.typeId, item.tier, {}, {}, item.amount };
        if (appearances && appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, item.typeId)) {
            const auto& type = appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, item.typeId);
            entry.name = type.name;
            entry.description = type.description;
        }
        items.push_back(std::move(entry));
    }
    for (TItemHighlightsSortProxyModel* proxy : { m_items, m_overviewItems }) {
        proxy->itemsModel().setElements(items);
        proxy->setFilterString(QString());
    }
    m_configuration->clearItems();
}

void TCharacterTradeDialogController::onTextualHighlights()
{
    const auto appearances = m_session ? m_session->getAppearancesManager() : nullptr;
    std::vector<TTextualHighlight> highlights;
    for (const trade::TCharacterTradeHighlightCategory& category : m_storage->getTextualHighlights()) {
        const QString icon = quarn::shared::getCharacterTradeCategoryIconUrl(category.category);
        for (const auto& entry : category.entries)
            highlights.push_back({ icon, category.categoryText, entry.highlightId, entry.text });
    }
    const QString storeIcon = quarn::shared::getCharacterTradeCategoryIconUrl(storeItemsCategory);
    for (const trade::TCharacterTradeItem& item : m_storage->getHighlightStoreItems()) {
        QString name;
        if (appearances && appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, item.typeId))
            name = appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, item.typeId).name;
        if (name.isEmpty())
            name = qtTrId("dummy_unknown");
        highlights.push_back(
            { storeIcon, qtTrId("charactertrade_store_items_category"), storeItemHighlightBase + item.typeId,
                qtTrId("charactertrade_store_items_template")
                    .arg(::shared::formatIntWithEnglishLocale(item.amount), name) });
    }
    for (TTextualHighlightsSortProxyModel* proxy : { m_highlights, m_overviewHighlights }) {
        proxy->highlightsModel().setElements(highlights);
        proxy->setFilterString(QString());
    }
    m_configuration->clearHighlights();
}

void TCharacterTradeDialogController::onSummary()
{
    std::vector<TCharacterTradeNotification> confirmations;
    const uint16_t fee = m_storage->getAuctionFee();
    if (fee != 0) {
        m_hasConfirmationError = false;
        for (const QString& error : m_storage->getSummaryErrors()) {
            confirmations.push_back({ error.toHtmlEscaped(), EStatus::No });
            m_hasConfirmationError = true;
        }
        const QDateTime end = QDateTime::fromSecsSinceEpoch(m_configuration->auctionEndTimestamp());
        // One call for both: a "%2" in the server's name is not filled in turn.
        confirmations.push_back({ colouredText(qtTrId("charactertrade_confirmation_minimum_bid")
                                                   .arg(insertedServerText(m_characterData->characterName()),
                                                       QString::number(m_configuration->minimumBid()))),
            EStatus::Yes });
        confirmations.push_back({ colouredText(qtTrId("charactertrade_confirmation_auction_end")
                                                   .arg(end.toString(QStringLiteral("yyyy-MM-dd, HH:mm"))
                                                       + end.toString(QStringLiteral(":ss")))),
            EStatus::Yes });
        confirmations.push_back(
            { colouredText(qtTrId("charactertrade_confirmation_auction_fee").arg(fee)), EStatus::Yes });
        for (const char* warning : { QT_TRID_NOOP("charactertrade_confirmation_insecure_coins"),
                 QT_TRID_NOOP("charactertrade_confirmation_no_refund"),
                 QT_TRID_NOOP("charactertrade_confirmation_privacy_warning") })
            confirmations.push_back({ colouredText(qtTrId(warning)), EStatus::Warning });
    }
    m_confirmations->setElements(std::move(confirmations));
    emit hasConfirmationErrorChanged();
}

} // namespace quarn::gamewindow
