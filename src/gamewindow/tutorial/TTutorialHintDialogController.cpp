/*
 * Turns a tutorial hint action into a caption and a picture and opens the dialog with them. The
 * hint id carried by the action is used directly as an index into a fixed table, and both texts
 * are stored before the item is created and shown. One change signal serves both properties.
 */
#include "gamewindow/tutorial/TTutorialHintDialogController.h"

#include "input/TGameActionShowTutorialHint.h"

#include <QUrl>

#include <array>

namespace quarn::gamewindow {

namespace {

// Compared with the action's type before the cast in handleGameAction; the cast itself checks
// nothing.
constexpr int showTutorialHintAction = 197;

struct THintPicture {
    const char* captionId;
    const char* imagePath;
};

// The position in this table is the hint id, so reordering entries changes which hint an id shows.
// Id 3, for example, gives the vocation caption with the paladin picture; ids 2 to 5 share that
// caption. The macro only marks the text ids for translation, and the lookup happens when the hint
// is shown.
constexpr std::array<THintPicture, 6> hintPictures { {
    { QT_TRID_NOOP("tutorialhintdialog_caption_alternative_controls"),
        "/images/tutorialhints/hint_01_alternativecontrols.png" },
    { QT_TRID_NOOP("tutorialhintdialog_caption_welcome_to_duvaduza"),
        "/images/tutorialhints/hint_02_welcometoduvaduza.png" },
    { QT_TRID_NOOP("tutorialhintdialog_caption_vocation_change"), "/images/tutorialhints/hint_03_vocationknight.png" },
    { QT_TRID_NOOP("tutorialhintdialog_caption_vocation_change"), "/images/tutorialhints/hint_04_vocationpaladin.png" },
    { QT_TRID_NOOP("tutorialhintdialog_caption_vocation_change"),
        "/images/tutorialhints/hint_05_vocationsorcerer.png" },
    { QT_TRID_NOOP("tutorialhintdialog_caption_vocation_change"), "/images/tutorialhints/hint_06_vocationdruid.png" },
} };

} // namespace

TTutorialHintDialogController::TTutorialHintDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

void TTutorialHintDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/TutorialHintDialog.qml")));
}

void TTutorialHintDialogController::setCaption(const QString& caption)
{
    // An equal value sends no signal, so writing back what was just read cannot start a loop of
    // notifications.
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit displayDataChanged();
}

void TTutorialHintDialogController::setImagePath(const QString& imagePath)
{
    if (imagePath == m_imagePath)
        return;
    m_imagePath = imagePath;
    emit displayDataChanged();
}

void TTutorialHintDialogController::requestClose()
{
    close();
}

void TTutorialHintDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != showTutorialHintAction)
        return;
    const int hintId = static_cast<const input::TGameActionShowTutorialHint&>(*pGameAction).getHintId();
    // Valid ids are 0 to 5; -1 or 6 stops here, before the table is indexed.
    if (hintId < 0 || hintId >= static_cast<int>(hintPictures.size())) {
        m_caption.clear();
        m_imagePath.clear();
        return;
    }
    m_caption = qtTrId(hintPictures[std::size_t(hintId)].captionId);
    m_imagePath = QString::fromLatin1(hintPictures[std::size_t(hintId)].imagePath);
    // Sent once both values are set, so a listener never sees the new caption with the old
    // picture.
    emit displayDataChanged();
    createQmlItem();
    show();
}

} // namespace quarn::gamewindow
