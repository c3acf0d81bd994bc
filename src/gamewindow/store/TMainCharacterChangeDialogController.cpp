/*
 * Offers the characters handed to showDialog as QML objects and reports the chosen one with the
 * kept offer id. Those objects live from one showing until the next close, which also runs at the
 * start of showDialog and on destruction.
 */
#include "gamewindow/store/TMainCharacterChangeDialogController.h"

#include "gamewindow/store/TQmlPossibleMainChar.h"

#include <QUrl>

#include <utility>

namespace quarn::gamewindow {

TMainCharacterChangeDialogController::TMainCharacterChangeDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TMainCharacterChangeDialogController::~TMainCharacterChangeDialogController()
{
    close();
}

void TMainCharacterChangeDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/MainCharacterChangeDialog.qml")));
}

void TMainCharacterChangeDialogController::close()
{
    TDialogControllerBase::close();
    // The list is emptied before its objects are deleted, so mainCharInfos never returns dead
    // pointers.
    qDeleteAll(std::exchange(m_mainCharInfos, {}));
}

void TMainCharacterChangeDialogController::showDialog(store::TOfferID OfferIDForMainCharChange,
    std::vector<store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    close();
    m_offerID = OfferIDForMainCharChange;
    m_possibleMainCharacters = std::move(PossibleMainCharInfo);
    // Filled before the QML item exists, because the property is CONSTANT and later changes would
    // go unannounced.
    for (const store::TPossibleMainCharacterInformation& character : m_possibleMainCharacters)
        m_mainCharInfos.append(new TQmlPossibleMainChar(character));
    createQmlItem();
    show();
}

void TMainCharacterChangeDialogController::closeDialog()
{
    close();
}

void TMainCharacterChangeDialogController::requestClose()
{
    close();
}

void TMainCharacterChangeDialogController::requestMainCharChange(QString ChosenCharacter)
{
    if (ChosenCharacter.isEmpty())
        return;
    emit mainCharChangeConfirmed(m_offerID, ChosenCharacter);
    close();
}

} // namespace quarn::gamewindow
