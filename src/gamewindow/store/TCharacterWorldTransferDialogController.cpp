/*
 * Builds the world transfer dialog from one character's transfer information: a table of five
 * flags yields both the list of conditions and the verdict whether a transfer is possible. Each
 * showing closes the previous one, fills the lists and only then creates the QML item. A chosen
 * world leaves through targetWorldConfirmed together with the offer kept since showDialog.
 */
#include "gamewindow/store/TCharacterWorldTransferDialogController.h"

#include "gamewindow/store/TQmlTargetWorld.h"
#include "gamewindow/store/TQmlWorldTransferCondition.h"

#include <QUrl>

#include <utility>

namespace quarn::gamewindow {

namespace {

// The conditions in the order the dialog lists them: each flag is set when the character does not meet it.
struct TWorldTransferConditionRow {
    // A pointer to a data member lets the same loop read a different flag for each row.
    bool store::TWorldTransferInformation::*flag;
    const char* textWhenSet;
    const char* textWhenClear;
};

// The texts are only marked as translation ids here and looked up when the conditions are built. A
// new row joins both the shown list and the verdict of canTransfer.
const TWorldTransferConditionRow worldTransferConditionRows[] = {
    { &store::TWorldTransferInformation::redSkull, QT_TRID_NOOP("characterworldtransfer_redskull"),
        QT_TRID_NOOP("characterworldtransfer_no_redskull") },
    { &store::TWorldTransferInformation::blackSkull, QT_TRID_NOOP("characterworldtransfer_blackskull"),
        QT_TRID_NOOP("characterworldtransfer_no_blackskull") },
    { &store::TWorldTransferInformation::guildLeader, QT_TRID_NOOP("characterworldtransfer_guild_leader"),
        QT_TRID_NOOP("characterworldtransfer_not_guild_leader") },
    { &store::TWorldTransferInformation::houseOwner, QT_TRID_NOOP("characterworldtransfer_house_owner"),
        QT_TRID_NOOP("characterworldtransfer_not_house_owner") },
    { &store::TWorldTransferInformation::coinOffers, QT_TRID_NOOP("characterworldtransfer_coin_offers"),
        QT_TRID_NOOP("characterworldtransfer_no_coin_offers") },
};

} // namespace

TCharacterWorldTransferDialogController::TCharacterWorldTransferDialogController(
    QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

// Closing here deletes the condition and world objects still held; in a destructor the call runs
// this class's own close.
TCharacterWorldTransferDialogController::~TCharacterWorldTransferDialogController()
{
    close();
}

void TCharacterWorldTransferDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/CharacterWorldTransferDialog.qml")));
}

void TCharacterWorldTransferDialogController::close()
{
    TDialogControllerBase::close();
    // The member list is emptied before its objects are deleted, so the getter never hands out
    // pointers to deleted objects. A repeated close finds empty lists.
    qDeleteAll(std::exchange(m_conditions, {}));
    qDeleteAll(std::exchange(m_worlds, {}));
}

// One set flag is enough to forbid the transfer: with only houseOwner set, the first three rows
// pass and the fourth returns false.
bool TCharacterWorldTransferDialogController::canTransfer() const
{
    for (const TWorldTransferConditionRow& row : worldTransferConditionRows)
        if (m_information.*row.flag)
            return false;
    return true;
}

void TCharacterWorldTransferDialogController::showDialog(
    store::TOfferID OfferIDForWorldChange, QString CharacterName, store::TWorldTransferInformation WorldTransferInfo)
{
    close();
    m_offerID = OfferIDForWorldChange;
    m_information = std::move(WorldTransferInfo);
    m_characterName = CharacterName;
    makeWorldTransferConditions();
    // The lists must be complete before createQmlItem, as their properties are CONSTANT and no
    // signal would tell QML of later additions.
    for (const store::TWorldTransferTargetWorld& world : m_information.targetWorlds)
        m_worlds.append(new TQmlTargetWorld(world));
    createQmlItem();
    show();
}

void TCharacterWorldTransferDialogController::makeWorldTransferConditions()
{
    for (const TWorldTransferConditionRow& row : worldTransferConditionRows) {
        // The entry takes the negated flag, so true means the condition is met. With houseOwner
        // set, the entry gets false and the house owner text, while a clear flag gives true and
        // the "not" text.
        const bool flagSet = m_information.*row.flag;
        m_conditions.append(
            new TQmlWorldTransferCondition(!flagSet, qtTrId(flagSet ? row.textWhenSet : row.textWhenClear)));
    }
}

void TCharacterWorldTransferDialogController::closeDialog()
{
    close();
}

void TCharacterWorldTransferDialogController::requestClose()
{
    close();
}

void TCharacterWorldTransferDialogController::requestWorldTransfer(QString TargetWorld)
{
    if (TargetWorld.isEmpty())
        return;
    // The choice is sent before the dialog closes; the name is the slot's own copy, so deleting
    // the world objects does not touch it.
    emit targetWorldConfirmed(m_offerID, TargetWorld);
    close();
}

} // namespace quarn::gamewindow
