/*
 * Shows the outcome of a forge action in a dialog whose contents come from one
 * TExaltationResultInfo. showDialog stores the info, builds a fresh QML item and shows it, and
 * requestClose closes it and forgets the info. The costs are looked up in the current session's
 * storage when read, not saved with the result.
 */
#include "gamewindow/exaltation/TExaltationResultDialogController.h"

#include "config/TClientOptions.h"
#include "exaltation/TExaltationStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/exaltation/TUpgradeableObjectModel.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {

const QUrl resultDialogUrl(QStringLiteral("qrc:/qml/ExaltationResultDialog.qml"));

} // namespace

TExaltationResultDialogController::TExaltationResultDialogController(
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_options(std::move(options))
{
    exaltation::registerExaltationResultInfoMetaType();
}

TExaltationResultDialogController::~TExaltationResultDialogController() = default;

void TExaltationResultDialogController::createQmlItem()
{
    createQmlItemFromUrl(resultDialogUrl);
}

bool TExaltationResultDialogController::smoothTextureFiltering() const
{
    // False without options; otherwise true for mode 1 alone.
    return m_options && m_options->getAntialiasingMode() == 1;
}

quint8 TExaltationResultDialogController::dustCost() const
{
    const auto storage = m_session ? m_session->getExaltationStorage() : nullptr;
    return storage ? storage->fusionDustCost() : 255;
}

quint64 TExaltationResultDialogController::goldCost() const
{
    const auto storage = m_session ? m_session->getExaltationStorage() : nullptr;
    if (!storage)
        return 0;
    // Uses the input object from the result, at the tier it had there, and the fusion price list.
    // Classification 0 costs 0.
    const uint8_t classification
        = upgradeClassificationOf(m_session->getAppearancesManager().get(), m_info.inputObjectTypeId);
    return classification == 0 ? 0 : storage->fusionGoldPrice(classification, m_info.inputObjectUpgradeTier);
}

void TExaltationResultDialogController::requestClose()
{
    // Closed first, so a dialog still on screen does not lose its data.
    close();
    m_info = {};
}

void TExaltationResultDialogController::showDialog(exaltation::TExaltationResultInfo ResultInfo)
{
    // The properties are constant: every result gets an item of its own.
    close();
    // The info must be in place before createQmlItem, because the new item reads its constant
    // properties while it is being built.
    m_info = ResultInfo;
    createQmlItem();
    show();
}

} // namespace quarn::gamewindow
